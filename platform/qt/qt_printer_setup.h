#pragma once
// Printer Setup: the printer (a CUPS queue, or "PDF file" with its path), the paper and its
// orientation, and copies for a queue. The choice is saved in the profile: the printer is
// returned for section "windows" (its port a plain path), the paper goes to section "printer"
// (print_paper.h). No Qt here.

#include <optional>
#include <string_view>

#include "platform/backend.h"

class QWidget;

namespace win::qt {

// The printer the user saves (queue, "cups", queue or "PDF", "pdf", path); works without any
// entry (or with one that names no usable printer).
[[nodiscard]] std::optional<PrinterChoice> RunPrinterSetupDialog(QWidget* parent,
                                                                 std::string_view device,
                                                                 std::string_view driver,
                                                                 std::string_view port);

}  // namespace win::qt
