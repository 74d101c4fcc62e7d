#pragma once
// The pie data editor (template ABOUTBOX9): sizes and titles of the ten slices, the main title
// and the number of slices, all on one page. OK stores every box; Cancel stores nothing.

#include "platform/messages.h"
#include "document/graph_document.h"

// The dialog procedure over `doc`. Returns 1 for OK and Cancel, 0 otherwise.
win::BOOL PieDataDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                            win::WPARAM wParam, win::LPARAM lParam);
