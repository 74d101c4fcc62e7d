/*
 * Edits the point set a page at a time. XYDataDialogProc resets the shared DataEditorPage when the
 * dialog opens and loads page 1 with the titles and point count. The four navigation commands move
 * the focus row or turn the page through TurnPage, and OK runs Accept. The code keeps page.first
 * equal to the first point on screen, which StoreXYPage needs in order to write the rows to the
 * right points.
 */
#include "data_entry/xy_data_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data_graphs/symbol_text.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/xy_data_editor_dialog.h"

namespace {

using namespace xy_data_dialog;

constexpr std::size_t kTakenPerBox = 29;
constexpr std::size_t kTakenMainTitle = 49;
constexpr std::size_t kTakenAxisTitle = 29;
// The paging stops when the first point shown would reach this number.
constexpr int kPagingLimit = 1024;

// Measures with a first snprintf into no buffer, sizes the string one longer for the terminator
// the second call writes, then cuts that off: "%d" of 42 gives length 2, buffer 3, result "42". A
// failed format gives an empty string.
template <typename... Args>
std::string Printf(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(text.size() - 1);
  return text;
}

bool InPointSet(int point) {
  return point >= 1 && point <= kPointCapacity;
}

// The number of points as typed, brought within the point set so that no drawing reads past it.
std::int16_t ReadPointCount(const std::string& text) {
  // Text that is not a number, or a negative count, reads as 0.
  const long typed = std::atol(text.c_str());
  return static_cast<std::int16_t>(std::clamp<long>(typed, 0, kPointCapacity));
}

void FocusRow(const DataEditorPage& page, win::HWND dialog) {
  win::SetFocus(win::GetDlgItem(dialog, XBox(page.row)));
}

void FocusMainTitle(win::HWND dialog) {
  win::SetFocus(win::GetDlgItem(dialog, kMainTitle));
}

// Stores the page on screen, shows the page starting at `first` and puts the focus on `row`.
void TurnPage(GraphDocument& doc, DataEditorPage& page, win::HWND dialog, int first, int row) {
  // Stored while page.first still names these points; after the change, the rows on screen would
  // be written over the new page's points.
  StoreXYPage(doc, dialog, page.first);
  page.first = static_cast<std::int16_t>(first);
  LoadXYPage(doc, dialog, first);
  page.row = static_cast<std::int16_t>(row);
}

void Beep() {
  win::MessageBeep(0);
}

// On row 1 the page scrolls back one point with the focus kept on row 1, so first 5 becomes 4; at
// point 1 it only beeps.
void Up(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  if (page.row >= 2 && page.row <= kRows) {
    --page.row;
  } else if (page.row == 1 && page.first > 1) {
    TurnPage(doc, page, dialog, page.first - 1, 1);
  } else {
    Beep();
  }
}

// On the last row the page scrolls forward one point, keeping the focus there; with PageDown's
// same limit, no page can start past 1023.
void Down(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  if (page.row >= 1 && page.row <= kRows - 1) {
    ++page.row;
  } else if (page.row == kRows && page.first + 1 < kPagingLimit) {
    TurnPage(doc, page, dialog, page.first + 1, kRows);
  } else {
    Beep();
  }
}

// Back a whole page but not before point 1: with ten rows, first 4 becomes 1 and first 15 becomes
// 5.
void PageUp(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  if (page.first < 2) {
    Beep();
  } else {
    TurnPage(doc, page, dialog, std::max(page.first - kRows, 1), 1);
  }
}

// Rows past the capacity then show disabled and empty.
void PageDown(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  if (page.first + kRows < kPagingLimit) {
    TurnPage(doc, page, dialog, page.first + kRows, 1);
  } else {
    Beep();
  }
}

// Starts at point 1, row 1, whatever the page held before.
void Initialize(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  page.row = 1;
  page.column = 1;
  page.first = 1;
  LoadXYPage(doc, dialog, 1);
  win::SetDlgItemText(dialog, kMainTitle, TextOf(doc.mainTitle));
  win::SetDlgItemText(dialog, kVerticalTitle, TextOf(doc.verticalTitle));
  win::SetDlgItemText(dialog, kHorizontalTitle, TextOf(doc.horizontalTitle));
  win::SetDlgItemText(dialog, kPointCount, Printf("%d", doc.pointCount));
  win::SetWindowText(dialog, "Enter/Edit Data");
  FocusMainTitle(dialog);
}

// The page on screen goes back first; the typed point count does not limit which points are
// stored.
void Accept(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  StoreXYPage(doc, dialog, page.first);
  StoreText(doc.mainTitle, win::GetDlgItemText(dialog, kMainTitle, kTakenMainTitle));
  StoreText(doc.verticalTitle, win::GetDlgItemText(dialog, kVerticalTitle, kTakenAxisTitle));
  StoreText(doc.horizontalTitle, win::GetDlgItemText(dialog, kHorizontalTitle, kTakenAxisTitle));
  doc.pointCount = ReadPointCount(win::GetDlgItemText(dialog, kPointCount));
}

}  // namespace

