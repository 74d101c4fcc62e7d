#pragma once
// Directory listings for the file dialogs: the files of the current directory that match a
// wildcard pattern and its subdirectories, shown in a list box, with the current directory
// shown in a static control. Entering a directory changes the program's current directory.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handles.h"

// '/' separates directories; a typed '\' is taken as one too.
[[nodiscard]] constexpr bool IsPathSeparator(char c) {
  return c == '/' || c == '\\';
}
[[nodiscard]] constexpr bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

// '*' any run of characters, '?' any one character, letter case ignored; a pattern ending in
// ".*" also takes names without an extension ("*.*" takes every name).
[[nodiscard]] bool MatchesPattern(std::string_view pattern, std::string_view name);

// The list box entries for the current directory: "[..]" (except at the root) and the
// subdirectories as "[name]" when `withSubdirectories`, then the files matching `pattern`
// (every file when it is empty). Names starting with '.' are left out unless the pattern
// starts with one. Each group is sorted without regard to case.
[[nodiscard]] std::vector<std::string> DirectoryEntries(std::string_view pattern,
                                                        bool withSubdirectories);

// Splits `pathPattern` at its last separator, makes the part before it the current directory,
// fills list box `listBoxId` of `dialog` (0: none) with DirectoryEntries of the part after it
// and shows the current directory in static control `directoryTextId`. Returns that pattern
// part, or nothing when the directory cannot be entered or the pattern is longer than
// `patternLimit` characters; then nothing changed.
[[nodiscard]] std::optional<std::string> ListDirectory(win::HWND dialog,
                                                       std::string_view pathPattern, int listBoxId,
                                                       int directoryTextId, int attributes,
                                                       std::size_t patternLimit);

// The selected entry of a list box filled by ListDirectory: a directory comes back with a
// trailing "/", a file as it is. Nothing when no entry is selected.
struct ListedEntry {
  std::string name;
  bool directory = false;
};
[[nodiscard]] std::optional<ListedEntry> SelectedListEntry(win::HWND dialog, int listBoxId);
