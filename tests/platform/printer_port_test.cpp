// The port of the printer entry: a path with blanks or commas survives the entry, and the
// driver writes exactly where the user chose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/printer.h"
#include "platform/printer_port.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

TEST(PrinterPort, BlanksCommasAndPercentSignsRoundTrip) {
  struct Case {
    const char* path;
    const char* written;
  } cases[] = {
      {"/home/me/My Docs/g.pdf", "/home/me/My%20Docs/g.pdf"},
      {"/tmp/a,b\tc.pdf", "/tmp/a%2Cb%09c.pdf"},
      {"/tmp/100%.pdf", "/tmp/100%25.pdf"},
      {"/tmp/%20.pdf", "/tmp/%2520.pdf"},
      {"/plain/path.pdf", "/plain/path.pdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win::EncodePrinterPort(c.path), c.written);
    EXPECT_EQ(win::DecodePrinterPort(c.written), c.path);
  }
  // An entry written by hand keeps a "%" that stands for nothing, and either case decodes.
  EXPECT_EQ(win::DecodePrinterPort("/tmp/50%off%2c%zz.pdf"), "/tmp/50%off,%zz.pdf");
}

// The user picks a folder with a blank and a comma in Printer Setup; a print through the entry
// as it was written lands there and nowhere else.
TEST(PrinterPort, APrintGoesToTheFolderChosenInPrinterSetup) {
  const fs::path dir = fs::temp_directory_path() / ("vortelin_port_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const fs::path chosen = dir / "My Docs, 2";
  fs::create_directories(chosen);
  win::headless::Script script;
  script.PrinterSetupChoice(win::PrinterChoice{"Pages size=40x30", "png", chosen.string()});
  win::UseHeadlessBackend(std::move(script));
  win::SetProfilePath(dir / "win.ini");

  EXPECT_EQ(win::PrinterSetupDialog(win::HWND{}, "Pages", "png", dir.string()),
            win::PrinterSetupResult::Changed);
  const std::string entry = win::GetProfileString("windows", "device", "");
  const std::string prefix = "Pages size=40x30,png,";
  ASSERT_TRUE(entry.starts_with(prefix)) << entry;
  const std::string port = entry.substr(prefix.size());
  // The entry's reader ends the port at a blank or comma: there is none.
  EXPECT_EQ(port.find_first_of(", \t"), std::string::npos) << port;

  const std::unique_ptr<win::PrinterDC> dc = win::CreatePrinterDC("png", "Pages size=40x30", port);
  ASSERT_NE(dc, nullptr);
  EXPECT_GT(dc->StartDoc("Graph"), 0);
  EXPECT_GT(dc->NewFrame(), 0);
  EXPECT_GT(dc->EndDoc(), 0);
  EXPECT_TRUE(fs::exists(chosen / "page-0001.png"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 3u);  // the folder, its page, the profile

  win::ShutdownBackend();
  fs::remove_all(dir);
}

}  // namespace
