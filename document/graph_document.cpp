/*
 * Builds the table of monochrome fill patterns that each document starts with, and resets, toggles
 * and restores parts of the document's state. ResetDocumentDefaults sets ranges, colours, switches
 * and texts, then calls DeleteAllAnnotations last, so that annotations and the current text style
 * also return to their defaults. RestoreDisplayState chooses the new displayState from
 * lastGraphKind or previousDisplayState.
 */
#include "document/graph_document.h"

FillPatternBits MakeFillPatternBits() {
  // First byte of each of the eight rows; the second byte of a row is 0.
  constexpr std::uint8_t kRows[10][8] = {
      {0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD, 0xFB, 0xF7},  // rising diagonals
      {0xF7, 0xFB, 0xFD, 0xFE, 0x7F, 0xBF, 0xDF, 0xEF},  // falling diagonals
      {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // vertical stripes
      {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // horizontal stripes
      {0xE7, 0xDB, 0xBD, 0x7E, 0x7E, 0xBD, 0xDB, 0xE7},  // diamond lattice
      {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF},  // one band
      {0xDB, 0xDB, 0x00, 0xDB, 0xDB, 0x00, 0xDB, 0xDB},  // grid
      {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},  // checkerboard
      {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF},  // one dot
      {0xFF, 0x99, 0x99, 0xFF, 0xFF, 0x99, 0x99, 0xFF},  // four dots
  };
  // Value-initialised so that the second byte of every row stays 0: the loop writes only even
  // indices, so row 3 of pattern p lands in bits[p][6].
  FillPatternBits bits{};
  for (int p = 0; p < 10; ++p) {
    for (int row = 0; row < 8; ++row) bits[p][2 * row] = kRows[p][row];
  }
  return bits;
}

void DeleteAllAnnotations(GraphDocument& doc) {
  // Clears every slot, slot 0 included. x, y, foreColor and backColor keep their old values.
  for (TextAnnotation& slot : doc.annotations) {
    ClearText(slot.text);
    slot.faceIndex = 0;
    slot.sizeIndex = 2;
    slot.italic = 0;
    slot.underline = 0;
    slot.bold = 0;
    slot.pitchAndFamily = 0;
  }
  doc.currentTextStyle = TextStyle{};
  doc.annotationCount = 0;
}

void ResetDocumentDefaults(GraphDocument& doc) {
  ResetDataSets(doc);  // point count, data arrays, chart counts, item and legend titles
  doc.xMin = -10.0;
  doc.yMin = -10.0;
  doc.xMax = 10.0;
  doc.yMax = 10.0;
  doc.zMin = -1.0;
  doc.zMax = 1.0;
  doc.variableX = 0.0;
  doc.variableY = 0.0;
  // Slot k gets palette index 15 - k, so slots 1..10 take 14 down to 5. colorSlots[0] and
  // fillPatterns[0] are left as they were.
  for (int k = 1; k <= 10; ++k) {
    doc.colorSlots[k] = static_cast<PaletteIndex>(15 - k);
    doc.fillPatterns[k] = 1;
  }
  doc.fillStyle = kFillSolid;
  doc.backgroundColor = 15;
  doc.textForegroundColor = 1;
  doc.textBackgroundColor = 15;
  doc.autoScaling = 1;
  doc.style3D = 1;
  doc.connectLines = 1;
  doc.showGrid = 1;
  doc.pieRadius = 5.0;
  doc.logStyle = 3;
  doc.polarInputFormat = 1;
  for (auto& expression : doc.expressions) ClearText(expression);
  ClearText(doc.mainTitle);
  ClearText(doc.verticalTitle);
  ClearText(doc.horizontalTitle);
  ClearText(doc.promptText);
  ClearText(doc.scratchText);
  doc.messageBoxOpen = 0;
  DeleteAllAnnotations(doc);
}

void ToggleSetting(std::int16_t& setting) {
  // Computed in int, so 1 - old cannot overflow int16. For example, 0 gives 1 and 1 gives 0, while
  // -1 gives 2 and 5 gives -4, and both of those are outside -1..1 and become 1.
  const int flipped = 1 - static_cast<int>(setting);
  setting = static_cast<std::int16_t>(flipped < -1 || flipped > 1 ? 1 : flipped);
}

DisplayState RestoreDisplayState(GraphDocument& doc) {
  // Any value that IsDrawId rejects, such as a negative one set while a loader runs, falls back to
  // previousDisplayState.
  doc.displayState =
      display::IsDrawId(doc.lastGraphKind) ? doc.lastGraphKind : doc.previousDisplayState;
  return doc.displayState;
}
