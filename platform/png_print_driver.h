#pragma once
// The "png" print driver: each page becomes a PNG file "page-NNNN.png" (the next unused
// number) in the port folder. Words of the device name set it up:
//   size=WxH  page size in pixels (default: A4 or Letter at the resolution, the page then being
//             the sheet inside 10 mm margins, which the files show blank)
//   dpi=XxY   resolution (default 300 x 300)
//   bands=H   hand out bands of H pixel rows (NEXTBAND) instead of taking whole pages
// A document that is abandoned leaves no page of it behind.

#include <memory>
#include <string_view>

#include "platform/printer.h"

namespace win {

[[nodiscard]] std::unique_ptr<PrintDriver> MakePngPrintDriver(std::string_view device,
                                                              std::string_view port);

}  // namespace win
