#include "file_dialogs/file_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "file_dialogs/directory_listing.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/file_dialog_templates.h"

using namespace file_dialog;

namespace {

constexpr std::size_t kPatternLimit = kFilePatternSize - 1;

void Beep() {
  win::MessageBeep(0);
}

// The caller's field up to its terminator.
std::string_view NameIn(std::span<const char> name) {
  const auto end = std::find(name.begin(), name.end(), '\0');
  return std::string_view(name.data(), static_cast<std::size_t>(end - name.begin()));
}

// Copies `text` with its terminator when it fits `name`; otherwise `name` stays as it was,
// since a shortened path would name another file.
void HandBack(std::string_view text, std::span<char> name) {
  if (name.empty() || text.size() > name.size() - 1) return;
  std::memcpy(name.data(), text.data(), text.size());
  name[text.size()] = '\0';
}

std::size_t CapacityOf(std::span<char> name) {
  return std::min<std::size_t>(name.empty() ? 0 : name.size() - 1, kNameFieldLimit);
}

void EnableConfirmWithName(win::HWND dialog) {
  const auto length =
      win::SendMessage(win::GetDlgItem(dialog, kNameEdit), win::WM_GETTEXTLENGTH, 0, 0);
  win::EnableWindow(win::GetDlgItem(dialog, kConfirm), length > 0);
}

// Lists `pathPattern` into the open dialog; on success the pattern it leaves becomes filePattern
// and fills the name field.
bool ListAndShowPattern(FileDialogState& state, win::HWND dialog, std::string_view pathPattern) {
  const auto pattern = ListDirectory(dialog, pathPattern, kFileList, kDirectoryText,
                                     state.listAttributes, kPatternLimit);
  if (!pattern) return false;
  StoreText(state.filePattern, *pattern);
  win::SetDlgItemText(dialog, kNameEdit, TextOf(state.filePattern));
  return true;
}

void Open(FileDialogCall& call, win::HWND dialog) {
  FileDialogState& state = call.state;
  const std::string typed = win::GetDlgItemText(dialog, kNameEdit);
  // The field takes 80 characters; a longer text (set from a long listed name) is refused
  // rather than cut into the name of another file.
  if (typed.empty() || typed.size() > kNameFieldLimit) {
    Beep();
    return;
  }
  StoreText(state.dialogFileName, typed);
  const std::string pattern(TextOf(state.filePattern));
  std::string path = typed;
  if (IsPathSeparator(path.back())) path += pattern;
  // A listed name is left holding the pattern the listing leaves, which is what a later
  // Cancel hands back.
  if (HasWildcard(path)) {
    if (ListAndShowPattern(state, dialog, path))
      StoreText(state.dialogFileName, TextOf(state.filePattern));
    else
      Beep();
    return;
  }
  // No wildcard: a directory is entered, anything else is the chosen file.
  if (ListAndShowPattern(state, dialog, path + "/" + pattern)) {
    StoreText(state.dialogFileName, TextOf(state.filePattern));
    return;
  }
  if (typed.size() > call.nameCapacity) {
    Beep();
    return;
  }
  win::EndDialog(dialog, 1);
}

void ListSelectionChanged(FileDialogState& state, win::HWND dialog) {
  const auto entry = SelectedListEntry(dialog, kFileList);
  if (!entry) return;
  const std::string text =
      entry->directory ? entry->name + std::string(TextOf(state.filePattern)) : entry->name;
  win::SetDlgItemText(dialog, kNameEdit, text);
}

void ListDoubleClicked(FileDialogState& state, win::HWND dialog) {
  const auto entry = SelectedListEntry(dialog, kFileList);
  if (!entry) return;
  if (entry->directory) {
    if (!ListAndShowPattern(state, dialog, entry->name + std::string(TextOf(state.filePattern))))
      Beep();
    return;
  }
  win::SetDlgItemText(dialog, kNameEdit, entry->name);
  win::SendMessage(dialog, win::WM_COMMAND, win::MAKEWPARAM(kConfirm, win::BN_CLICKED),
                   win::HwndToLParam(win::GetDlgItem(dialog, kConfirm)));
}

[[nodiscard]] bool EndsInLetterOrDigit(std::string_view name) {
  if (name.empty()) return false;
  const auto last = static_cast<unsigned char>(name.back());
  return last < 128 && std::isalnum(last);
}

void Save(FileDialogCall& call, win::HWND dialog) {
  FileDialogState& state = call.state;
  const std::string typed = win::GetDlgItemText(dialog, kNameEdit);
  if (typed.size() > call.nameCapacity) {
    Beep();
    return;
  }
  StoreText(state.dialogFileName, typed);
  if (!EndsInLetterOrDigit(typed)) {
    Beep();
    state.saveDialogResult = -3;
  }
  win::EndDialog(dialog, 1);
}

}  // namespace

