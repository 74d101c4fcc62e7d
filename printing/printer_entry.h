#pragma once
// The printer entry "device" of section "windows" of the platform's profile: device name,
// driver name and port, split as the C library's strtok splits them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"

struct PrinterEntry {
  std::optional<std::string> device;  // the text up to the first ","
  std::optional<std::string> driver;  // next token delimited by "," and blank
  std::optional<std::string> port;    // the token after that, the same delimiters
};

// The device, driver and port of `entry`; a part that is missing stays empty.
[[nodiscard]] PrinterEntry SplitPrinterEntry(std::string_view entry);

// The profile's entry, or the system's default printer when the profile has none.
[[nodiscard]] std::string ReadPrinterEntry();

// The printer in use: its device and port, shown in the progress dialogs.
struct PrinterInUse {
  std::unique_ptr<win::PrinterDC> dc;
  std::string deviceName;
  std::string port;
};

// A device context for the printer of the entry; no context when there is no device part or
// the driver refuses.
[[nodiscard]] PrinterInUse GetPrinterDC();
