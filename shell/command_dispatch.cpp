/*
 * Turns menu command ids into actions on the GraphDocument and the main window. CommandDispatch
 * first stores the id as the new displayState and keeps the old one in previousDisplayState. It
 * then handles edit-control notifications while the editor is active, sends editor ids to the
 * editor, and passes everything else to Perform. Perform tries the per-graph-kind commands first
 * (draw, print, load, edit data), then searches a constant table of id and handler pairs; an
 * unknown id does nothing. Dialogs are modal, and a repeated prompt or colour pick stops at its
 * first Cancel.
 */
#include "shell/command_dispatch.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "data_graphs/data_file_loaders.h"
#include "document/message_boxes.h"
#include "editor/editor_window.h"
#include "file_dialogs/file_dialogs.h"
#include "image/image_view.h"
#include "image/pcx_writer.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "printing/print_commands.h"
#include "resources/bar_data_editor_dialog.h"
#include "resources/color_picker_dialog.h"
#include "resources/command_ids.h"
#include "resources/graph_kinds.h"
#include "resources/help_text.h"
#include "resources/pie_data_editor_dialog.h"
#include "resources/print_dialogs.h"
#include "resources/prompt_dialog.h"
#include "resources/ranges_dialog.h"
#include "resources/text_style_dialog.h"
#include "resources/xy_data_editor_dialog.h"
#include "shell/config_file.h"
#include "shell/document_reset.h"
#include "shell/print_dispatch.h"
#include "shell/view_control.h"
#include "text/annotation_placement.h"
#include "text/annotation_slots.h"

