/*
 * Runs the ranges dialog: it shows the document's six bounds as text and the scaling radio
 * buttons, and on OK parses each field back into the document. ShowBound and ReadBound both pass
 * their text through promptText, so this dialog overwrites whatever that buffer held.
 */
#include "shell/ranges_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/ranges_dialog.h"

namespace {

// Only the first 30 typed characters of each bound are read.
constexpr std::size_t kTakenCharacters = 30;

// Any autoScaling value but 1 shows as manual.
int CheckedScalingButton(const GraphDocument& doc) {
  return doc.autoScaling == 1 ? ranges_dialog::kAutoScaling : ranges_dialog::kManualScaling;
}

void ShowBound(GraphDocument& doc, win::HWND dialog, int id, double value) {
  // %lf prints six decimals, so 2.5 shows as 2.500000; snprintf cuts the text at the buffer size.
  std::snprintf(doc.promptText.data(), doc.promptText.size(), "%lf", value);
  win::SetDlgItemText(dialog, id, TextOf(doc.promptText));
}

double ReadBound(GraphDocument& doc, win::HWND dialog, int id) {
  const std::string typed = win::GetDlgItemText(dialog, id);
  StoreText(doc.promptText, std::string_view(typed).substr(0, kTakenCharacters));
  // Text with no leading number reads as 0.0.
  return std::atof(doc.promptText.data());
}

}  // namespace

win::BOOL RangesDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                           win::WPARAM wParam, win::LPARAM) {
  using namespace ranges_dialog;
  switch (message) {
    case win::WM_INITDIALOG:
      win::CheckRadioButton(dialog, kManualScaling, kAutoScaling, CheckedScalingButton(doc));
      ShowBound(doc, dialog, kXMin, doc.xMin);
      ShowBound(doc, dialog, kXMax, doc.xMax);
      ShowBound(doc, dialog, kYMin, doc.yMin);
      ShowBound(doc, dialog, kYMax, doc.yMax);
      ShowBound(doc, dialog, kZMin, doc.zMin);
      ShowBound(doc, dialog, kZMax, doc.zMax);
      // Focus is set here and 0 returned, so the dialog manager does not move it to its default
      // control.
      win::SetFocus(win::GetDlgItem(dialog, CheckedScalingButton(doc)));
      return 0;
    case win::WM_SETFOCUS:
      win::SetFocus(win::GetDlgItem(dialog, CheckedScalingButton(doc)));
      return 0;
    case win::WM_COMMAND:
      switch (const int id = win::LOWORD(wParam)) {
        case kManualScaling:
        case kAutoScaling:
          // Takes effect at once; Cancel does not undo it.
          win::CheckRadioButton(dialog, kManualScaling, kAutoScaling, id);
          doc.autoScaling = id == kAutoScaling ? 1 : 0;
          return 0;
        case win::IDOK:
          // Each bound is stored as read; a minimum and maximum are kept in whatever order they
          // were typed.
          doc.xMin = ReadBound(doc, dialog, kXMin);
          doc.yMin = ReadBound(doc, dialog, kYMin);
          doc.zMin = ReadBound(doc, dialog, kZMin);
          doc.xMax = ReadBound(doc, dialog, kXMax);
          doc.yMax = ReadBound(doc, dialog, kYMax);
          doc.zMax = ReadBound(doc, dialog, kZMax);
          win::EndDialog(dialog, 1);
          return 1;
        case win::IDCANCEL:
          win::EndDialog(dialog, 0);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
