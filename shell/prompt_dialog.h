#pragma once
// The prompt dialog (template ABOUTBOX): one line of text or one number for the command of its
// request; a repeated prompt edits the request's entry. It ends with IDOK, or IDCANCEL when
// cancelled (which ends a repeated round).

#include "document/graph_document.h"
#include "platform/messages.h"
#include "shell/dialog_request.h"

// The dialog procedure over `doc`.
win::BOOL PromptDialogProc(GraphDocument& doc, const DialogRequest& request, win::HWND dialog,
                           win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
