#pragma once
// The two print jobs, each with the modeless PRINTING progress dialog and an abort procedure
// that keeps the program's messages flowing (so that Cancel works) while the printer works:
// the direct print draws the graph again on the printer's page; the screen-print captures the
// window and sends it as a bitmap, band by band.

#include <functional>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/handles.h"
#include "document/graph_document.h"
#include "printing/dib_capture.h"

// Draws the graph of the current print state into a rectangle of a device context.
using GraphPrinter = std::function<void(gdi::DeviceContext& dc, const gdi::Rect& rect)>;

inline constexpr const char* kCannotPrint = " Cannot Print--Check WIN.INI Settings!";

// Results of the direct print.
constexpr int kPrintDone = 0;
constexpr int kPrintCancelled = -1;
constexpr int kPrintFailed = -2;

// Result codes of the screen-print; the callers only test for 0.
enum ScreenPrintResult : int {
  kScreenPrintDone = 0,
  kScreenPrintCannotLock = 3,
  kScreenPrintNoPrinter = 6,
  kScreenPrintBandFailed = 9,
  kScreenPrintCannotStartDoc = 11,
  kScreenPrintCannotSetAbortProc = 13,
  kScreenPrintCannotEndPage = 15,
  kScreenPrintCannotEndDoc = 17,
  kScreenPrintNothingGiven = 20,
  kScreenPrintCannotCapture = 21,
};

// The direct print of the graph on the printer of the entry.
int PrintGraph(GraphDocument& doc, win::HWND window, const GraphPrinter& draw);
// Captures `window` (area 1 whole window, 2 client area) and prints it with PrintDib.
int ScreenPrint(GraphDocument& doc, win::HWND window, int area, int type, std::string_view title);
// The banded print of a bitmap, scaled by `type`; the title (cut to 31 characters) names the
// document and shows in the dialog.
int PrintDib(GraphDocument& doc, const Dib* dib, int type, std::string_view title);
