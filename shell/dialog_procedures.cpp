#include "shell/dialog_procedures.h"

#include "shell/prompt_dialog.h"
#include "shell/ranges_dialog.h"

namespace {

template <typename Procedure>
win::DialogProc Bind(GraphDocument& doc, Procedure procedure) {
  return [&doc, procedure](win::HWND dialog, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    return procedure(doc, dialog, message, wParam, lParam);
  };
}

}  // namespace

DialogProcedures MakeDialogProcedures(GraphDocument& doc) {
  DialogProcedures procs;
  procs.prompt = Bind(doc, PromptDialogProc);
  procs.ranges = Bind(doc, RangesDialogProc);
  return procs;
}
