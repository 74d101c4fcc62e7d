#pragma once
// The XY data editor (template ABOUTBOX8): the point set ten points a page, with the main and
// axis titles and the number of points. The visible page is stored into the point set whenever
// the page changes and at OK; Cancel drops only the page on screen.

#include <cstdint>
#include <string>

#include "platform/handles.h"
#include "platform/messages.h"
#include "data_entry/data_editor_page.h"
#include "document/graph_document.h"

// How a point's symbol code is shown: "\XX" for codes 1..31 and above 126, nothing for 0,
// otherwise the character of the code's low 8 bits. It reads back as the same code.
[[nodiscard]] std::string SymbolBoxText(std::int16_t code);

// Fills the ten rows with points first..first+9. Rows past the point set's capacity show their
// number with empty, disabled boxes.
void LoadXYPage(const GraphDocument& doc, win::HWND dialog, int first);

// Reads the ten rows back into points first..first+9 (at most 29 characters of each box);
// rows past the capacity store nothing.
void StoreXYPage(GraphDocument& doc, win::HWND dialog, int first);

// The dialog procedure over `doc`; `page` is where the dialog stands while it is open.
win::BOOL XYDataDialogProc(GraphDocument& doc, DataEditorPage& page, win::HWND dialog,
                           win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
