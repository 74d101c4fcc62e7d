#pragma once
// The procedure instances of the program's dialogs, bound to the document they edit.

#include "shell/command_dispatch.h"
#include "document/graph_document.h"

[[nodiscard]] DialogProcedures MakeDialogProcedures(GraphDocument& doc);
