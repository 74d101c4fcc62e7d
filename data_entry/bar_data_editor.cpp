/*
 * Edits bar chart data in a dialog that shows one page of kRows samples at a time, each row with
 * up to kGroups value boxes, an item title and the sample number. BarDataDialogProc fills the
 * boxes on WM_INITDIALOG, pages through the samples with the four move buttons and stores
 * everything on OK. Paging and OK go through StoreBarPage, which writes the visible boxes back
 * into the document before LoadBarPage shows another page. The value of sample s in group g is
 * element groups * (s - 1) + g. DataEditorPage keeps the row and the first sample between
 * messages.
 */
#include "data_entry/bar_data_editor.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/bar_data_editor_dialog.h"
#include "document/format_text.h"

namespace {

using namespace bar_data_dialog;

constexpr std::size_t kBoxCharacters = 29;        // read from each value, title and count box
constexpr std::size_t kMainTitleCharacters = 49;  // read from the main title box
constexpr int kLastFirstSampleForDown = 29;       // Down moves the page while first + 1 < 30
constexpr int kLastFirstSampleForPageDown = 30;   // Pg Dn moves it while first + 10 < 31

void Show(win::HWND dialog, int id, std::string_view text) {
  win::SetDlgItemText(dialog, id, text);
}

// The chart value element of the first value in row 1 of a page; the rest follow in order,
// row by row and group by group.
int FirstElementOfPage(int groups, int first) {
  // For 3 groups and first sample 4 this gives 10, the element of sample 4 in group 1.
  return groups * (first - 1) + 1;
}

bool IsChartElement(int element) {
  return element >= 1 && element <= kChartCapacity;
}

// Samples past the last item title slot have no title: shown empty, never stored.
bool HasTitleSlot(int sample) {
  // Title slots are numbered from 1, and kItemTitleSlots itself is already past the last one.
  return sample >= 1 && sample < kItemTitleSlots;
}

// The counts typed are kept within what the bar graph and the value layout allow: 1..3 groups,
// and no more samples than 30 values hold. A corrected count is shown in its box.
void TakeCounts(GraphDocument& doc, win::HWND dialog, long typedGroups, long typedSamples) {
  // Text that is not a number reads as 0, which becomes 1 group. With 30 values, 3 groups allow at
  // most 10 samples, so a typed 12 becomes 10 and a negative count becomes 0.
  const long groups = std::clamp<long>(typedGroups, 1, kMaxBarGroups);
  const long samples = std::clamp<long>(typedSamples, 0, kChartCapacity / groups);
  doc.barGroupCount = static_cast<std::int16_t>(groups);
  doc.samplesPerGroup = static_cast<std::int16_t>(samples);
  // A count is written back only when it was changed, so valid text stays as typed.
  if (groups != typedGroups) Show(dialog, kGroupCount, FormatText("%d", doc.barGroupCount));
  if (samples != typedSamples)
    Show(dialog, kSamplesPerGroup, FormatText("%d", doc.samplesPerGroup));
}

// Moves the page to `first` after storing the one on screen.
void TurnPage(GraphDocument& doc, DataEditorPage& page, win::HWND dialog, int first) {
  // The store must come first: it reads the boxes at the old first sample. Done after the move, it
  // would write the screen into the new page's elements.
  StoreBarPage(doc, dialog, page.first);
  page.first = static_cast<std::int16_t>(first);
  LoadBarPage(doc, dialog, page.first);
}

void Page(GraphDocument& doc, DataEditorPage& page, win::HWND dialog, int button) {
  const int row = page.row;
  const int first = page.first;
  auto setRow = [&](int r) { page.row = static_cast<std::int16_t>(r); };
  switch (button) {
    case kUp:
      // A row outside 1..kRows falls through to the beep.
      if (row >= 2 && row <= kRows) {
        setRow(row - 1);
      } else if (row == 1 && first > 1) {
        TurnPage(doc, page, dialog, first - 1);
        setRow(1);
      } else {
        win::MessageBeep(0);
      }
      break;
    case kDown:
      if (row >= 1 && row < kRows) {
        setRow(row + 1);
      } else if (row == kRows && first < kLastFirstSampleForDown) {
        TurnPage(doc, page, dialog, first + 1);
        setRow(kRows);
      } else {
        win::MessageBeep(0);
      }
      break;
    case kPageUp:
      if (first < 2) {
        win::MessageBeep(0);
      } else {
        // Goes back a whole page but not before sample 1, so a first sample of kRows or less lands
        // on 1.
        TurnPage(doc, page, dialog, std::max(first - kRows, 1));
        setRow(1);
      }
      break;
    case kPageDown:
      if (first + kRows <= kLastFirstSampleForPageDown) {
        TurnPage(doc, page, dialog, first + kRows);
        setRow(1);
      } else {
        win::MessageBeep(0);
      }
      break;
    default:
      return;
  }
  // The focus goes to the first value box of the row now current.
  win::SetFocus(win::GetDlgItem(dialog, ValueId(page.row, 1)));
}

void Start(GraphDocument& doc, DataEditorPage& page, win::HWND dialog) {
  Show(dialog, kMainTitle, TextOf(doc.mainTitle));
  for (int g = 1; g <= kGroups; ++g)
    Show(dialog, kLegendTitle1 + g - 1, TextOf(doc.legendTitles[g]));
  Show(dialog, kGroupCount, FormatText("%d", doc.barGroupCount));
  Show(dialog, kSamplesPerGroup, FormatText("%d", doc.samplesPerGroup));
  win::SetWindowText(dialog, "Enter/Edit Bar Data");
  page.row = 1;
  page.column = 1;
  page.first = 1;
  LoadBarPage(doc, dialog, page.first);
  win::SetFocus(win::GetDlgItem(dialog, kMainTitle));
}

void Accept(GraphDocument& doc, const DataEditorPage& page, win::HWND dialog) {
  StoreText(doc.mainTitle, win::GetDlgItemText(dialog, kMainTitle, kMainTitleCharacters));
  for (int g = 1; g <= kGroups; ++g)
    StoreText(doc.legendTitles[g],
              win::GetDlgItemText(dialog, kLegendTitle1 + g - 1, kBoxCharacters));
  // The page is stored last, which also takes the typed group and sample counts.
  StoreBarPage(doc, dialog, page.first);
}

}  // namespace

