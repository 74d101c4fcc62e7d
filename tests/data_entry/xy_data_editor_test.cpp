/*
 * Drives the XY data editor on the headless backend by calling its dialog procedure directly, so
 * each typed text and button press takes effect at once and can be checked in between. Each
 * fixture builds a fresh document cleared by ResetDataSets. Open creates the dialog and Close
 * destroys it, and the destructor also calls Close. The tests cover what the first page shows,
 * what OK and paging store, how the point count is kept in range, beeps at the ends of paging, and
 * rows past the point set's capacity. One test runs the editor modally through its menu commands
 * with a scripted user.
 */
#include "data_entry/xy_data_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_graphs/symbol_text.h"
#include "platform/dialog.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/resource_registry.h"
#include "resources/xy_data_editor_dialog.h"
#include "shell/command_dispatch.h"
#include "shell/dialog_procedures.h"

namespace {

using namespace xy_data_dialog;

class XYDataEditorTest : public testing::Test {
 protected:
  XYDataEditorTest() {
    backend_ = &win::UseHeadlessBackend();
    RegisterProgramResources();
    doc_ = std::make_unique<GraphDocument>();
    ResetDataSets(*doc_);
  }
  ~XYDataEditorTest() override {
    // Close runs before ShutdownBackend so the dialog is destroyed while the backend is still up.
    Close();
    win::ShutdownBackend();
  }

  GraphDocument& doc() { return *doc_; }

