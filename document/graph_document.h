#pragma once
// The program's one record of settings, data sets and shared working fields. Every operation
// takes the document explicitly; the running program's instance is in shell/program_document.h.
//
// Handles of the window system (menus, the editor window, device contexts, brushes, the paint
// record, dialog procedure instances) and the image objects belong to the main window object,
// which owns their lifetimes; only plain values live here.

#include <array>
#include <cstdint>
#include <string>

#include "document/data_sets.h"
#include "document/expression_text.h"
#include "document/file_dialog_state.h"
#include "document/graph_drawing.h"
#include "document/saved_settings.h"
#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"
#include "resources/graph_kinds.h"
#include "document/fixed_text.h"

// What the client area shows: a Draw id (a graph), a Print id (a print of that graph), the start
// screen, the image view, blank, or the id of the last command (which draws nothing).
using DisplayState = std::int16_t;

namespace display {
constexpr DisplayState kBlank = 0;
constexpr DisplayState kDrawArea = DrawId(GraphKind::kArea);
constexpr DisplayState kDrawF2D = DrawId(GraphKind::kF2D);
constexpr DisplayState kDrawXYLine = DrawId(GraphKind::kXYLine);
constexpr DisplayState kDrawPolar = DrawId(GraphKind::kPolar);
constexpr DisplayState kDrawPie = DrawId(GraphKind::kPie);
constexpr DisplayState kDrawLog = DrawId(GraphKind::kLog);
constexpr DisplayState kDrawG3D = DrawId(GraphKind::kG3D);
constexpr DisplayState kDrawBar = DrawId(GraphKind::kBar);
constexpr DisplayState kStartScreen = 360;
constexpr DisplayState kImageView = cmd::kLoadPcx;  // the picture loaded by that command

[[nodiscard]] constexpr bool IsDrawId(int state) {
  return KindOfDraw(state) != nullptr;
}
[[nodiscard]] constexpr bool IsPrintId(int state) {
  return KindOfPrint(state) != nullptr;
}
}  // namespace display

// File-name patterns of the file dialogs; the default extension is the pattern without its '*'.
constexpr const char* kDataFilePattern = "*.DAT";
constexpr const char* kImageFilePattern = "*.PCX";

constexpr int kMainTitleSize = 52;
constexpr int kAxisTitleSize = 40;
constexpr int kFilePathSize = 50;
constexpr int kAnnotationSlots = 31;  // slots 1..30
constexpr int kAnnotationTextSize = 80;

// The style the next text annotation receives.
struct TextStyle {
  std::int16_t italic = 0;
  std::int16_t underline = 0;
  std::int16_t bold = 0;
  std::int16_t faceIndex = 0;  // 0 System .. 8 Tms Rmn
  std::int16_t sizeIndex = 2;  // 1 Tiny .. 6 Huge
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One free text string placed on the graph.
struct TextAnnotation {
  FixedText<kAnnotationTextSize> text{};
  std::int8_t faceIndex = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t sizeIndex = 2;
  std::uint8_t pitchAndFamily = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t bold = 0;
  PaletteIndex foreColor = 0;
  PaletteIndex backColor = 0;
};

// The monochrome 8 x 8 patterns of fill style 1103: two bytes per row, the second always 0.
using FillPatternBits = std::array<std::array<std::uint8_t, 16>, 10>;
FillPatternBits MakeFillPatternBits();

struct GraphDocument : SavedSettings, DataSets {
  // Text buffers and expressions.
  FixedText<200> scratchText{};
  std::array<FixedText<kExpressionSize>, 5> expressions{};  // 0 = G(x,y), 1..4 = F-2D
  FixedText<kExpressionSize> promptText{};
  FixedText<kFilePathSize> filePath{};
  FileDialogState fileDialog;  // pattern and name kept between the file dialogs

  // View ranges as the program starts with them (ResetDocumentDefaults sets the same values);
  // the point count and the data sets are in DataSets.
  double xMin = -10.0;
  double xMax = 10.0;
  double yMin = -10.0;
  double yMax = 10.0;
  double zMin = -1.0;
  double zMax = 1.0;

  PaletteIndex paintColor = 15;

  // Titles (item and legend titles are in DataSets).
  FixedText<kMainTitleSize> mainTitle{};
  FixedText<kAxisTitleSize> verticalTitle{};
  FixedText<kAxisTitleSize> horizontalTitle{};

  // Options and state (the saved switches are in SavedSettings).
  std::int16_t logStyle = 3;          // 1 lin x/log y, 2 log x/lin y, 3 log-log
  std::int16_t polarInputFormat = 1;  // 1 angle and radius, 2 x and y
  std::int16_t lastGraphKind = 0;  // Draw id last painted; negative while a loader runs
  DisplayState displayState = display::kStartScreen;
  std::int16_t expressionCount = 1;

  // Working fields of the shell.
  std::int16_t plotPointCount = 0;
  DrawnPoints lastDrawing{};    // kept by the paint from the renderer's result
  std::int16_t printPhase = 1;  // 2 while a direct print runs
  std::int16_t printPaintCount = 0;
  std::int16_t printClientWidth = 0;
  std::int16_t printClientHeight = 0;
  std::int16_t selectedColorSlot = 0;
  std::int16_t activeColorSlots = 1;
  DisplayState previousDisplayState = 0;
  std::int16_t messageBoxOpen = 0;
  gdi::ColorRef backgroundRGB = 0;
  gdi::Rect clientRect{};
  // Where Save Configuration writes, fixed when the settings were read (shell/config_file.h).
  std::string configSaveFile;
  FillPatternBits fillPatternBits = MakeFillPatternBits();

  // Text annotations.
  std::array<TextAnnotation, kAnnotationSlots> annotations{};
  std::int16_t annotationCount = 0;
  TextStyle currentTextStyle{};
};

// Defaults, cleared data sets, titles, expressions and annotations; the program's full reset
// also reads the configuration file (shell/document_reset.h).
void ResetDocumentDefaults(GraphDocument& doc);

// Empties every annotation slot and returns the text style to its defaults.
void DeleteAllAnnotations(GraphDocument& doc);

// Flips a switch: 1 - old, and 1 when that lies outside -1..1.
void ToggleSetting(std::int16_t& setting);

// Back to the graph kind drawn last, or to the state before the command; returns the new state.
DisplayState RestoreDisplayState(GraphDocument& doc);
