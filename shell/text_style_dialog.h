#pragma once
// The text style dialog (template ABOUTBOX5): face, italic, underline, bold and size of the
// strings placed from now on. Each click takes effect at once; Cancel does not undo it.

#include "platform/messages.h"
#include "document/graph_document.h"

// The dialog procedure over `doc`.
win::BOOL TextStyleDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                              win::WPARAM wParam, win::LPARAM lParam);
