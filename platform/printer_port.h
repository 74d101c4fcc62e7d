#pragma once
// The port of a printer entry ("device,driver,port") names the file or folder a file driver
// writes to. The entry's reader splits it at commas and blanks, so a path holding either would
// be cut short and the output would go to another file: the port is written with "%" as "%25",
// "," as "%2C", a blank as "%20" and a tab as "%09", and read back the same way. Other "%"
// texts are left as they are, so that entries written by hand keep working.

#include <string>
#include <string_view>

namespace win {

[[nodiscard]] std::string EncodePrinterPort(std::string_view path);
[[nodiscard]] std::string DecodePrinterPort(std::string_view port);

}  // namespace win
