#pragma once
// What the file dialogs keep between runs: the last pattern listed and the last name typed or
// chosen. The owner keeps one instance for the whole program; both dialogs share it.

#include <cstdint>

#include "document/fixed_text.h"

constexpr int kFilePatternSize = 16;     // 15 characters
constexpr int kDialogFileNameSize = 96;  // the name field takes 80 characters
constexpr int kNameFieldLimit = 80;

// listAttributes: list the subdirectories (with the parent) as well as the matching files.
constexpr std::int16_t kListSubdirectories = 16;

struct FileDialogState {
  FixedText<kFilePatternSize> filePattern{};        // e.g. "*.PCX"; empty before any dialog
  FixedText<kDialogFileNameSize> dialogFileName{};  // handed back also after a cancel
  std::int16_t listAttributes = 0;
  std::int16_t saveDialogResult = 0;  // 0 confirmed, -1 cancelled, -3 bad name
};
