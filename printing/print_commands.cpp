/*
 * Turns the print menu commands into one of two print jobs: a direct print that redraws the graph
 * on the printer's page through the caller's `draw` function, or a screen-print that captures the
 * window and prints it as a bitmap. PrintCommand chooses between them from the document's
 * printType and printMono. A black-and-white screen-print only invalidates the window here and
 * then returns. The document fields printPhase and printPaintCount are set on these paths, and
 * failures reach the user through ReportError with kCannotPrint.
 */
#include "printing/print_commands.h"

#include "platform/printer.h"
#include "platform/window.h"
#include "document/message_boxes.h"
#include "printing/print_band.h"
#include "printing/printer_entry.h"
#include "resources/graph_kinds.h"

namespace {

// printPhase is 2 exactly while the direct print runs, also when drawing is abandoned.
class DirectPrintPhase {
 public:
  explicit DirectPrintPhase(GraphDocument& doc) : doc_(doc) { doc_.printPhase = 2; }
  // As a scope guard, the reset to 1 runs however the enclosing block is left, including a return
  // or an exception out of PrintGraph.
  ~DirectPrintPhase() { doc_.printPhase = 1; }
  // Copying is deleted because a copy's destructor would reset printPhase a second time, at the
  // wrong moment.
  DirectPrintPhase(const DirectPrintPhase&) = delete;
  DirectPrintPhase& operator=(const DirectPrintPhase&) = delete;

 private:
  GraphDocument& doc_;
};

}  // namespace

void ScreenPrintGraph(GraphDocument& doc, win::HWND window) {
  if (ScreenPrint(doc, window, doc.printArea, doc.printType, "Graph") != 0)
    ReportError(doc, "%s", kCannotPrint);
}

void PrintCommand(GraphDocument& doc, win::HWND window, int id, const GraphPrinter& draw) {
  // printPaintCount stays 0 on the deferred black-and-white path and becomes 2 only on the paths
  // that print now.
  doc.printPaintCount = 0;
  // printMono 1 is black-and-white; the direct mode ignores the colour setting and always prints
  // here.
  if (doc.printMono == 1 && doc.printType != kPrintDirect) {
    // Erasing and repainting the whole client area is what leads to the deferred print.
    win::InvalidateRect(window, nullptr, true);
    return;
  }
  doc.printPaintCount = 2;
  if (doc.printType == kPrintDirect) {
    // The note only informs: the direct print of the G-3D graph goes ahead after it.
    if (id == PrintId(GraphKind::kG3D))
      ShowNote(doc, " Note! ",
               "Screen-Print Recommended for G-3D Graphs... See \"Options\", \"Print settings\" "
               "Menu");
    DirectPrintPhase phase(doc);
    // A client rectangle starts at 0,0, so right and bottom are the width and height; they are
    // stored narrowed to 16 bits.
    const gdi::Rect client = win::GetClientRect(window);
    doc.printClientWidth = static_cast<std::int16_t>(client.right);
    doc.printClientHeight = static_cast<std::int16_t>(client.bottom);
    // Only kPrintFailed is reported; a cancelled print (kPrintCancelled) ends silently.
    if (PrintGraph(doc, window, draw) == kPrintFailed) ReportError(doc, "%s", kCannotPrint);
  } else {
    ScreenPrintGraph(doc, window);
  }
  win::InvalidateRect(window, nullptr, true);
}

void PrintWindowCommand(GraphDocument& doc, win::HWND window) {
  // The direct mode redraws the graph rather than capturing the window, so there is no window
  // image to print.
  if (doc.printType == kPrintDirect) {
    ReportError(doc, "%s",
                "A Screen-Print Mode Must Be Selected in Order to Print the Window  --See "
                "\"Print Settings\" Menu");
    return;
  }
  if (ScreenPrint(doc, window, doc.printArea, doc.printType, "Window") != 0)
    ReportError(doc, "%s", kCannotPrint);
}

void PrinterSetup(GraphDocument& doc, win::HWND window) {
  // The current entry's parts are the dialog's starting choice; a missing part is passed as an
  // empty string.
  const PrinterEntry parts = SplitPrinterEntry(ReadPrinterEntry());
  switch (win::PrinterSetupDialog(window, parts.device.value_or(""), parts.driver.value_or(""),
                                  parts.port.value_or(""))) {
    case win::PrinterSetupResult::NoDriver:
      ReportError(doc, "%s", "Could Not Load Printer Driver File");
      break;
    case win::PrinterSetupResult::SaveFailed:
      // The full disk or unwritable folder would otherwise lose the choice without a word.
      ReportError(doc, "%s", "Cannot Save Printer Setup in WIN.INI--Old Settings Kept");
      break;
    // Both outcomes need no message.
    case win::PrinterSetupResult::Unchanged:
    case win::PrinterSetupResult::Changed:
      break;
  }
}
