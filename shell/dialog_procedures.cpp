/*
 * Builds the table of dialog procedures by wrapping each free procedure in a lambda that supplies
 * the document and, for the bar editor, XY editor and colour picker, a piece of the working state.
 * Every lambda holds references into doc and working, so neither may be destroyed while a
 * procedure from this table can still be called.
 */
#include "shell/dialog_procedures.h"

#include "data_entry/bar_data_editor.h"
#include "data_entry/pie_data_editor.h"
#include "data_entry/xy_data_editor.h"
#include "printing/print_settings.h"
#include "shell/color_picker.h"
#include "shell/prompt_dialog.h"
#include "shell/ranges_dialog.h"
#include "shell/text_style_dialog.h"

namespace {

// Copies the procedure into the lambda and captures the document by reference; the result has
// win::DialogProc's four-argument form.
template <typename Procedure>
win::DialogProc Bind(GraphDocument& doc, Procedure procedure) {
  return [&doc, procedure](win::HWND dialog, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    return procedure(doc, dialog, message, wParam, lParam);
  };
}

// A procedure that is handed the request of the dialog with every message.
template <typename Procedure>
RequestDialogProc BindRequest(GraphDocument& doc, Procedure procedure) {
  return [&doc, procedure](const DialogRequest& request, win::HWND dialog, win::UINT message,
                           win::WPARAM wParam, win::LPARAM lParam) {
    return procedure(doc, request, dialog, message, wParam, lParam);
  };
}

}  // namespace

DialogProcedures MakeDialogProcedures(GraphDocument& doc, WorkingState& working) {
  DialogProcedures procs;
  procs.prompt = BindRequest(doc, PromptDialogProc);
  // The bar and XY editors get their page state by reference from working, so it outlives any
  // single message.
  procs.barData = [&doc, &page = working.barEditor](win::HWND dialog, win::UINT message,
                                                    win::WPARAM wParam, win::LPARAM lParam) {
    return BarDataDialogProc(doc, page, dialog, message, wParam, lParam);
  };
  procs.pieData = Bind(doc, PieDataDialogProc);
  // The colour picker needs its request as well as its picker state, so it is written out by hand
  // instead of going through BindRequest.
  procs.colorPicker = [&doc, &picker = working.picker](const DialogRequest& request,
                                                       win::HWND dialog, win::UINT message,
                                                       win::WPARAM wParam, win::LPARAM lParam) {
    return ColorPickerDialogProc(doc, picker, request, dialog, message, wParam, lParam);
  };
  procs.ranges = Bind(doc, RangesDialogProc);
  procs.textStyle = Bind(doc, TextStyleDialogProc);
  procs.xyData = [&doc, &page = working.xyEditor](win::HWND dialog, win::UINT message,
                                                  win::WPARAM wParam, win::LPARAM lParam) {
    return XYDataDialogProc(doc, page, dialog, message, wParam, lParam);
  };
  procs.printSettings = Bind(doc, PrintSettingsDialogProc);
  // Every one of the eight members is bound here, so in this table no dialog is left empty.
  return procs;
}
