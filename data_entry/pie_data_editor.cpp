#include "data_entry/pie_data_editor.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/pie_data_editor_dialog.h"
#include "document/format_text.h"

namespace {

using namespace pie_data_dialog;

constexpr std::size_t kTitleCharactersRead = 29;
constexpr std::size_t kMainTitleCharactersRead = 49;

void FocusMainTitle(win::HWND dialog) {
  win::SetFocus(win::GetDlgItem(dialog, kMainTitle));
}

void Show(GraphDocument& doc, win::HWND dialog) {
  for (int k = 1; k <= kRows; ++k) {
    win::SetDlgItemText(dialog, NumberId(k), FormatText("%-*d", 3, k));
    win::SetDlgItemText(dialog, SizeId(k), FormatText("%lf", doc.chartValues[k]));
    // Titles past the slice count are hidden, not cleared: they come back with a larger count
    // unless OK stores the empty box over them.
    win::SetDlgItemText(dialog, TitleId(k), k <= doc.sliceCount ? TextOf(doc.itemTitles[k]) : "");
  }
  win::SetDlgItemText(dialog, kMainTitle, TextOf(doc.mainTitle));
  win::SetDlgItemText(dialog, kSliceCount, FormatText("%d", doc.sliceCount));
  win::SetWindowText(dialog, "Enter/Edit Pie Data");
  FocusMainTitle(dialog);
}

// The number of slices as typed, brought within 0..10: the pie graph and the slice prompts
// index the chart values and titles by it.
std::int16_t ReadSliceCount(const std::string& text) {
  const long typed = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<std::int16_t>(std::clamp<long>(typed, 0, kMaxSlices));
}

void Store(GraphDocument& doc, win::HWND dialog) {
  for (int k = 1; k <= kRows; ++k) {
    doc.chartValues[k] = std::atof(win::GetDlgItemText(dialog, SizeId(k)).c_str());
    // Every slot 1..10, also past the slice count; longer titles are cut to the slot.
    StoreText(doc.itemTitles[k], win::GetDlgItemText(dialog, TitleId(k), kTitleCharactersRead));
  }
  StoreText(doc.mainTitle, win::GetDlgItemText(dialog, kMainTitle, kMainTitleCharactersRead));
  doc.sliceCount = ReadSliceCount(win::GetDlgItemText(dialog, kSliceCount));
}

}  // namespace

win::BOOL PieDataDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                            win::WPARAM wParam, win::LPARAM) {
  switch (message) {
    case win::WM_INITDIALOG:
      Show(doc, dialog);
      return 0;  // the focus is set
    case win::WM_SETFOCUS:
      FocusMainTitle(dialog);
      return 0;
    case win::WM_COMMAND:
      switch (win::LOWORD(wParam)) {
        case win::IDOK:
          Store(doc, dialog);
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
