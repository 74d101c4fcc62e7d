#include "shell/config_format.h"

#include <cstdio>

#include "document/scan_fields.h"
#include "platform/files.h"

namespace {

// The integer fields after the pie radius, lines 4 to 18.
std::int16_t* TailField(GraphDocument& doc, int line) {
  switch (line) {
    case 4:
      return &doc.backgroundColor;
    case 5:
      return &doc.textForegroundColor;
    case 6:
      return &doc.textBackgroundColor;
    case 7:
      return &doc.style3D;
    case 8:
      return &doc.connectLines;
    case 9:
      return &doc.showSymbols;
    case 10:
      return &doc.showGrid;
    case 11:
      return &doc.autoScaling;
    case 12:
      return &doc.bandColoring;
    case 13:
      return &doc.g3dAccuracy;
    case 14:
      return &doc.printArea;
    case 15:
      return &doc.printType;
    case 16:
      return &doc.printMono;
    case 17:
      return &doc.showPercentages;
    case 18:
      return &doc.paintMode;
    default:
      return nullptr;
  }
}

const std::int16_t* TailField(const GraphDocument& doc, int line) {
  return TailField(const_cast<GraphDocument&>(doc), line);
}

}  // namespace

std::string FormatConfig(const GraphDocument& doc) {
  std::string out;
  char number[64];
  for (int k = 0; k <= 10; ++k) {
    std::snprintf(number, sizeof number, "%d ", doc.colorSlots[k]);
    out += number;
  }
  out += '\n';
  std::snprintf(number, sizeof number, "%d ", doc.fillStyle);
  out += number;
  for (int k = 1; k <= 10; ++k) {
    std::snprintf(number, sizeof number, "%d ", doc.fillPatterns[k]);
    out += number;
  }
  out += '\n';
  out += FormatFixed6(doc.pieRadius);
  out += '\n';
  for (int line = 4; line <= 18; ++line) {
    std::snprintf(number, sizeof number, "%d\n", *TailField(doc, line));
    out += number;
  }
  return out;
}

void ParseConfig(GraphDocument& doc, std::string_view text) {
  FieldScanner scan(text);
  for (int k = 0; k <= 10; ++k) {
    if (!scan.Int16(doc.colorSlots[k])) return;
  }
  if (!scan.Int16(doc.fillStyle)) return;
  for (int k = 1; k <= 10; ++k) {
    if (!scan.Int16(doc.fillPatterns[k])) return;
  }
  if (!scan.Real(doc.pieRadius)) return;
  for (int line = 4; line <= 18; ++line) {
    if (!scan.Int16(*TailField(doc, line))) return;
  }
}

win::FileError ReadConfigFile(GraphDocument& doc, const std::filesystem::path& path) {
  const win::FileContents file = win::ReadRegularFile(path, kConfigFileLimit);
  if (file.error == win::FileError::None) ParseConfig(doc, file.bytes);
  return file.error;
}

win::SaveError WriteConfigFile(const GraphDocument& doc, const std::filesystem::path& path) {
  return win::ReplaceFileReporting(path, FormatConfig(doc));
}