namespace {

// Marks the whole client area for erasing and repainting. The drawing itself happens on the next
// WM_PAINT.
void Invalidate(const CommandTarget& t) {
  win::InvalidateRect(t.window, nullptr, true);
}

// The dialog's result is ignored here. An empty procedure skips the dialog altogether.
void RunDialog(const CommandTarget& t, std::string_view templateName, const win::DialogProc& proc) {
  if (proc) win::DialogBox(templateName, t.window, proc);
}

// Runs the dialog for `request`; true unless it was cancelled (a missing procedure or template
// cancels nothing).
bool RunRequest(const CommandTarget& t, std::string_view templateName,
                const RequestDialogProc& proc, const DialogRequest& request) {
  // With no procedure the request counts as confirmed, so EnterText still goes on to place the
  // annotation.
  if (!proc) return true;
  // The lambda holds its own copy of request, so every message of the dialog sees this command and
  // item. proc is captured by reference, and the modal DialogBox returns before this function
  // does.
  const int result = win::DialogBox(
      templateName, t.window,
      [&proc, request](win::HWND dialog, win::UINT message, win::WPARAM wParam,
                       win::LPARAM lParam) { return proc(request, dialog, message, wParam, lParam); });
  // Any result other than IDCANCEL counts as confirmed.
  return result != win::IDCANCEL;
}

// Runs the dialog once per entry 1..last of the command; a Cancel ends the round.
void RunRepeated(const CommandTarget& t, std::string_view templateName,
                 const RequestDialogProc& proc, int command, int last) {
  if (!proc) return;
  // Items are counted from 1. A last of 0 or less shows nothing. Worked: with last 3, a Cancel on
  // item 2 means item 3 is never shown.
  for (int item = 1; item <= last; ++item)
    if (!RunRequest(t, templateName, proc, DialogRequest{command, item})) break;
}

void PromptOnce(const CommandTarget& t, int id) {
  // A single prompt is sent with item 0; the repeated forms start at item 1.
  RunRequest(t, kPromptDialogName, t.dialogs.prompt, DialogRequest{id, 0});
}
void PromptEach(const CommandTarget& t, int id, int last) {
  RunRepeated(t, kPromptDialogName, t.dialogs.prompt, id, last);
}
void PickColor(const CommandTarget& t, int id) {
  RunRequest(t, kColorPickerDialogName, t.dialogs.colorPicker, DialogRequest{id, 0});
}
void PickEachColor(const CommandTarget& t, int id, int last) {
  RunRepeated(t, kColorPickerDialogName, t.dialogs.colorPicker, id, last);
}

// Values beyond the current bar count are cleared before the bar data dialog opens; all 30
// when the count is over 30.
void PrepareBarData(GraphDocument& doc) {
  // Worked: with 4 samples and 2 groups the product is 8, so entries 9..kChartCapacity are zeroed.
  // If either count is 0 or the product exceeds the capacity, everything from 1 is cleared. Index
  // 0 is never touched, and kChartCapacity itself is written, so chartValues must hold
  // kChartCapacity + 1 entries.
  const int samples = doc.samplesPerGroup;
  const int groups = doc.barGroupCount;
  const bool kept = samples > 0 && groups > 0 && samples * groups <= kChartCapacity;
  const int firstCleared = kept ? samples * groups + 1 : 1;
  for (int i = firstCleared; i <= kChartCapacity; ++i) doc.chartValues[i] = 0.0;
}

void ShowAbout(const CommandTarget& t, int) {
  // The box is system-modal and shows kAboutText with an OK button only.
  win::MessageBox(t.window, kAboutText, "About VORTELIN",
                  win::MB_OK | win::MB_ICONEXCLAMATION | win::MB_SYSTEMMODAL);
}

void SaveConfiguration(const CommandTarget& t, int) {
  // Nothing is shown here when WriteConfig returns false.
  if (WriteConfig(t.doc)) ShowNote(t.doc, "OK", "Program Settings Saved...");
}

// Load data file: the file is chosen first, then loaded for the menu's graph kind.
void LoadDataFile(const CommandTarget& t, const GraphKindCommands& kind) {
  GraphDocument& doc = t.doc;
  const std::optional<std::filesystem::path> file =
      ChooseFileToOpen(doc.fileDialog, t.window, kDataFilePattern, doc.filePath);
  // If the file choice is cancelled, nothing is loaded.
  if (!file) return;
  // The kind's draw command id is passed to the loader as the display state to use after loading.
  const auto drawId = static_cast<DisplayState>(kind.draw);
  switch (kind.kind) {
    case GraphKind::kBar:
      LoadBarFile(doc, drawId, *file);
      break;
    case GraphKind::kPie:
      LoadPieFile(doc, drawId, *file);
      break;
    // Every kind other than bar and pie is read as a point file.
    default:
      LoadPointFile(doc, drawId, *file);
      break;
  }
}

void EditData(const CommandTarget& t, const GraphKindCommands& kind) {
  switch (kind.kind) {
    case GraphKind::kBar:
      // Stale values past the current bar count are cleared before the dialog can show them.
      PrepareBarData(t.doc);
      RunDialog(t, kBarDataDialogName, t.dialogs.barData);
      break;
    case GraphKind::kPie:
      RunDialog(t, kPieDataDialogName, t.dialogs.pieData);
      break;
    default:
      RunDialog(t, kXYDataDialogName, t.dialogs.xyData);
      break;
  }
}

void PrintGraph(const CommandTarget& t, int id) {
  GraphDocument& doc = t.doc;
  // PrintCommand calls this callback with the printer's device context and rectangle. doc is
  // captured by reference and id by value. PrintDispatch uses the print id, cast to a
  // DisplayState, to choose what to draw.
  PrintCommand(doc, t.window, id, [&doc, id](gdi::DeviceContext& dc, const gdi::Rect& rect) {
    PrintDispatch(doc, dc, rect, static_cast<DisplayState>(id));
  });
}

// The commands that belong to a graph kind: Draw, Print, Load data file, Enter/Edit data.
bool PerformGraphKindCommand(const CommandTarget& t, int id) {
  // Draw, print, load and edit are tested in that order, and the first match wins. A Draw command
  // only schedules a repaint.
  if (KindOfDraw(id)) {
    Invalidate(t);
  } else if (KindOfPrint(id)) {
    PrintGraph(t, id);
  } else if (const GraphKindCommands* load = KindOfLoad(id)) {
    LoadDataFile(t, *load);
  } else if (const GraphKindCommands* edit = KindOfDataEditor(id)) {
    EditData(t, *edit);
  } else {
    // Returning false lets Perform go on to search the command table.
    return false;
  }
  return true;
}

void EnterExpressions(const CommandTarget& t, int id) {
  // Auto-scaling is switched on before the prompts. There is one prompt per expression, at most
  // four; an expressionCount of 0 gives none.
  t.doc.autoScaling = 1;
  PromptEach(t, id, std::min<int>(t.doc.expressionCount, 4));
}

void EnterBarItemTitles(const CommandTarget& t, int id) {
  // Item titles need at least two groups. There is one prompt per sample, at most ten.
  if (t.doc.barGroupCount <= 1)
    ShowNote(t.doc, "NOTE:", "You may enter Item Titles with 2 or 3 bar groups only!");
  else
    PromptEach(t, id, std::min<int>(t.doc.samplesPerGroup, 10));
}

void EnterLegendTitles(const CommandTarget& t, int id) {
  // One legend prompt per group, at most three.
  if (t.doc.barGroupCount <= 1)
    ShowNote(t.doc, "NOTE:", "You may enter Legend Titles with 2 or 3 bar groups only!");
  else
    PromptEach(t, id, std::min<int>(t.doc.barGroupCount, 3));
}

void PickBarFillColors(const CommandTarget& t, int id) {
  // With one group the picker runs once with item 1 instead of running a series. A group count
  // below 1 gives PickEachColor no items, so no dialog opens.
  if (t.doc.barGroupCount == 1)
    RunRequest(t, kColorPickerDialogName, t.dialogs.colorPicker, DialogRequest{id, 1});
  else
    PickEachColor(t, id, t.doc.barGroupCount);
}

void EnterText(const CommandTarget& t, int id) {
  // The prompt puts the string into the pending slot; the mouse then gives its place.
  if (RunRequest(t, kPromptDialogName, t.dialogs.prompt, DialogRequest{id, 1}))
    PlaceAnnotation(t.doc, t.window, t.working.clickGuard);
}

void ZeroDataClear(const CommandTarget& t, int) {
  ResetDocument(t.doc);
  // Setting kBlank after ResetDocument overwrites the command id that CommandDispatch stored, as
  // well as anything the reset put there.
  t.doc.displayState = display::kBlank;
  Invalidate(t);
}

// Undo last paint: the flood fills live only on the screen, a repaint of the graph removes all
// of them. Deleting strings repaints the graph without them.
void RepaintGraph(const CommandTarget& t, int id) {
  // The two delete ids are checked separately. kUndoLastPaint matches neither, so it only restores
  // the state and repaints.
  if (id == cmd::kDeleteLastText) DeleteLastAnnotation(t.doc);
  if (id == cmd::kDeleteAllText) DeleteAllAnnotations(t.doc);
  // The state is restored before the invalidation, so the repaint happens with the restored state
  // rather than this command's id.
  RestoreDisplayState(t.doc);
  Invalidate(t);
}

void ShowScrollBars(const CommandTarget& t, int id) {
  // One handler serves both ids: kShowScrollBars shows both bars and kHideScrollBars hides them.
  win::ShowScrollBar(t.window, win::SB_BOTH, id == cmd::kShowScrollBars);
  RestoreDisplayState(t.doc);
}

void ShowHelpIndex(const CommandTarget& t, int) {
  win::WinHelp(t.window, kHelpFileName, win::HELP_INDEX, 0);
  // Like ShowScrollBars, this restores the display state without invalidating the window.
  RestoreDisplayState(t.doc);
}

// The image commands get their file from the same dialogs as the data files.
void LoadPcx(const CommandTarget& t, int) {
  // Without an image reader or view, the command returns before any file dialog opens.
  if (!t.imageReader || !t.imageView) return;
  const std::optional<std::filesystem::path> file =
      ChooseFileToOpen(t.doc.fileDialog, t.window, kImageFilePattern, t.doc.filePath);
  if (file) LoadPcxCommand(t.doc, t.window, *file, *t.imageReader, *t.imageView);
}

void SavePcx(const CommandTarget& t, int) {
  // The proposed name is set before the save dialog, which starts from doc.filePath.
  ProposePcxName(t.doc);
  const SaveChoice choice = ChooseFileToSave(t.doc.fileDialog, t.window, t.doc.filePath);
  switch (choice.outcome) {
    case SaveChoice::Outcome::kConfirmed:
      SavePcxCommand(t.doc, t.window, choice.path);
      break;
    case SaveChoice::Outcome::kBadName:
      // A rejected name is reported with its path. A cancel does nothing.
      ReportError(t.doc, "Bad FileName: %s", choice.path.string().c_str());
      break;
    case SaveChoice::Outcome::kCancelled:
      break;
  }
}

// A command of the table: its id and what it does (also given the id, for commands that share
// one handler).
struct Command {
  int id;
  // Handlers that serve several ids, such as RepaintGraph, choose their behaviour from the id they
  // are given.
  void (*run)(const CommandTarget& t, int id);
};

// The switches flip a setting of the document; the style commands store one.
template <auto Setting>
constexpr Command Toggle(int id) {
  // Setting is a pointer to a member. Each instantiation produces its own captureless lambda,
  // which converts to a plain function pointer, so the table can be constexpr. Several ids flip
  // the same setting; for example, four grid commands all flip showGrid.
  return {id, [](const CommandTarget& t, int) { ToggleSetting(t.doc.*Setting); }};
}
template <auto Setting, int Value>
constexpr Command Store(int id) {
  // The braces forbid narrowing, so a Value that does not fit in std::int16_t fails to compile
  // instead of being truncated.
  return {id, [](const CommandTarget& t, int) { t.doc.*Setting = std::int16_t{Value}; }};
}

// The table is searched from the front, so if an id were listed twice, only its first entry would
// ever run.
constexpr Command kCommands[] = {
    Toggle<&GraphDocument::showGrid>(cmd::kGridF2D),
    Toggle<&GraphDocument::showGrid>(cmd::kFrameG3D),
    Toggle<&GraphDocument::showGrid>(cmd::kGridXY),
    Toggle<&GraphDocument::showGrid>(cmd::kGridPolar),
    Toggle<&GraphDocument::connectLines>(cmd::kConnectXY),
    Toggle<&GraphDocument::connectLines>(cmd::kConnectPolar),
    Toggle<&GraphDocument::connectLines>(cmd::kConnectLog),
    Toggle<&GraphDocument::showSymbols>(cmd::kSymbolsXY),
    Toggle<&GraphDocument::showSymbols>(cmd::kSymbolsArea),
    Toggle<&GraphDocument::showPercentages>(cmd::kShowPercentages),
    Toggle<&GraphDocument::bandColoring>(cmd::kBandColoring),
    Toggle<&GraphDocument::paintMode>(cmd::kPaintMode),

    {cmd::kEnterExpressions, EnterExpressions},
    {cmd::kNumberOfPoints, PromptOnce},
    {cmd::kMainTitle, PromptOnce},
    {cmd::kHorizontalTitle, PromptOnce},
    {cmd::kVerticalTitle, PromptOnce},
    {cmd::kEnterG3DFunction, PromptOnce},
    {cmd::kNumberOfSlices, PromptOnce},
    {cmd::kPieRadius, PromptOnce},
    {cmd::kSamplesPerGroup, PromptOnce},
    {cmd::kBarItemTitles, EnterBarItemTitles},
    {cmd::kPieItemTitles,
     [](const CommandTarget& t, int id) { PromptEach(t, id, std::min<int>(t.doc.sliceCount, 10)); }},
    {cmd::kLegendTitles, EnterLegendTitles},

    {cmd::kAxisColor, PickColor},
    {cmd::kBackgroundColor, PickColor},
    {cmd::kPaintColor, PickColor},
    {cmd::kBorderColor, PickColor},
    {cmd::kTextForeground, PickColor},
    {cmd::kTextBackground, PickColor},
    {cmd::kPlotColors, [](const CommandTarget& t, int id) { PickEachColor(t, id, 10); }},
    {cmd::kFillColors, [](const CommandTarget& t, int id) { PickEachColor(t, id, 10); }},
    {cmd::kPieFillColors,
     [](const CommandTarget& t, int id) {
       // One colour per pie slice, at most ten.
       PickEachColor(t, id, std::min<int>(t.doc.sliceCount, 10));
     }},
    {cmd::kBarFillColors, PickBarFillColors},
    // One colour per curve of the loaded point file (the bar group count stays within 1..3).
    {cmd::kAreaFillColors,
     [](const CommandTarget& t, int id) {
       // At most ten colours, even when more curves are loaded.
       PickEachColor(t, id, std::min<int>(t.doc.curveCount, 10));
     }},

    {cmd::kEnterText, EnterText},
    {cmd::kDataRanges,
     [](const CommandTarget& t, int) { RunDialog(t, kRangesDialogName, t.dialogs.ranges); }},
    {cmd::kTextStyle,
     [](const CommandTarget& t, int) { RunDialog(t, kTextStyleDialogName, t.dialogs.textStyle); }},
    {cmd::kPrintSettings,
     [](const CommandTarget& t, int) {
       // Like the other plain dialogs, this ignores whether the settings dialog was cancelled.
       RunDialog(t, kPrintSettingsDialogName, t.dialogs.printSettings);
     }},
    {cmd::kPrintWindow, [](const CommandTarget& t, int) { PrintWindowCommand(t.doc, t.window); }},
    {cmd::kPrinterSetup, [](const CommandTarget& t, int) { PrinterSetup(t.doc, t.window); }},

    Store<&GraphDocument::fillStyle, kFillMonoPattern>(cmd::kAreaSingleColor),
    Store<&GraphDocument::fillStyle, kFillMonoPattern>(cmd::kBarSingleColor),
    Store<&GraphDocument::fillStyle, kFillMonoPattern>(cmd::kPieSingleColor),
    Store<&GraphDocument::fillStyle, kFillSolid>(cmd::kAreaMultiColor),
    Store<&GraphDocument::fillStyle, kFillSolid>(cmd::kBarMultiColor),
    Store<&GraphDocument::fillStyle, kFillSolid>(cmd::kPieMultiColor),
    Store<&GraphDocument::fillStyle, kFillSolid>(cmd::kSolidFill),
    Store<&GraphDocument::fillStyle, kFillHatch>(cmd::kHatchFill),
    Store<&GraphDocument::fillStyle, kFillMonoPattern>(cmd::kPatternFill),
    Store<&GraphDocument::style3D, 0>(cmd::kPie2D),
    Store<&GraphDocument::style3D, 0>(cmd::kBars2D),
    Store<&GraphDocument::style3D, 1>(cmd::kPie3D),
    Store<&GraphDocument::style3D, 1>(cmd::kBars3D),
    Store<&GraphDocument::expressionCount, 1>(cmd::kOneExpression),
    Store<&GraphDocument::expressionCount, 2>(cmd::kTwoExpressions),
    Store<&GraphDocument::expressionCount, 3>(cmd::kThreeExpressions),
    Store<&GraphDocument::expressionCount, 4>(cmd::kFourExpressions),
    Store<&GraphDocument::barGroupCount, 1>(cmd::kOneGroup),
    Store<&GraphDocument::barGroupCount, 2>(cmd::kTwoGroups),
    Store<&GraphDocument::barGroupCount, 3>(cmd::kThreeGroups),
    Store<&GraphDocument::logStyle, 2>(cmd::kLogLinearYLogX),
    Store<&GraphDocument::logStyle, 1>(cmd::kLogLinearXLogY),
    Store<&GraphDocument::logStyle, 3>(cmd::kLogLogLog),
    Store<&GraphDocument::polarInputFormat, 1>(cmd::kPolarInput),
    Store<&GraphDocument::polarInputFormat, 2>(cmd::kRectangularInput),
    Store<&GraphDocument::g3dAccuracy, kAccuracyLow>(cmd::kAccuracyLow),
    Store<&GraphDocument::g3dAccuracy, kAccuracyMedium>(cmd::kAccuracyMedium),
    Store<&GraphDocument::g3dAccuracy, kAccuracyHigh>(cmd::kAccuracyHigh),

    {cmd::kZoom, [](const CommandTarget& t, int) { ZoomView(t.doc, t.window); }},
    {cmd::kExpandView, [](const CommandTarget& t, int) { ExpandView(t.doc, t.window); }},
    {cmd::kReduceView, [](const CommandTarget& t, int) { ReduceView(t.doc, t.window); }},
    {cmd::kUndoLastPaint, RepaintGraph},
    {cmd::kDeleteLastText, RepaintGraph},
    {cmd::kDeleteAllText, RepaintGraph},
    {cmd::kShowScrollBars, ShowScrollBars},
    {cmd::kHideScrollBars, ShowScrollBars},
    {cmd::kZeroDataClear, ZeroDataClear},
    {cmd::kSaveConfiguration, SaveConfiguration},
    {cmd::kAbout, ShowAbout},
    {cmd::kHelpIndex, ShowHelpIndex},
    {cmd::kExit,
     [](const CommandTarget& t, int) {
       // When MayEndProgram returns false, no quit message is posted and the program keeps
       // running.
       if (MayEndProgram(t.doc, t.working.editor, t.window)) win::PostQuitMessage(0);
     }},
    {cmd::kLoadPcx, LoadPcx},
    {cmd::kSavePcx, SavePcx},
    {cmd::kCopyToClipboard, [](const CommandTarget& t, int) { CopyToClipboard(t.window); }},
};

// Commands of the graph menus, options and help; an id of no command does nothing.
void Perform(const CommandTarget& t, int id) {
  // The graph-kind commands take priority over the table.
  if (PerformGraphKindCommand(t, id)) return;
  const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [id](const Command& c) { return c.id == id; });
  // An id with no table entry falls through without any effect.
  if (command != std::end(kCommands)) command->run(t, id);
}

}  // namespace

