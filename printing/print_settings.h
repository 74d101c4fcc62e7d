#pragma once
// The print settings dialog (template ABOUTBOX6): area, type and colour format of the prints.
// Each click takes effect at once; Cancel undoes nothing, OK only closes.

#include "platform/messages.h"
#include "document/graph_document.h"

win::BOOL PrintSettingsDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                                  win::WPARAM wParam, win::LPARAM lParam);
