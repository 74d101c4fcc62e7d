#pragma once
// The print commands of the menus: Print of each graph kind, Print Window, Printer Setup.

#include "platform/handles.h"
#include "document/graph_document.h"
#include "printing/print_job.h"

// Print (322..329). With a black-and-white screen-print the print happens at the next paint
// (the paint dispatch draws the graph in black and white and calls ScreenPrint); otherwise the
// graph is printed directly with `draw`, or the window as it shows the graph is screen-printed.
void PrintCommand(GraphDocument& doc, win::HWND window, int id, const GraphPrinter& draw);
// Print Window (330): a screen-print of the window as it looks; refused in direct mode.
void PrintWindowCommand(GraphDocument& doc, win::HWND window);
// Printer Setup (332): the platform's printer dialog for the printer of the entry.
void PrinterSetup(GraphDocument& doc, win::HWND window);
// The screen-print the paint dispatch starts at the first paint of a black-and-white print.
void ScreenPrintGraph(GraphDocument& doc, win::HWND window);
