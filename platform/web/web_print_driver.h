#pragma once
// Printing in the browser: the pages come to the page as pictures and the browser's own print
// (its printers, or "Save as PDF") takes them from there.

#include <memory>

#include "platform/printer.h"

namespace win::web {

// The driver's name in a printer entry ("Browser,browser,page").
inline constexpr const char* kBrowserPrintDriver = "browser";

[[nodiscard]] std::unique_ptr<PrintDriver> MakeBrowserPrintDriver();

}  // namespace win::web
