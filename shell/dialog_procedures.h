#pragma once
// The procedure instances of the program's dialogs, bound to the document they edit.

#include "shell/command_dispatch.h"
#include "document/graph_document.h"
#include "shell/working_state.h"

// The dialogs keep their working state in `working`, which must outlive the procedures.
[[nodiscard]] DialogProcedures MakeDialogProcedures(GraphDocument& doc, WorkingState& working);
