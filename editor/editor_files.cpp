#include "editor/editor_files.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "document/file_dialog_state.h"
#include "document/format_text.h"
#include "document/message_boxes.h"
#include "file_dialogs/file_dialogs.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

std::string NameIn(std::span<const char> name) {
  return std::string(name.data(), ::strnlen(name.data(), name.size()));
}

bool Exists(const std::string& name) {
  std::error_code error;
  return std::filesystem::symlink_status(name, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

int EditorLoadFile(GraphDocument& doc, win::HWND owner, win::HWND edit, std::span<char> name,
                   bool ask) {
  if (ask) {
    const std::string pattern(TextOf(doc.fileDialog.filePattern));
    if (!ChooseFileToOpen(doc.fileDialog, owner, pattern, name)) return 0;
  }
  const std::string file = NameIn(name);
  win::FileContents contents;
  try {
    contents = win::ReadRegularFile(file, kEditorFileLimit - 1);
  } catch (const std::bad_alloc&) {
    ReportError(doc, "Cannot Allocate Memory for File %s", file.c_str());
    return 0;
  }
  if (contents.error == win::FileError::TooLarge) {
    ReportError(doc, "File %s is Too Large!", file.c_str());
    return 0;
  }
  if (contents.error != win::FileError::None) {
    ReportError(doc, "Cannot Open File %s", file.c_str());
    return 0;
  }
  // The control's text ends at a zero byte: the rest would be lost on the next save.
  if (contents.bytes.find('\0') != std::string::npos) {
    ReportError(doc, "File %s Is Not Text (It Holds a Zero Byte), Not Loaded", file.c_str());
    return 0;
  }
  win::SetWindowText(edit, contents.bytes);
  return 1;
}

int EditorSaveFile(GraphDocument& doc, win::HWND owner, win::HWND edit, std::span<char> name,
                   bool ask, const std::filesystem::path& where) {
  if (ask) {
    // -1 after Cancel, -3 for a name that does not end in a letter or digit: nothing is written.
    if (ChooseFileToSave(doc.fileDialog, owner, name).outcome != SaveChoice::Outcome::kConfirmed)
      return 0;
    const std::string chosen = NameIn(name);
    if (Exists(chosen)) {
      const std::string_view question = FormatScratchText(doc, "Replace %s", chosen.c_str());
      if (win::MessageBox(owner, question, "VORTELIN", win::MB_YESNO | win::MB_ICONQUESTION) !=
          win::IDYES)
        return 0;
    }
  }
  const std::string file = NameIn(name);
  // The whole text, written to a temporary file beside the old one and renamed over it: a
  // failed or short write leaves the old file whole.
  const std::filesystem::path target = !ask && !where.empty() ? where : std::filesystem::path(file);
  if (!win::ReplaceFile(target, win::GetWindowText(edit))) {
    ReportError(doc, "Cannot Write File %s", file.c_str());
    return 0;
  }
  return 1;
}
