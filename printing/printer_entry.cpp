#include "printing/printer_entry.h"

#include "platform/printer_port.h"
#include "platform/profile.h"

namespace {

// One strtok over a text: leading delimiters are skipped, a token ends at the next delimiter,
// which is consumed; an exhausted text gives no token.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : rest_(text) {}

  std::optional<std::string> Next(std::string_view delimiters) {
    const auto start = rest_.find_first_not_of(delimiters);
    if (start == std::string_view::npos) {
      rest_ = {};
      return std::nullopt;
    }
    rest_.remove_prefix(start);
    const auto end = rest_.find_first_of(delimiters);
    std::string token(rest_.substr(0, end));
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    return token;
  }

 private:
  std::string_view rest_;
};

}  // namespace

PrinterEntry SplitPrinterEntry(std::string_view entry) {
  Tokens tokens(entry);
  PrinterEntry parts;
  parts.device = tokens.Next(",");
  parts.driver = tokens.Next(", ");
  parts.port = tokens.Next(", ");
  return parts;
}

std::string ReadPrinterEntry() {
  // The whole entry is read: a port path cut to a fixed length would print to another file.
  std::string entry = win::GetProfileString("windows", "device", "");
  if (entry.empty()) entry = win::SystemDefaultPrinter();
  return entry;
}

PrinterInUse GetPrinterDC() {
  const PrinterEntry parts = SplitPrinterEntry(ReadPrinterEntry());
  PrinterInUse printer;
  if (!parts.device) return printer;
  printer.deviceName = *parts.device;
  const std::string port = parts.port.value_or("");
  printer.dc = win::CreatePrinterDC(parts.driver.value_or(""), printer.deviceName, port);
  // Shown as the user chose it; the entry keeps blanks and commas of a path encoded.
  printer.port = win::DecodePrinterPort(port);
  return printer;
}