std::int16_t CommandDispatch(const CommandTarget& target, int id, win::HWND /*control*/,
                             unsigned notification) {
  GraphDocument& doc = target.doc;
  // This runs on every call, editor notifications included, so displayState always holds the last
  // id dispatched.
  doc.previousDisplayState = doc.displayState;
  doc.displayState = static_cast<DisplayState>(id);
  // While the editor is active, EN_UPDATE marks the text as modified and EN_ERRSPACE reports that
  // the editor is out of space. Both return before any command runs. Other notifications fall
  // through to the id checks below.
  if (target.working.editor.active == 1) {
    if (notification == win::EN_UPDATE) {
      target.working.editor.modified = 1;
      return 0;
    }
    if (notification == win::EN_ERRSPACE) {
      win::MessageBox(target.window, "Editor--Out of Space!", "VORTELIN",
                      win::MB_OK | win::MB_ICONSTOP);
      return 0;
    }
  }
  // Entering the editor and the editor's own commands never reach Perform.
  if (id == cmd::kEditor) {
    EnterEditor(doc, target.working.editor, target.editor);
    return 0;
  }
  // This relies on the editor ids running contiguously from kEditorNew to kEditorSelectAll. Only
  // these commands return a result other than 0.
  if (id >= cmd::kEditorNew && id <= cmd::kEditorSelectAll)
    return EditorCommand(doc, target.working.editor, target.editor, id);
  Perform(target, id);
  return 0;
}