std::string SymbolBoxText(std::int16_t code) {
  // Control codes and codes above 126 show as a backslash and hex, e.g. 7 as \07 and 200 as \C8.
  if ((code >= 1 && code <= 31) || code > 126) return Printf("%c%02X", '\\', code);
  if (code == 0) return {};
  return std::string(1, static_cast<char>(code & 0xFF));
}

void LoadXYPage(const GraphDocument& doc, win::HWND dialog, int first) {
  for (int row = 1; row <= kRows; ++row) {
    const int point = first + row - 1;
    win::SetDlgItemText(dialog, PointNumber(row), Printf("%-*d", 3, point));
    // Rows outside the point set are disabled and emptied, so no earlier page's text stays in
    // them.
    const bool exists = InPointSet(point);
    for (const int box : {XBox(row), YBox(row), SymbolBox(row)})
      win::EnableWindow(win::GetDlgItem(dialog, box), exists);
    if (!exists) {
      for (const int box : {XBox(row), YBox(row), SymbolBox(row)})
        win::SetDlgItemText(dialog, box, "");
      continue;
    }
    win::SetDlgItemText(dialog, XBox(row), Printf("%lf", doc.xValues[point]));
    win::SetDlgItemText(dialog, YBox(row), Printf("%lf", doc.yValues[point]));
    win::SetDlgItemText(dialog, SymbolBox(row), SymbolBoxText(doc.pointSymbols[point]));
  }
}

void StoreXYPage(GraphDocument& doc, win::HWND dialog, int first) {
  for (int row = 1; row <= kRows; ++row) {
    const int point = first + row - 1;
    if (!InPointSet(point)) continue;
    doc.xValues[point] = std::atof(win::GetDlgItemText(dialog, XBox(row), kTakenPerBox).c_str());
    doc.yValues[point] = std::atof(win::GetDlgItemText(dialog, YBox(row), kTakenPerBox).c_str());
    doc.pointSymbols[point] =
        ParseSymbolText(win::GetDlgItemText(dialog, SymbolBox(row), kTakenPerBox));
  }
}

win::BOOL XYDataDialogProc(GraphDocument& doc, DataEditorPage& page, win::HWND dialog,
                           win::UINT message, win::WPARAM wParam, win::LPARAM) {
  switch (message) {
    case win::WM_INITDIALOG:
      Initialize(doc, page, dialog);
      return 0;  // the focus is set
    case win::WM_SETFOCUS:
      FocusMainTitle(dialog);
      return 0;
    case win::WM_COMMAND:
      switch (win::LOWORD(wParam)) {
        case win::IDOK:
          Accept(doc, page, dialog);
          win::EndDialog(dialog, win::IDOK);
          return 1;
        case win::IDCANCEL:
          win::EndDialog(dialog, win::IDCANCEL);
          return 1;
        case kUp:
          Up(doc, page, dialog);
          break;
        case kDown:
          Down(doc, page, dialog);
          break;
        case kPageUp:
          PageUp(doc, page, dialog);
          break;
        case kPageDown:
          PageDown(doc, page, dialog);
          break;
        default:
          return 0;
      }
      // Each navigation command ends here, focusing the x box of the row its handler left in
      // page.row.
      FocusRow(page, dialog);
      return 0;
    default:
      return 0;
  }
}
