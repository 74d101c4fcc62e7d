// Any bytes as the profile: the printer's paper entries read as a choice Printer Setup can
// offer and save back unchanged, and the port of the printer entry survives its encoding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "platform/paper_entries.h"
#include "platform/printer_port.h"
#include "platform/profile.h"

namespace {

// Each process gets its own directory, named by its process id and made on the first call; every
// input is then written over the same win.ini in it.
const std::filesystem::path& Profile() {
  static const std::filesystem::path path = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vortelin-fuzz-printer-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir / "win.ini";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Truncating drops the previous input's bytes, so each run reads only its own; SetProfilePath
  // then points the profile reads at this file.
  std::ofstream(Profile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  win::SetProfilePath(Profile());

  const win::PaperEntries read = win::ReadPaperEntries();
  Require(read.copies >= 1 && read.copies <= 99);
  // Only a write that succeeded is read back; a paper the first read left unset must come back as
  // A4.
  if (win::WritePaperEntries(read)) {
    const win::PaperEntries again = win::ReadPaperEntries();
    Require(again.paper == read.paper.value_or(win::Paper::A4));
    Require(again.landscape == read.landscape && again.copies == read.copies);
  }

  const std::string device = win::GetProfileString("windows", "device", "");
  const std::size_t first = device.find(',');
  // The port is the text after the device entry's second comma, as "name,driver,LPT1:" gives
  // "LPT1:"; an entry with fewer than two commas is not checked.
  const std::size_t second = first == std::string::npos ? first : device.find(',', first + 1);
  if (second != std::string::npos) {
    const std::string port = win::DecodePrinterPort(std::string_view(device).substr(second + 1));
    const std::string encoded = win::EncodePrinterPort(port);
    // A comma, space or tab in the encoded port would split the device entry when it is read
    // again.
    Require(encoded.find_first_of(", \t") == std::string::npos);
    Require(win::DecodePrinterPort(encoded) == port);
  }
  return 0;
}