win::BOOL FILEOPENDLGPROC(FileDialogCall& call, win::HWND dialog, win::UINT message,
                          win::WPARAM wParam, win::LPARAM /*lParam*/) {
  FileDialogState& state = call.state;
  if (message == win::WM_INITDIALOG) {
    win::SendDlgItemMessage(dialog, kNameEdit, win::EM_LIMITTEXT, kNameFieldLimit, 0);
    // A pattern given with a directory leaves that directory current and only its pattern part.
    if (const auto pattern = ListDirectory(dialog, TextOf(state.filePattern), kFileList,
                                           kDirectoryText, state.listAttributes, kPatternLimit))
      StoreText(state.filePattern, *pattern);
    win::SetDlgItemText(dialog, kNameEdit, TextOf(state.filePattern));
    EnableConfirmWithName(dialog);
    return 1;
  }
  if (message != win::WM_COMMAND) return 0;
  const int id = win::LOWORD(wParam);
  const unsigned notification = win::HIWORD(wParam);
  switch (id) {
    case kConfirm:
      Open(call, dialog);
      return 1;
    case kCancel:
      win::EndDialog(dialog, 0);
      return 1;
    case kNameEdit:
      if (notification != win::EN_CHANGE) return 0;
      EnableConfirmWithName(dialog);
      return 1;
    case kFileList:
      if (notification == win::LBN_SELCHANGE) {
        ListSelectionChanged(state, dialog);
        return 1;
      }
      if (notification == win::LBN_DBLCLK) {
        ListDoubleClicked(state, dialog);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

win::BOOL FILESAVEDLGPROC(FileDialogCall& call, win::HWND dialog, win::UINT message,
                          win::WPARAM wParam, win::LPARAM /*lParam*/) {
  FileDialogState& state = call.state;
  if (message == win::WM_INITDIALOG) {
    win::SendDlgItemMessage(dialog, kNameEdit, win::EM_LIMITTEXT, kNameFieldLimit, 0);
    // No list box: this only shows the current directory.
    (void)ListDirectory(dialog, TextOf(state.filePattern), 0, kDirectoryText, 0, kPatternLimit);
    win::SetDlgItemText(dialog, kNameEdit, TextOf(state.dialogFileName));
    EnableConfirmWithName(dialog);
    return 1;
  }
  if (message != win::WM_COMMAND) return 0;
  switch (win::LOWORD(wParam)) {
    case kConfirm:
      Save(call, dialog);
      return 1;
    case kCancel:
      state.saveDialogResult = -1;
      win::EndDialog(dialog, 0);
      return 1;
    case kNameEdit:
      if (win::HIWORD(wParam) != win::EN_CHANGE) return 0;
      EnableConfirmWithName(dialog);
      return 1;
    default:
      return 0;
  }
}

int FileOpenDialog(FileDialogState& state, win::HWND owner, std::string_view pattern,
                   int attributes, std::span<char> name) {
  const std::string requested(pattern);  // may be the state's own pattern
  StoreText(state.filePattern, requested);
  state.listAttributes = static_cast<std::int16_t>(attributes);
  FileDialogCall call{state, CapacityOf(name)};
  const int result = win::DialogBox(
      kFileOpenDialogName, owner, [&call](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
        return FILEOPENDLGPROC(call, h, m, w, l);
      });
  HandBack(TextOf(state.dialogFileName), name);
  return result == 1 ? 1 : 0;
}

std::int16_t FileSaveDialog(FileDialogState& state, win::HWND owner, std::span<char> name) {
  StoreText(state.dialogFileName, std::string(NameIn(name)));
  state.saveDialogResult = 0;
  FileDialogCall call{state, CapacityOf(name)};
  const int result = win::DialogBox(
      kFileSaveDialogName, owner, [&call](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
        return FILESAVEDLGPROC(call, h, m, w, l);
      });
  if (result != 1) {
    // A dialog that could not run confirmed nothing. After a cancel the name is the one
    // proposed, so the caller's field is left as it is (a proposal longer than the dialog's
    // field would otherwise come back shortened).
    if (result == -1) state.saveDialogResult = -1;
    return state.saveDialogResult;
  }
  HandBack(TextOf(state.dialogFileName), name);
  return state.saveDialogResult;
}

std::optional<std::filesystem::path> ChooseFileToOpen(FileDialogState& state, win::HWND owner,
                                                      std::string_view pattern,
                                                      std::span<char> field) {
  if (FileOpenDialog(state, owner, pattern, kListSubdirectories, field) == 0) return std::nullopt;
  return std::filesystem::path(std::string(NameIn(field)));
}

SaveChoice ChooseFileToSave(FileDialogState& state, win::HWND owner, std::span<char> field) {
  const std::int16_t result = FileSaveDialog(state, owner, field);
  SaveChoice choice{SaveChoice::Outcome::kCancelled,
                    std::filesystem::path(std::string(NameIn(field)))};
  if (result == 0) choice.outcome = SaveChoice::Outcome::kConfirmed;
  if (result == -3) choice.outcome = SaveChoice::Outcome::kBadName;
  return choice;
}
