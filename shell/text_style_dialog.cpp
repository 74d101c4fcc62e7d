/*
 * Runs the text style dialog, whose face, size and effect buttons write straight into the
 * document's current text style through SetTextStyleField as each is clicked. Initialize shows the
 * stored style and applies it to the pending text slot before any click. OK and Cancel only close
 * the dialog, so neither undoes an earlier change.
 */
#include "shell/text_style_dialog.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/text_style_dialog.h"
#include "text/annotation_style.h"

namespace {

using namespace text_style_dialog;

void Initialize(GraphDocument& doc, win::HWND dialog) {
  const TextStyle& style = doc.currentTextStyle;
  win::SetWindowText(dialog, " Text Style ");
  // faceIndex counts from 0 at kFirstFace and sizeIndex from 1 at kFirstSize, so size 1 checks
  // kFirstSize itself.
  win::CheckRadioButton(dialog, kFirstFace, kLastFace, kFirstFace + style.faceIndex);
  win::CheckRadioButton(dialog, kFirstSize, kLastSize, kFirstSize - 1 + style.sizeIndex);
  // Only a stored value of 1 checks a box; any other leaves it as the template set it.
  if (style.bold == 1) win::CheckDlgButton(dialog, kBold, 1);
  if (style.underline == 1) win::CheckDlgButton(dialog, kUnderline, 1);
  if (style.italic == 1) win::CheckDlgButton(dialog, kItalic, 1);
  ApplyCurrentStyleToPendingSlot(doc);
  win::SetFocus(win::GetDlgItem(dialog, kFirstFace + style.faceIndex));
}

// The check boxes are plain: the new state is the opposite of the shown mark.
void Toggle(GraphDocument& doc, win::HWND dialog, int id, TextStyleField field) {
  // A box shown checked stores 0 and an unchecked one stores 1.
  const int state = win::IsDlgButtonChecked(dialog, id) ? 0 : 1;
  win::CheckDlgButton(dialog, id, state);
  SetTextStyleField(doc, field, static_cast<std::int16_t>(state));
}

}  // namespace

win::BOOL TextStyleDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                              win::WPARAM wParam, win::LPARAM) {
  if (message == win::WM_INITDIALOG) {
    Initialize(doc, dialog);
    return 0;  // the focus is already on the checked face
  }
  if (message != win::WM_COMMAND) return 0;
  const int id = win::LOWORD(wParam);
  // Size ids map back by the inverse of Initialize's offset: kFirstSize + 2 stores size 3.
  if (id >= kFirstSize && id <= kLastSize) {
    win::CheckRadioButton(dialog, kFirstSize, kLastSize, id);
    SetTextStyleField(doc, TextStyleField::Size, static_cast<std::int16_t>(id - (kFirstSize - 1)));
    return 1;
  }
  if (id >= kFirstFace && id <= kLastFace) {
    win::CheckRadioButton(dialog, kFirstFace, kLastFace, id);
    // Face id kFirstFace + k stores faceIndex k.
    SetTextStyleField(doc, TextStyleField::Face, static_cast<std::int16_t>(id - kFirstFace));
    return 1;
  }
  switch (id) {
    case kItalic:
      Toggle(doc, dialog, id, TextStyleField::Italic);
      return 1;
    case kUnderline:
      Toggle(doc, dialog, id, TextStyleField::Underline);
      return 1;
    case kBold:
      Toggle(doc, dialog, id, TextStyleField::Bold);
      return 1;
    case win::IDOK:
    case win::IDCANCEL:
      // Every change has already taken effect; Cancel keeps it too.
      win::EndDialog(dialog, id);
      return 1;
    default:
      return 0;
  }
}
