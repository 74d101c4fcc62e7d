/*
 * Builds the directory listings of the file dialogs with std::filesystem. ListDirectory splits a
 * path pattern, changes the process's current directory and fills a list box from
 * DirectoryEntries, which gathers subdirectories as "[name]" and the files that pass
 * MatchesPattern, each group sorted by LessFolded. SelectedListEntry reads a chosen line back and
 * treats a bracketed entry as a directory only when that directory exists. Since ListDirectory
 * changes the current directory, every later listing and relative name depends on the last
 * successful call.
 */
#include "file_dialogs/directory_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

char Fold(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Glob matching with backtracking to the last '*'.
bool Glob(std::string_view pattern, std::string_view name) {
  // starAt is the last '*' seen and resumeAt the name index it was last tried from; on a mismatch
  // the star takes one more character and matching restarts after it. Example: "*.C" against
  // "A.B.C": the first '.' matches, then 'B' fails, so the star grows until ".C" lines up with the
  // end.
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool LessFolded(const std::string& a, const std::string& b) {
  const auto folded = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), Fold);
    return s;
  };
  const std::string fa = folded(a);
  const std::string fb = folded(b);
  // Names equal apart from case fall back to byte order, so the order is strict and the sort gives
  // the same result each time.
  return fa != fb ? fa < fb : a < b;
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (Glob(pattern, name)) return true;
  // "NAME.*" also takes "NAME", as the old wildcard rules did.
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         Glob(pattern.substr(0, pattern.size() - 2), name);
}

std::vector<std::string> DirectoryEntries(std::string_view pattern, bool withSubdirectories) {
  std::vector<std::string> directories;
  std::vector<std::string> files;
  const bool showHidden = pattern.starts_with('.');
  std::error_code error;
  // An error opening or advancing the iterator ends the loop; the entries read so far are still
  // listed.
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') && !showHidden) continue;
    std::error_code typeError;
    // When the type cannot be read, is_directory gives false and the entry is matched as a file.
    if (it->is_directory(typeError)) {
      if (withSubdirectories) directories.push_back("[" + name + "]");
    } else if (pattern.empty() || MatchesPattern(pattern, name)) {
      files.push_back(name);
    }
  }
  std::sort(directories.begin(), directories.end(), LessFolded);
  std::sort(files.begin(), files.end(), LessFolded);
  std::vector<std::string> entries;
  std::error_code pathError;
  const fs::path here = fs::current_path(pathError);
  // The root path has no relative part, so no "[..]" is offered there.
  if (withSubdirectories && !pathError && here.has_relative_path()) entries.push_back("[..]");
  entries.insert(entries.end(), directories.begin(), directories.end());
  entries.insert(entries.end(), files.begin(), files.end());
  return entries;
}

std::optional<std::string> ListDirectory(win::HWND dialog, std::string_view pathPattern,
                                         int listBoxId, int directoryTextId, int attributes,
                                         std::size_t patternLimit) {
  std::string path(pathPattern);
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::size_t cut = path.rfind('/');
  std::string pattern = cut == std::string::npos ? path : path.substr(cut + 1);
  // Checked before the directory change, so a refused pattern leaves the current directory as it
  // was.
  if (pattern.size() > patternLimit) return std::nullopt;
  if (cut != std::string::npos) {
    // A cut at index 0, as in "/X", means the root.
    const std::string directory = cut == 0 ? std::string("/") : path.substr(0, cut);
    std::error_code error;
    fs::current_path(directory, error);
    if (error) return std::nullopt;
  }
  if (listBoxId != 0) {
    win::SendDlgItemMessage(dialog, listBoxId, win::LB_RESETCONTENT, 0, 0);
    // Bit 0x10 of attributes turns on the subdirectory entries.
    for (const std::string& entry : DirectoryEntries(pattern, (attributes & 0x10) != 0))
      win::SendDlgItemMessage(dialog, listBoxId, win::LB_ADDSTRING, 0,
                              reinterpret_cast<win::LPARAM>(entry.c_str()));
  }
  std::error_code error;
  const fs::path here = fs::current_path(error);
  // An unreadable current directory shows as empty text.
  win::SetDlgItemText(dialog, directoryTextId, error ? std::string() : here.string());
  return pattern;
}

std::optional<ListedEntry> SelectedListEntry(win::HWND dialog, int listBoxId) {
  const win::HWND listBox = win::GetDlgItem(dialog, listBoxId);
  const auto selected = static_cast<int>(win::SendMessage(listBox, win::LB_GETCURSEL, 0, 0));
  if (selected < 0) return std::nullopt;
  const std::string text = win::ListBoxText(listBox, selected);
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    // A file may be named with brackets too: only an existing directory is entered.
    const std::string inner = text.substr(1, text.size() - 2);
    std::error_code error;
    // The trailing "/" lets callers append the pattern directly.
    if (fs::is_directory(inner, error)) return ListedEntry{inner + "/", true};
  }
  return ListedEntry{text, false};
}