void LoadBarPage(GraphDocument& doc, win::HWND dialog, std::int16_t first) {
  const int groups = doc.barGroupCount;
  // With a stored group count outside 1..3, the value boxes keep whatever text they had; only
  // titles and sample numbers are refreshed.
  if (groups >= 1 && groups <= kMaxBarGroups) {
    int element = FirstElementOfPage(groups, first);
    for (int row = 1; row <= kRows; ++row) {
      for (int g = 1; g <= kGroups; ++g) {
        // Boxes for groups beyond the count are blanked and use no element.
        if (g > groups) {
          Show(dialog, ValueId(row, g), "");
          continue;
        }
        Show(dialog, ValueId(row, g),
             IsChartElement(element) ? FormatText("%lf", doc.chartValues[element]) : "0.0");
        ++element;
      }
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    const int sample = first + row - 1;
    if (HasTitleSlot(sample)) {
      // Titles of samples past the sample count are cleared in the document itself as they are
      // shown, so when the count later grows those titles come back empty.
      if (doc.samplesPerGroup < sample) ClearText(doc.itemTitles[sample]);
      Show(dialog, ItemTitleId(row), TextOf(doc.itemTitles[sample]));
    } else {
      Show(dialog, ItemTitleId(row), "");
    }
    Show(dialog, SampleNumberId(row), FormatText("%-*d", 3, sample));
  }
}

void StoreBarPage(GraphDocument& doc, win::HWND dialog, std::int16_t first) {
  const long typedGroups =
      std::atol(win::GetDlgItemText(dialog, kGroupCount, kBoxCharacters).c_str());
  const long typedSamples =
      std::atol(win::GetDlgItemText(dialog, kSamplesPerGroup, kBoxCharacters).c_str());
  // The groups typed decide the layout of this very store; a count outside 1..3 stores no value.
  if (typedGroups >= 1 && typedGroups <= kMaxBarGroups) {
    // When the typed group count differs from the stored one, this very page is written under the
    // new layout.
    const int groups = static_cast<int>(typedGroups);
    int element = FirstElementOfPage(groups, first);
    for (int row = 1; row <= kRows; ++row) {
      for (int g = 1; g <= groups; ++g, ++element) {
        // Box text that is not a number stores 0.
        if (IsChartElement(element))
          doc.chartValues[element] =
              std::atof(win::GetDlgItemText(dialog, ValueId(row, g), kBoxCharacters).c_str());
      }
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    const int sample = first + row - 1;
    if (HasTitleSlot(sample))
      StoreText(doc.itemTitles[sample],
                win::GetDlgItemText(dialog, ItemTitleId(row), kBoxCharacters));
  }
  // Counts are taken last, so a page loaded next already uses the corrected group count.
  TakeCounts(doc, dialog, typedGroups, typedSamples);
}

win::BOOL BarDataDialogProc(GraphDocument& doc, DataEditorPage& page, win::HWND dialog,
                            win::UINT message, win::WPARAM wParam, win::LPARAM) {
  switch (message) {
    case win::WM_INITDIALOG:
      Start(doc, page, dialog);
      return 0;  // the focus is set
    case win::WM_SETFOCUS:
      // Focus given to the dialog is passed on to the main title box.
      win::SetFocus(win::GetDlgItem(dialog, kMainTitle));
      return 0;
    case win::WM_COMMAND:
      switch (const int id = win::LOWORD(wParam)) {
        case win::IDOK:
          Accept(doc, page, dialog);
          // OK ends the dialog with 1 after storing; Cancel ends it with 0 and stores nothing.
          win::EndDialog(dialog, 1);
          return 1;
        case win::IDCANCEL:
          win::EndDialog(dialog, 0);
          return 1;
        case kUp:
        case kDown:
        case kPageUp:
        case kPageDown:
          Page(doc, page, dialog, id);
          return 0;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
