#pragma once
// Printer Setup: the printer (a CUPS queue, or "PDF file" with its path), the paper and its
// orientation, and copies for a queue. The choice is saved in the profile: the printer entry is
// returned for section "windows", the paper in section "printer" (print_paper.h). No Qt here.

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace win::qt {

// The new printer entry ("queue,cups,queue" or "PDF,pdf,path") when the user saves a choice;
// works without any entry (or with one that names no usable printer).
[[nodiscard]] std::optional<std::string> RunPrinterSetupDialog(QWidget* parent,
                                                               std::string_view device,
                                                               std::string_view driver,
                                                               std::string_view port);

}  // namespace win::qt
