// Splitting the printer entry as strtok does, and the print settings dialog.

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "printing/printer_entry.h"
#include "resources/command_ids.h"
#include "tests/support/program_fixture.h"

namespace {

using shell_testing::ProgramTest;

// The device ends only at a comma, while the driver and port also end at a blank; any field the
// entry runs out before is expected as nullopt.
TEST(PrinterEntry, SplitsAsStrtokDoes) {
  struct Case {
    const char* entry;
    std::optional<std::string> device, driver, port;
  };
  const Case cases[] = {
      {"HP LaserJet III,HPPCL5A,LPT1:", "HP LaserJet III", "HPPCL5A", "LPT1:"},
      // Blanks after the commas split the same way; blanks inside the device name stay.
      {"HP LaserJet III, HPPCL5A, LPT1:", "HP LaserJet III", "HPPCL5A", "LPT1:"},
      {",,PDF,pdf,,out.pdf", "PDF", "pdf", "out.pdf"},  // leading delimiters are skipped
      {"Dev,drv", "Dev", "drv", std::nullopt},          // no port
      {"Dev,drv, ", "Dev", "drv", std::nullopt},
      {"Dev", "Dev", std::nullopt, std::nullopt},
      {"Dev,drv port more", "Dev", "drv", "port"},  // a blank ends the driver and the port
      {"", std::nullopt, std::nullopt, std::nullopt},
      {",,,", std::nullopt, std::nullopt, std::nullopt},
      {"  ", "  ", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const PrinterEntry parts = SplitPrinterEntry(c.entry);
    EXPECT_EQ(parts.device, c.device);
    EXPECT_EQ(parts.driver, c.driver);
    EXPECT_EQ(parts.port, c.port);
  }
}

// Each button id is a base plus the stored value: area 2 checks 441, type 4 checks 445, mono 1
// checks 456, so pressing 443, 440 and 455 should store type 2, area 1 and mono 0.
TEST_F(ProgramTest, PrintSettingsTakeEffectAtOnceAndCancelUndoesNothing) {
  Start();
  doc().printArea = 2;
  doc().printType = 4;
  doc().printMono = 1;
  std::vector<int> checked;
  win::HWND focus;
  script()
      .ChooseMenu(cmd::kPrintSettings)
      .Do([&] {
        const win::HWND d = win::headless::ActiveDialog();
        for (int id : {440, 441, 442, 443, 444, 445, 455, 456})
          if (win::IsDlgButtonChecked(d, id)) checked.push_back(id);
        focus = win::GetFocus();
        // Keeps the handle only when control 441 has the focus; any other focus leaves it null and
        // fails the check below.
        focus = win::GetDlgCtrlID(focus) == 441 ? focus : win::HWND{};
      })
      .PressButton(443, "Print Settings")
      .PressButton(440)
      .PressButton(455)
      .PressButton(2);
  Run();
  EXPECT_EQ(checked, (std::vector<int>{441, 445, 456}));
  EXPECT_TRUE(focus) << "the checked area button has the focus";
  EXPECT_EQ(doc().printType, 2);
  EXPECT_EQ(doc().printArea, 1);
  EXPECT_EQ(doc().printMono, 0);
}

}  // namespace
