/*
 * Builds two dialog templates and registers both through one registrar: the print settings dialog
 * and the printing progress dialog. The settings dialog has three radio groups and OK/Cancel. Each
 * group is closed by WS_GROUP on the first button of the group after it, and the OK button closes
 * the last group. Arrow keys stay inside a group and the dialog manager finds each set of buttons
 * from these boundaries. The progress dialog has three centred text lines with ids that the print
 * code can address, and one Cancel button.
 */
#include "resources/print_dialogs.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterPrintDialogs() {
  win::RegisterDialogResource(kPrintSettingsDialogName, PrintSettingsDialogTemplate());
  win::RegisterDialogResource(kPrintingDialogName, PrintingDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterPrintDialogs);

// Shorthand for the style bits shared by both templates.
constexpr std::uint32_t kTab = win::WS_TABSTOP;
constexpr std::uint32_t kGroup = win::WS_GROUP;

}  // namespace

win::DialogTemplate PrintSettingsDialogTemplate() {
  using win::ControlKind;
  using namespace print_dialogs;
  win::DialogTemplate t{"Print Settings", 20, 20, 104, 186, {}};
  t.controls.push_back({-1, ControlKind::GroupBox, " Area to Print: ", 4, 2, 96, 36, 0});
  // WS_GROUP on Whole Window starts the area group. Client Area belongs to it until the next
  // WS_GROUP, which is on Best-Fit.
  t.controls.push_back({kWholeWindow, ControlKind::RadioButton, "Whole Window", 10, 13, 86, 10,
                        kTab | kGroup});
  t.controls.push_back({kClientArea, ControlKind::RadioButton, "Client Area", 10, 25, 86, 10, kTab});
  t.controls.push_back({-1, ControlKind::GroupBox, " Type of Print:", 4, 40, 96, 60, 0});
  // The group boxes carry no WS_GROUP, so the boundaries come only from the buttons. Best-Fit
  // starts the four print-type buttons, 442 to 445.
  t.controls.push_back({kBestFit, ControlKind::RadioButton, "Best-Fit  Screen-Print", 10, 51, 88,
                        10, kTab | kGroup});
  t.controls.push_back(
      {kFullPage, ControlKind::RadioButton, "Full-Page Screen-Print", 10, 63, 88, 10, kTab});
  t.controls.push_back(
      {kMultiple, ControlKind::RadioButton, "1X-2X-3X  Screen-Print", 10, 75, 88, 10, kTab});
  t.controls.push_back({kDirect, ControlKind::RadioButton, "Direct GDI Print", 10, 87, 88, 10, kTab});
  t.controls.push_back({-1, ControlKind::GroupBox, " Output Color Format: ", 4, 102, 96, 36, 0});
  // Starts the colour group of ids 455 and 456.
  t.controls.push_back(
      {kColor, ControlKind::RadioButton, "Print in Color", 10, 113, 88, 10, kTab | kGroup});
  t.controls.push_back(
      {kBlackAndWhite, ControlKind::RadioButton, "Convert for Blk+Wht", 10, 125, 88, 10, kTab});
  // WS_GROUP on OK ends the colour group, so arrow keys in that group stop at Black and White.
  t.controls.push_back({1, ControlKind::DefPushButton, "OK", 8, 146, 88, 14, kTab | kGroup});
  t.controls.push_back({2, ControlKind::PushButton, "Cancel", 8, 166, 88, 14, kTab});
  return t;
}

win::DialogTemplate PrintingDialogTemplate() {
  using win::ControlKind;
  using namespace print_dialogs;
  // The three texts below are only initial values. The lines have ids so that the printing code
  // can replace their text while a job runs.
  win::DialogTemplate t{"VORTELIN -- Preparing for Print...", 40, 40, 160, 84, {}};
  t.controls.push_back({kTitleLine, ControlKind::StaticCenter, "Printing", 4, 6, 152, 10, 0});
  t.controls.push_back({kPrinterLine, ControlKind::StaticCenter, "on Printer", 4, 20, 152, 10, 0});
  t.controls.push_back({kProgressLine, ControlKind::StaticCenter, "Spooling...", 4, 34, 152, 10, 0});
  // Cancel has id 2, IDCANCEL, and is also the default button, so Enter cancels the job too.
  t.controls.push_back({2, ControlKind::DefPushButton, "Cancel", 56, 58, 48, 16, kTab | kGroup});
  return t;
}
