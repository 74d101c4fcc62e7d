#pragma once
// The prompt dialog (template ABOUTBOX): one line of text or one number for the command held in
// displayState; repeated prompts edit entry dialogItem. Cancel sets dialogItem to -1.

#include "platform/messages.h"
#include "document/graph_document.h"

// The dialog procedure over `doc`.
win::BOOL PromptDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                           win::WPARAM wParam, win::LPARAM lParam);
