#pragma once
// Print drivers through Qt: "pdf" (a PDF file at the port path, written by Qt's PDF writer)
// and "cups" (a queue of the system's CUPS spooler, named by the device part, printed through
// Qt Print Support). Both take vector pages in 300 dpi device units (platform/vector). No Qt in this header.

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/printer.h"

namespace win::qt {

[[nodiscard]] bool IsQtPrintDriver(std::string_view driver);
// Needs a QGuiApplication. None for another driver name or a queue that does not exist.
[[nodiscard]] std::unique_ptr<PrintDriver> MakeQtPrintDriver(std::string_view driver,
                                                             std::string_view device,
                                                             std::string_view port);
// The system's default CUPS queue as "queue,cups,queue", or empty text.
[[nodiscard]] std::string DefaultCupsPrinter();

}  // namespace win::qt
