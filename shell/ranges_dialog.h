#pragma once
// The data ranges and scaling dialog (template ABOUTBOX7): the six view bounds and the
// automatic-scaling switch. The scaling buttons take effect at once, even if the dialog is then
// cancelled; OK reads the bounds.

#include "platform/messages.h"
#include "document/graph_document.h"

win::BOOL RangesDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                           win::WPARAM wParam, win::LPARAM lParam);
