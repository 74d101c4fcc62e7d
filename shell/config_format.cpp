/*
 * Turns the saved settings into the eighteen-line text of the configuration file and back, and
 * reads or replaces that file on disk. FormatConfig and ParseConfig walk the fields in one shared
 * order: eleven colour slots, the fill style with ten fill patterns, the pie radius, then fifteen
 * integers that TailField maps from line numbers 4 to 18. A field added to one of them must be
 * added at the same place in the other, or every later value is read into the wrong field.
 */
#include "shell/config_format.h"

#include <cstdio>

#include "document/scan_fields.h"
#include "platform/files.h"

namespace {

// The integer fields after the pie radius, lines 4 to 18.
std::int16_t* TailField(SavedSettings& settings, int line) {
  // Numbers 4 to 18 match the file's lines after the pie radius; any other number gives null,
  // which neither loop below can pass since both run only from 4 to 18.
  switch (line) {
    case 4:
      return &settings.backgroundColor;
    case 5:
      return &settings.textForegroundColor;
    case 6:
      return &settings.textBackgroundColor;
    case 7:
      return &settings.style3D;
    case 8:
      return &settings.connectLines;
    case 9:
      return &settings.showSymbols;
    case 10:
      return &settings.showGrid;
    case 11:
      return &settings.autoScaling;
    case 12:
      return &settings.bandColoring;
    case 13:
      return &settings.g3dAccuracy;
    case 14:
      return &settings.printArea;
    case 15:
      return &settings.printType;
    case 16:
      return &settings.printMono;
    case 17:
      return &settings.showPercentages;
    case 18:
      return &settings.paintMode;
    default:
      return nullptr;
  }
}

// Reuses the writable switch; the pointer it returns is made const again, so nothing is written
// through it.
const std::int16_t* TailField(const SavedSettings& settings, int line) {
  return TailField(const_cast<SavedSettings&>(settings), line);
}

}  // namespace

std::string FormatConfig(const SavedSettings& settings) {
  std::string out;
  char number[64];
  for (int k = 0; k <= 10; ++k) {
    std::snprintf(number, sizeof number, "%d ", settings.colorSlots[k]);
    out += number;
  }
  out += '\n';
  std::snprintf(number, sizeof number, "%d ", settings.fillStyle);
  out += number;
  for (int k = 1; k <= 10; ++k) {
    std::snprintf(number, sizeof number, "%d ", settings.fillPatterns[k]);
    out += number;
  }
  out += '\n';
  out += FormatFixed6(settings.pieRadius);
  out += '\n';
  for (int line = 4; line <= 18; ++line) {
    std::snprintf(number, sizeof number, "%d\n", *TailField(settings, line));
    out += number;
  }
  return out;
}

void ParseConfig(SavedSettings& settings, std::string_view text) {
  FieldScanner scan(text);
  // The reading stops at the first field that fails; e.g. a file whose third number is not a
  // number keeps colour slots 2 to 10 and every field after them as they were.
  for (int k = 0; k <= 10; ++k) {
    if (!scan.Int16(settings.colorSlots[k])) return;
  }
  if (!scan.Int16(settings.fillStyle)) return;
  for (int k = 1; k <= 10; ++k) {
    if (!scan.Int16(settings.fillPatterns[k])) return;
  }
  if (!scan.Real(settings.pieRadius)) return;
  for (int line = 4; line <= 18; ++line) {
    if (!scan.Int16(*TailField(settings, line))) return;
  }
}

win::FileError ReadConfigFile(SavedSettings& settings, const std::filesystem::path& path) {
  const win::FileContents file = win::ReadRegularFile(path, kConfigFileLimit);
  // On any error nothing is parsed, so the settings keep the values the caller had.
  if (file.error == win::FileError::None) ParseConfig(settings, file.bytes);
  return file.error;
}

win::SaveError WriteConfigFile(const SavedSettings& settings, const std::filesystem::path& path) {
  return win::ReplaceFileReporting(path, FormatConfig(settings));
}
