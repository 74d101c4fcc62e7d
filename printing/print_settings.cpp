/*
 * Handles the print settings dialog by mapping three radio groups to the document's printArea,
 * printType and printMono. Within each group the button ids are consecutive, so each field is
 * stored as the offset of the clicked id from that group's base.
 */
#include "printing/print_settings.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/print_dialogs.h"

using namespace print_dialogs;

win::BOOL PrintSettingsDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                                  win::WPARAM wParam, win::LPARAM) {
  if (message == win::WM_INITDIALOG) {
    // printArea 1 checks kWholeWindow and 2 checks kClientArea.
    win::CheckRadioButton(dialog, kWholeWindow, kClientArea, kWholeWindow - 1 + doc.printArea);
    // The type button id is kClientArea + printType; for example, type 4 (direct) checks
    // kClientArea + 4, the upper end of kBestFit..kDirect.
    win::CheckRadioButton(dialog, kBestFit, kDirect, kClientArea + doc.printType);
    // printMono 0 checks kColor and 1 checks kBlackAndWhite.
    win::CheckRadioButton(dialog, kColor, kBlackAndWhite, kColor + doc.printMono);
    win::SetFocus(win::GetDlgItem(dialog, kWholeWindow - 1 + doc.printArea));
    // Returning 0 from WM_INITDIALOG keeps the system from moving the focus to the first control.
    return 0;  // the focus has been set
  }
  if (message != win::WM_COMMAND) return 0;
  const int id = win::LOWORD(wParam);
  if (id == win::IDOK || id == win::IDCANCEL) {
    win::EndDialog(dialog, 0);
    return 1;
  }
  if (id >= kWholeWindow && id <= kClientArea) {
    win::CheckRadioButton(dialog, kWholeWindow, kClientArea, id);
    // The inverse of the mapping in WM_INITDIALOG: clicking kClientArea stores 2.
    doc.printArea = static_cast<std::int16_t>(id - (kWholeWindow - 1));
  } else if (id >= kBestFit && id <= kDirect) {
    win::CheckRadioButton(dialog, kBestFit, kDirect, id);
    // For example, kClientArea + 4 stores 4 (direct).
    doc.printType = static_cast<std::int16_t>(id - kClientArea);
  } else if (id >= kColor && id <= kBlackAndWhite) {
    win::CheckRadioButton(dialog, kColor, kBlackAndWhite, id);
    doc.printMono = static_cast<std::int16_t>(id - kColor);
  }
  return 0;
}
