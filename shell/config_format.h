#pragma once
// The settings file: its text, how it is read back, and how it is saved without ever leaving a
// half-written file behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "document/saved_settings.h"
#include "platform/files.h"

constexpr const char* kConfigFileName = "vortelin.cfg";

// The file as saved is under 200 bytes: 38 numbers. A hand-edited file may add blanks, blank
// lines and leading zeros, which the reading skips; 64 KB leaves hundreds of times that room
// and keeps a huge file or a device named by mistake from being read into memory.
constexpr std::size_t kConfigFileLimit = 64 * 1024;

// The eighteen lines of the file for the saved settings.
[[nodiscard]] std::string FormatConfig(const SavedSettings& settings);

// Reads the settings from the text in file order. Each value is stored only when it reads as a
// number; the first one that does not stops the reading, and every later field keeps its value.
void ParseConfig(SavedSettings& settings, std::string_view text);

// Reads the file at `path`; on any error nothing is changed: it cannot be opened, is not a
// regular file, or is larger than kConfigFileLimit (TooLarge).
win::FileError ReadConfigFile(SavedSettings& settings, const std::filesystem::path& path);

// Writes the settings to a new file in the same directory and renames it over `path`, so the old
// file stays whole until the new one is complete. On a failure the temporary file is removed and
// `path` is as it was.
win::SaveError WriteConfigFile(const SavedSettings& settings, const std::filesystem::path& path);
