#include "shell/command_dispatch.h"

#include <algorithm>
#include <string_view>

#include "data_graphs/data_file_loaders.h"
#include "editor/editor_window.h"
#include "editor/file_dialogs.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/help_text.h"
#include "shell/config_file.h"
#include "printing/print_commands.h"
#include "shell/document_reset.h"
#include "document/message_boxes.h"
#include "shell/print_dispatch.h"
#include "shell/view_control.h"
#include "text/annotation_placement.h"
#include "text/annotation_slots.h"

namespace {

void Invalidate(const CommandTarget& t) {
  win::InvalidateRect(t.window, nullptr, true);
}

void RunDialog(const CommandTarget& t, std::string_view templateName, const win::DialogProc& proc) {
  if (proc) win::DialogBox(templateName, t.window, proc);
}

// Runs the dialog once per item 1..last; a Cancel sets dialogItem to -1 and ends the round.
void RunRepeated(const CommandTarget& t, std::string_view templateName, const win::DialogProc& proc,
                 int last) {
  if (!proc) return;
  GraphDocument& doc = t.doc;
  doc.dialogItem = 1;
  while (doc.dialogItem >= 1 && doc.dialogItem <= last) {
    win::DialogBox(templateName, t.window, proc);
    if (doc.dialogItem < 0) break;
    ++doc.dialogItem;
  }
}

void Prompt(const CommandTarget& t) {
  RunDialog(t, "Aboutbox", t.dialogs.prompt);
}
void PromptEach(const CommandTarget& t, int last) {
  RunRepeated(t, "Aboutbox", t.dialogs.prompt, last);
}
void PickColor(const CommandTarget& t) {
  RunDialog(t, "Aboutbox2", t.dialogs.colorPicker);
}
void PickEachColor(const CommandTarget& t, int last) {
  RunRepeated(t, "Aboutbox2", t.dialogs.colorPicker, last);
}

// Values beyond the current bar count are cleared before the bar data dialog opens; all 30
// when the count is over 30.
void PrepareBarData(GraphDocument& doc) {
  doc.dialogItem = 1;
  const int n = doc.samplesPerGroup * doc.barGroupCount;
  if (n <= kChartCapacity) {
    for (doc.sampleIndex = 1; doc.sampleIndex <= doc.samplesPerGroup; ++doc.sampleIndex)
      for (doc.groupIndex = 1; doc.groupIndex <= doc.barGroupCount; ++doc.groupIndex)
        ++doc.dialogItem;
  }
  for (int i = doc.dialogItem; i <= kChartCapacity; ++i) doc.chartValues[i] = 0.0;
}

void ShowAbout(const CommandTarget& t) {
  win::MessageBox(t.window, kAboutText, "About VORTELIN",
                  win::MB_OK | win::MB_ICONEXCLAMATION | win::MB_SYSTEMMODAL);
}

void SaveConfiguration(GraphDocument& doc) {
  if (WriteConfig(doc)) ShowNote(doc, "OK", "Program Settings Saved...");
}

// Load data file (230..235): the file is chosen first, then loaded for the menu's graph kind.
void LoadDataFile(const CommandTarget& t, int id) {
  GraphDocument& doc = t.doc;
  if (FileOpenDialog(doc.fileDialog, t.window, kDataFilePattern, kListSubdirectories,
                     doc.filePath) == 0)
    return;
  switch (id) {
    case cmd::kLoadXYFile:
      LoadPointFile(doc, display::kDrawXYLine);
      break;
    case cmd::kLoadPolarFile:
      LoadPointFile(doc, display::kDrawPolar);
      break;
    case cmd::kLoadLogFile:
      LoadPointFile(doc, display::kDrawLog);
      break;
    case cmd::kLoadAreaFile:
      LoadPointFile(doc, display::kDrawArea);
      break;
    case cmd::kLoadBarFile:
      LoadBarFile(doc, display::kDrawBar);
      break;
    case cmd::kLoadPieFile:
      LoadPieFile(doc, display::kDrawPie);
      break;
    default:
      break;
  }
}

void ZeroDataClear(const CommandTarget& t) {
  ResetDocument(t.doc);
  t.doc.displayState = display::kBlank;
  Invalidate(t);
}

// Commands of the graph menus, options and help.
void Perform(const CommandTarget& t, int id) {
  GraphDocument& doc = t.doc;
  switch (id) {
    case cmd::kGridF2D:
    case cmd::kFrameG3D:
    case cmd::kGridXY:
    case cmd::kGridPolar:
      ToggleSetting(doc.showGrid);
      break;
    case cmd::kConnectXY:
    case cmd::kConnectPolar:
    case cmd::kConnectLog:
      ToggleSetting(doc.connectLines);
      break;
    case cmd::kSymbolsXY:
    case cmd::kSymbolsArea:
      ToggleSetting(doc.showSymbols);
      break;
    case cmd::kShowPercentages:
      ToggleSetting(doc.showPercentages);
      break;
    case cmd::kBandColoring:
      ToggleSetting(doc.bandColoring);
      break;
    case cmd::kPaintMode:
      ToggleSetting(doc.paintMode);
      break;

    case cmd::kEnterExpressions:
      doc.autoScaling = 1;
      PromptEach(t, std::min<int>(doc.expressionCount, 4));
      break;
    case cmd::kNumberOfPoints:
    case cmd::kMainTitle:
    case cmd::kHorizontalTitle:
    case cmd::kVerticalTitle:
    case cmd::kEnterG3DFunction:
    case cmd::kNumberOfSlices:
    case cmd::kPieRadius:
    case cmd::kSamplesPerGroup:
      Prompt(t);
      break;
    case cmd::kBarItemTitles:
      if (doc.barGroupCount <= 1)
        ShowNote(doc, "NOTE:", "You may enter Item Titles with 2 or 3 bar groups only!");
      else
        PromptEach(t, std::min<int>(doc.samplesPerGroup, 10));
      break;
    case cmd::kPieItemTitles:
      PromptEach(t, std::min<int>(doc.sliceCount, 10));
      break;
    case cmd::kLegendTitles:
      if (doc.barGroupCount <= 1)
        ShowNote(doc, "NOTE:", "You may enter Legend Titles with 2 or 3 bar groups only!");
      else
        PromptEach(t, std::min<int>(doc.barGroupCount, 3));
      break;

    case cmd::kAxisColor:
    case cmd::kBackgroundColor:
    case cmd::kPaintColor:
    case cmd::kBorderColor:
    case cmd::kTextForeground:
    case cmd::kTextBackground:
      PickColor(t);
      break;
    case cmd::kPlotColors:
    case cmd::kFillColors:
      PickEachColor(t, 10);
      break;
    case cmd::kPieFillColors:
      PickEachColor(t, std::min<int>(doc.sliceCount, 10));
      break;
    case cmd::kBarFillColors:
      if (doc.barGroupCount == 1) {
        // The picker edits colour slot dialogItem: make it the first slot, not a stale value.
        doc.dialogItem = 1;
        PickColor(t);
      } else {
        PickEachColor(t, doc.barGroupCount);
      }
      break;
    case cmd::kAreaFillColors:
      // One colour per curve of the loaded point file (the bar group count stays within 1..3).
      PickEachColor(t, std::min<int>(doc.curveCount, 10));
      break;

    case cmd::kEnterText:
      // The prompt puts the string into the pending slot; the mouse then gives its place.
      doc.dialogItem = 1;
      Prompt(t);
      if (doc.dialogItem > 0) PlaceAnnotation(doc, t.window);
      break;
    case cmd::kLoadXYFile:
    case cmd::kLoadPolarFile:
    case cmd::kLoadLogFile:
    case cmd::kLoadBarFile:
    case cmd::kLoadPieFile:
    case cmd::kLoadAreaFile:
      LoadDataFile(t, id);
      break;
    case cmd::kDataRanges:
      RunDialog(t, "Aboutbox7", t.dialogs.ranges);
      break;
    case cmd::kBarData:
      PrepareBarData(doc);
      RunDialog(t, "Aboutbox4", t.dialogs.barData);
      break;
    case cmd::kPieData:
      RunDialog(t, "Aboutbox9", t.dialogs.pieData);
      break;
    case cmd::kXYData:
    case cmd::kAreaData:
    case cmd::kPolarData:
    case cmd::kLogData:
      RunDialog(t, "Aboutbox8", t.dialogs.xyData);
      break;
    case cmd::kTextStyle:
      RunDialog(t, "Aboutbox5", t.dialogs.textStyle);
      break;
    case cmd::kPrintSettings:
      RunDialog(t, "Aboutbox6", t.dialogs.printSettings);
      break;
    case cmd::kPrintArea:
    case cmd::kPrintF2D:
    case cmd::kPrintXYLine:
    case cmd::kPrintPolar:
    case cmd::kPrintPie:
    case cmd::kPrintLog:
    case cmd::kPrintG3D:
    case cmd::kPrintBar:
      PrintCommand(doc, t.window, id, [&doc, id](gdi::DeviceContext& dc, const gdi::Rect& rect) {
        PrintDispatch(doc, dc, rect, static_cast<DisplayState>(id));
      });
      break;
    case cmd::kPrintWindow:
      PrintWindowCommand(doc, t.window);
      break;
    case cmd::kPrinterSetup:
      PrinterSetup(doc, t.window);
      break;

    case cmd::kAreaSingleColor:
    case cmd::kBarSingleColor:
    case cmd::kPieSingleColor:
      doc.fillStyle = kFillMonoPattern;
      break;
    case cmd::kAreaMultiColor:
    case cmd::kBarMultiColor:
    case cmd::kPieMultiColor:
      doc.fillStyle = kFillSolid;
      break;
    case cmd::kSolidFill:
    case cmd::kHatchFill:
    case cmd::kPatternFill:
      doc.fillStyle = static_cast<std::int16_t>(id);
      break;
    case cmd::kPie2D:
    case cmd::kBars2D:
      doc.style3D = 0;
      break;
    case cmd::kPie3D:
    case cmd::kBars3D:
      doc.style3D = 1;
      break;
    case 268:
    case 269:
    case 270:
    case 271:
      doc.expressionCount = static_cast<std::int16_t>(id - 267);
      break;
    case 272:
    case 273:
    case 274:
      doc.barGroupCount = static_cast<std::int16_t>(id - 271);
      break;
    case cmd::kLogLinearYLogX:
      doc.logStyle = 2;
      break;
    case cmd::kLogLinearXLogY:
      doc.logStyle = 1;
      break;
    case cmd::kLogLogLog:
      doc.logStyle = 3;
      break;
    case cmd::kPolarInput:
      doc.polarInputFormat = 1;
      break;
    case cmd::kRectangularInput:
      doc.polarInputFormat = 2;
      break;
    case cmd::kAccuracyLow:
    case cmd::kAccuracyMedium:
    case cmd::kAccuracyHigh:
      doc.g3dAccuracy = static_cast<std::int16_t>(id);
      break;

    case cmd::kDrawArea:
    case cmd::kDrawF2D:
    case cmd::kDrawXYLine:
    case cmd::kDrawPolar:
    case cmd::kDrawPie:
    case cmd::kDrawLog:
    case cmd::kDrawG3D:
    case cmd::kDrawBar:
      Invalidate(t);
      break;
    case cmd::kZoom:
      ZoomView(doc, t.window);
      break;
    case cmd::kExpandView:
      ExpandView(doc, t.window);
      break;
    case cmd::kReduceView:
      ReduceView(doc, t.window);
      break;
    case cmd::kUndoLastPaint:
      // The flood fills live only on the screen: a repaint of the graph removes all of them.
      RestoreDisplayState(doc);
      Invalidate(t);
      break;
    case cmd::kShowScrollBars:
    case cmd::kHideScrollBars:
      win::ShowScrollBar(t.window, win::SB_BOTH, id == cmd::kShowScrollBars);
      RestoreDisplayState(doc);
      break;
    case cmd::kDeleteLastText:
      DeleteLastAnnotation(doc);
      RestoreDisplayState(doc);
      Invalidate(t);
      break;
    case cmd::kDeleteAllText:
      DeleteAllAnnotations(doc);
      RestoreDisplayState(doc);
      Invalidate(t);
      break;
    case cmd::kZeroDataClear:
      ZeroDataClear(t);
      break;
    case cmd::kSaveConfiguration:
      SaveConfiguration(doc);
      break;
    case cmd::kAbout:
      ShowAbout(t);
      break;
    case cmd::kHelpIndex:
      win::WinHelp(t.window, kHelpFileName, win::HELP_INDEX, 0);
      RestoreDisplayState(doc);
      break;
    case cmd::kExit:
      win::PostQuitMessage(0);
      break;
    default:
      break;
  }
}

}  // namespace

std::int16_t CommandDispatch(const CommandTarget& target, int id, win::HWND /*control*/,
                             unsigned notification) {
  GraphDocument& doc = target.doc;
  doc.previousDisplayState = doc.displayState;
  doc.displayState = static_cast<DisplayState>(id);
  if (doc.editorActive == 1) {
    if (notification == win::EN_UPDATE) {
      doc.editorModified = 1;
      return 0;
    }
    if (notification == win::EN_ERRSPACE) {
      win::MessageBox(target.window, "Editor--Out of Space!", "VORTELIN",
                      win::MB_OK | win::MB_ICONSTOP);
      return 0;
    }
  }
  if (id == cmd::kEditor) {
    EnterEditor(doc, target.editor);
    return 0;
  }
  if (id >= cmd::kEditorNew && id <= cmd::kEditorSelectAll)
    return EditorCommand(doc, target.editor, id);
  Perform(target, id);
  return 0;
}
