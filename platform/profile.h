#pragma once
// Profile strings: a small ini file of the platform ("[section]" lines and "key=value" lines).
// Sections and keys match without regard to case.

#include <filesystem>
#include <string>
#include <string_view>

namespace win {

// Where the profile lives. Default: $XDG_CONFIG_HOME/vortelin/win.ini (or ~/.config/...).
void SetProfilePath(std::filesystem::path path);
[[nodiscard]] std::filesystem::path ProfilePath();

[[nodiscard]] std::string GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view fallback);
// Writes or replaces the entry, keeping the rest of the file. False when the file cannot be
// written (the old file is then left as it was).
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

}  // namespace win
