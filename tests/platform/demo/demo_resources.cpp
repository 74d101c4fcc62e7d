/*
 * Registers the demonstration's named resources: the main menu bar with nested popups, the
 * editor's one-popup menu, the modal dialog and the progress dialog. Run calls this before
 * creating the main window, because WM_CREATE loads both menus and the commands load the dialogs.
 * Names are registered in upper case and loaded in mixed case, such as "DemoDialog", so lookups
 * match regardless of case.
 */
#include "demo_program.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/resources.h"

namespace demo {

using win::ControlKind;
using win::MenuCommand;
using win::MenuPopup;
using win::MenuSeparator;

void RegisterResources() {
  // Ids come from the Command enum. Grid starts checked to match State::grid, and Unavailable is
  // grayed, so choosing it leaves the program unchanged, as the headless test expects.
  win::RegisterMenuResource(
      "DEMO", win::MenuTemplate{{
                  MenuPopup("&Show", {MenuCommand("&Dialog...", kDialog),
                                      MenuCommand("&Progress...", kProgress), MenuSeparator(),
                                      MenuPopup("&Message boxes",
                                                {MenuCommand("&Note", kNote),
                                                 MenuCommand("&Question", kQuestion),
                                                 MenuCommand("&Yes/No/Cancel", kYesNoCancel),
                                                 MenuCommand("&Stop", kStop)}),
                                      MenuCommand("&Editor\tF2", kEditor), MenuSeparator(),
                                      MenuCommand("E&xit", kExit)}),
                  MenuPopup("&Options",
                            {MenuPopup("&Drawing", {MenuCommand("&Grid", kGrid, {.checked = true}),
                                                    MenuCommand("&Bands", kBands)}),
                             MenuCommand("&Unavailable", kGrayed, {.grayed = true})}),
                  MenuPopup("&Help", {MenuCommand("&Help Index\tF1", kHelp)}),
              }});
  // Uses the literal ids 2005 and 2006 that Command and WM_INITMENUPOPUP match. Undo is enabled or
  // grayed each time this popup opens.
  win::RegisterMenuResource(
      "DEMOEDIT", win::MenuTemplate{{MenuPopup(" &Edit ", {MenuCommand(" &Undo\tAlt+BkSp", 2006),
                                                           MenuCommand(" E&xit Editor", 2005)})}});
  // Position and size are in template units of two pixels each, as the dialog tests show, so this
  // dialog's client area is 440x280.
  win::DialogTemplate dialog;
  dialog.caption = "Demonstration Dialog";
  dialog.x = 20;
  dialog.y = 20;
  dialog.cx = 220;
  dialog.cy = 140;
  // Each row gives the id, kind, text, x, y, width, height and an optional style. The radio ids
  // kSmall..kLarge are consecutive because the procedure tests that range, and WS_GROUP on Small
  // starts their group.
  dialog.controls = {
      {100, ControlKind::Static, "&Name:", 6, 8, 30, 8},
      {kName, ControlKind::Edit, "", 40, 6, 100, 12, win::WS_TABSTOP},
      {101, ControlKind::GroupBox, "Size", 6, 24, 80, 50},
      {kSmall, ControlKind::RadioButton, "&Small", 12, 34, 60, 10, win::WS_GROUP},
      {kMedium, ControlKind::RadioButton, "&Medium", 12, 46, 60, 10},
      {kLarge, ControlKind::RadioButton, "&Large", 12, 58, 60, 10},
      {kBold, ControlKind::CheckBox, "&Bold", 96, 24, 40, 10},
      {kList, ControlKind::ListBox, "", 96, 38, 70, 50},
      {kSwatch, ControlKind::UserPaint, "", 176, 6, 36, 36},
      {kStatus, ControlKind::StaticCenter, "Choose and press OK", 6, 96, 208, 10},
      {win::IDOK, ControlKind::DefPushButton, "OK", 110, 118, 46, 14},
      {win::IDCANCEL, ControlKind::PushButton, "Cancel", 164, 118, 46, 14},
  };
  win::RegisterDialogResource("DEMODIALOG", dialog);
  win::DialogTemplate progress;
  progress.caption = "Working";
  progress.x = 40;
  progress.y = 60;
  progress.cx = 140;
  progress.cy = 50;
  // Its only button is Cancel, and the progress procedure treats any command from it as cancel.
  progress.controls = {
      {kStatus, ControlKind::StaticCenter, "Starting...", 6, 8, 128, 10},
      {win::IDCANCEL, ControlKind::DefPushButton, "Cancel", 47, 28, 46, 14},
  };
  win::RegisterDialogResource("DEMOPROGRESS", progress);
}

}  // namespace demo