  void Open() {
    dialog_ = win::CreateDialog(kXYDataDialogName, win::HWND{},
                                [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                                  return XYDataDialogProc(*doc_, page_, h, m, w, l);
                                });
    ASSERT_TRUE(dialog_);
  }
  void Close() {
    // The IsWindow check and the reset to an empty handle let Close run twice, once in a test and
    // again in the destructor.
    if (dialog_ && win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    dialog_ = win::HWND{};
  }
  // Sends BN_CLICKED with the button's handle in lParam, the form a click takes. It returns the
  // procedure's BOOL, which is 1 for both OK and Cancel.
  win::BOOL Press(int id) {
    return XYDataDialogProc(*doc_, page_, dialog_, win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                            win::HwndToLParam(win::GetDlgItem(dialog_, id)));
  }
  void PressTimes(int id, int times) {
    for (int k = 0; k < times; ++k) Press(id);
  }
  [[nodiscard]] std::string Field(int id) const { return win::GetDlgItemText(dialog_, id); }
  void Type(int id, const std::string& text) { win::SetDlgItemText(dialog_, id, text); }
  [[nodiscard]] std::size_t Beeps() const { return backend_->Beeps().size(); }
  [[nodiscard]] int FocusedId() const { return win::GetDlgCtrlID(win::GetFocus()); }

  std::unique_ptr<GraphDocument> doc_;  // on the heap: the document is large
  DataEditorPage page_;
  win::headless::HeadlessBackend* backend_ = nullptr;
  win::HWND dialog_;
};

TEST_F(XYDataEditorTest, OpensOnTheFirstPageWithTitlesAndCount) {
  doc().xValues[1] = 1.5;
  doc().yValues[1] = -2;
  doc().pointSymbols[1] = '*';
  doc().pointSymbols[2] = 30;
  doc().pointSymbols[3] = -42;
  doc().pointSymbols[4] = 200;
  doc().xValues[10] = 1e6;
  doc().xValues[11] = 99;  // not on the first page
  doc().pointCount = 37;
  StoreText(doc().mainTitle, "Growth");
  StoreText(doc().horizontalTitle, "Years");
  StoreText(doc().verticalTitle, "Tons");
  page_.row = 7;
  page_.column = 3;
  // These stale values show that opening the dialog always restarts at row 1, column 1, point 1.
  page_.first = 500;
  Open();

  EXPECT_EQ(win::GetWindowText(dialog_), "Enter/Edit Data");
  EXPECT_EQ(page_.row, 1);
  EXPECT_EQ(page_.column, 1);
  EXPECT_EQ(page_.first, 1);
  EXPECT_EQ(FocusedId(), kMainTitle);
  EXPECT_EQ(Field(kMainTitle), "Growth");
  EXPECT_EQ(Field(kHorizontalTitle), "Years");
  EXPECT_EQ(Field(kVerticalTitle), "Tons");
  EXPECT_EQ(Field(kPointCount), "37");

  EXPECT_EQ(Field(PointNumber(1)), "1  ");
  EXPECT_EQ(Field(PointNumber(10)), "10 ");
  EXPECT_EQ(Field(XBox(1)), "1.500000");
  EXPECT_EQ(Field(YBox(1)), "-2.000000");
  EXPECT_EQ(Field(XBox(10)), "1000000.000000");
  EXPECT_EQ(Field(XBox(5)), "0.000000");  // cleared data
  // Codes 30 and 200 are shown as a backslash and two hex digits. -42 is shown as the single byte
  // 0xD6 (256 - 42 = 214), and 0 is shown as an empty box.
  const char* symbols[] = {"*", "\\1E", "\xD6", "\\C8", ""};
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Field(SymbolBox(row)), symbols[row - 1]) << row;
}

TEST_F(XYDataEditorTest, ShownSymbolsReadBackAsTheSameCode) {
  // The cases include 0, control codes, 127 and negatives, so every display form must parse back
  // to the same code.
  for (const int code : {0, 1, 30, 31, 32, 42, 126, 127, 200, 255, -1, -42, -128}) {
    const auto c = static_cast<std::int16_t>(code);
    EXPECT_EQ(ParseSymbolText(SymbolBoxText(c)), c) << code;
  }
}

// What OK takes from each box: atof for values, the symbol rule, atol for the count (kept within
// the point set), and the titles cut to what the dialog reads.
TEST_F(XYDataEditorTest, OkStoresThePageTitlesAndCount) {
  struct Row {
    const char* x;
    const char* y;
    const char* symbol;
    double storedX;
    double storedY;
    std::int16_t storedSymbol;
  };
  // "3e2xyz" gives 300 because atof stops at the first bad character. "ab" stores 97, the code of
  // its first character. "\xD6" stores -42 because the byte is read as signed.
  const Row rows[] = {
      {"2.5", "-7", "\\1E", 2.5, -7, 30},
      {"abc", "3e2xyz", "ab", 0, 300, 97},
      {"", " 4", "\xD6", 0, 4, -42},
      {"1.23456789012345678901234567890", "0", "", 1.234567890123456789012345678, 0, 0},
  };
  Open();
  for (int r = 0; r < 4; ++r) {
    Type(XBox(r + 1), rows[r].x);
    Type(YBox(r + 1), rows[r].y);
    Type(SymbolBox(r + 1), rows[r].symbol);
  }
  // The 60-character main title is kept as 49 characters, and the 35-character horizontal title as
  // 29.
  Type(kMainTitle, std::string(60, 'M'));
  Type(kHorizontalTitle, std::string(35, 'H'));
  Type(kVerticalTitle, "Tons");
  Type(kPointCount, "12xyz");
  EXPECT_EQ(Press(win::IDOK), 1);

  for (int r = 0; r < 4; ++r) {
    EXPECT_DOUBLE_EQ(doc().xValues[r + 1], rows[r].storedX) << r;
    EXPECT_DOUBLE_EQ(doc().yValues[r + 1], rows[r].storedY) << r;
    EXPECT_EQ(doc().pointSymbols[r + 1], rows[r].storedSymbol) << r;
  }
  EXPECT_EQ(TextOf(doc().mainTitle), std::string(49, 'M'));
  EXPECT_EQ(TextOf(doc().horizontalTitle), std::string(29, 'H'));
  EXPECT_EQ(TextOf(doc().verticalTitle), "Tons");
  EXPECT_EQ(doc().pointCount, 12);
}

TEST_F(XYDataEditorTest, PointCountStaysWithinThePointSet) {
  // The count is clamped to 1025 before it is narrowed to 16 bits, so 70000 is not stored as 70000
  // - 65536 = 4464, and 65586 is not stored as 50.
  const std::pair<const char*, int> cases[] = {
      {"250", 250},    {"0", 0},       {"none", 0},     {"-5", 0},
      {"1025", 1025},  {"1026", 1025}, {"70000", 1025},  // not the 16-bit remainder 4464
      {"65586", 1025},                                   // nor 50
  };
  for (const auto& [typed, stored] : cases) {
    Open();
    Type(kPointCount, typed);
    Press(win::IDOK);
    EXPECT_EQ(doc().pointCount, stored) << typed;
    Close();
  }
}

TEST_F(XYDataEditorTest, PagingStoresThePageItLeaves) {
  Open();
  Type(XBox(1), "11");
  // Pg Dn stores page 1 before loading page 11, so the 11 typed in row 1 reaches xValues[1].
  Press(kPageDown);
  EXPECT_EQ(doc().xValues[1], 11);
  EXPECT_EQ(page_.first, 11);
  EXPECT_EQ(Field(PointNumber(1)), "11 ");
  EXPECT_EQ(Field(XBox(1)), "0.000000");
  EXPECT_EQ(FocusedId(), XBox(1));

  // Moving the row within the page stores nothing.
  Type(XBox(3), "13");
  // Nine Downs move the row from 1 to 10 without storing, so the 13 typed for point 13 is not in
  // the document yet.
  PressTimes(kDown, 9);
  EXPECT_EQ(page_.row, 10);
  EXPECT_EQ(FocusedId(), XBox(10));
  EXPECT_EQ(doc().xValues[13], 0);
  // Down on the last row scrolls by one point, storing the page first.
  Press(kDown);
  EXPECT_EQ(doc().xValues[13], 13);
  EXPECT_EQ(page_.first, 12);
  EXPECT_EQ(page_.row, 10);
  EXPECT_EQ(Field(PointNumber(10)), "21 ");
  EXPECT_EQ(Field(XBox(2)), "13.000000");

  // Up on row 1 scrolls back by one; Pg Up goes back ten but not before point 1.
  PressTimes(kUp, 9);
  EXPECT_EQ(page_.row, 1);
  Press(kUp);
  EXPECT_EQ(page_.first, 11);
  Press(kPageUp);
  EXPECT_EQ(page_.first, 1);
  EXPECT_EQ(Field(XBox(1)), "11.000000");
  // Pg Dn to 11, Pg Dn to 21, Down to row 2, then Pg Up back to 11 with the row reset to 1. None
  // of these reach an end, so the beep count stays 0.
  Press(kPageDown);
  Press(kPageDown);
  Press(kDown);
  Press(kPageUp);
  EXPECT_EQ(page_.first, 11);
  EXPECT_EQ(page_.row, 1);
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(XYDataEditorTest, CancelKeepsOnlyPagesStoredByPaging) {
  doc().pointCount = 100;
  Open();
  Type(XBox(1), "5");
  Press(kPageDown);
  Type(XBox(1), "6");
  Type(kPointCount, "20");
  Type(kMainTitle, "New");
  EXPECT_EQ(Press(win::IDCANCEL), 1);
  EXPECT_EQ(doc().xValues[1], 5);
  EXPECT_EQ(doc().xValues[11], 0);
  EXPECT_EQ(doc().pointCount, 100);
  EXPECT_EQ(TextOf(doc().mainTitle), "");
}

TEST_F(XYDataEditorTest, BeepsAtTheEndsOfThePaging) {
  Open();
  // Up on row 1 of the first page and Pg Up on the first page each beep once, and the focus stays
  // on XBox(1).
  Press(kUp);
  Press(kPageUp);
  EXPECT_EQ(Beeps(), 2u);
  EXPECT_EQ(FocusedId(), XBox(1));

  // 102 presses move the first point by 10 each time: 1 + 10 * 102 = 1021. One more Pg Dn is
  // refused with a beep, while Down can still scroll one point at a time.
  PressTimes(kPageDown, 102);  // 1, 11, .., 1021
  EXPECT_EQ(page_.first, 1021);
  EXPECT_EQ(Beeps(), 2u);
  Press(kPageDown);
  EXPECT_EQ(Beeps(), 3u);

  PressTimes(kDown, 9);
  // With the row already at 10, each Down scrolls by one point: 1021 to 1022, then 1023, so row 10
  // shows 1032.
  PressTimes(kDown, 2);  // 1022, 1023
  EXPECT_EQ(page_.first, 1023);
  EXPECT_EQ(Field(PointNumber(10)), "1032");
  Press(kDown);
  EXPECT_EQ(Beeps(), 4u);
  EXPECT_EQ(page_.first, 1023);
}

// The last pages name points past the point set's capacity: those rows are shown empty and
// disabled and store nothing, whatever is put in them.
TEST_F(XYDataEditorTest, RowsPastTheCapacityStoreNothing) {
  // These are sentinels. yValues[0..6], all of chartValues, and variableX/variableY must be
  // unchanged after OK, even though rows for points past 1025 are typed into.
  for (int i = 0; i <= 6; ++i) doc().yValues[i] = 7;
  doc().chartValues.fill(8);
  Open();
  PressTimes(kPageDown, 102);
  PressTimes(kDown, 11);
  ASSERT_EQ(page_.first, 1023);
  for (int row = 1; row <= kRows; ++row) {
    // With the first point at 1023, rows 1 to 3 are points 1023, 1024 and 1025. Rows 4 to 10 name
    // points beyond the capacity.
    const bool exists = row <= 3;  // points 1023..1025
    EXPECT_EQ(win::IsWindowEnabled(win::GetDlgItem(dialog_, XBox(row))), exists) << row;
    if (!exists) {
      EXPECT_EQ(Field(XBox(row)), "") << row;
    }
    Type(XBox(row), "1");
    Type(YBox(row), "2");
    // "\FF" parses to code 255, which is stored only for point 1025, in row 3.
    Type(SymbolBox(row), "\\FF");
  }
  Press(win::IDOK);
  EXPECT_EQ(doc().xValues[1025], 1);
  EXPECT_EQ(doc().yValues[1025], 2);
  EXPECT_EQ(doc().pointSymbols[1025], 255);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(doc().yValues[i], 7) << i;
  for (double v : doc().chartValues) EXPECT_EQ(v, 8);
  EXPECT_EQ(doc().variableX, 0.0);  // the fields after the point arrays
  EXPECT_EQ(doc().variableY, 0.0);

  // Paging back brings the rows back.
  Open();
  // At first point 1021, row 6 is point 1026, so it is disabled. Pg Up to 1011 makes it point 1016
  // and enables it again.
  PressTimes(kPageDown, 102);
  EXPECT_FALSE(win::IsWindowEnabled(win::GetDlgItem(dialog_, XBox(6))));
  Press(kPageUp);
  EXPECT_TRUE(win::IsWindowEnabled(win::GetDlgItem(dialog_, XBox(6))));
  EXPECT_EQ(Field(XBox(5)), "0.000000");
}

// The editor through its menu command, run modally as the program runs it.
TEST_F(XYDataEditorTest, RunsFromItsCommandsAndLeavesNoWindow) {
  WorkingState working;
  const DialogProcedures procs = MakeDialogProcedures(doc(), working);
  const int before = win::LiveWindowCount();
  // The script finds the dialog by its title. Pg Dn stores 3.5 into point 1, and on page 11 row 2
  // is point 12, which takes the command number. Each modal run must close its dialog, so the live
  // window count returns to its starting value.
  for (const int command : {cmd::kXYData, cmd::kAreaData, cmd::kPolarData, cmd::kLogData}) {
    backend_->script()
        .SetText(XBox(1), "3.5", "Enter/Edit Data")
        .PressButton(kPageDown)
        .SetText(XBox(2), std::to_string(command))
        .PressButton(win::IDOK);
    CommandDispatch({doc(), win::HWND{}, procs, working}, command, win::HWND{}, 0);
    EXPECT_EQ(doc().displayState, command);
    EXPECT_EQ(doc().xValues[1], 3.5) << command;
    EXPECT_EQ(doc().xValues[12], command);
    EXPECT_EQ(backend_->StepsLeft(), 0u);
    EXPECT_EQ(win::LiveWindowCount(), before);
  }
}

}  // namespace
