// The pie data editor run modally against a scripted user: what it shows, what OK stores (sizes
// read like atof, titles cut to their slots, the slice count kept within the arrays), that
// Cancel stores nothing, and the Pie menu command that opens it.

#include "data_entry/pie_data_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/dialog.h"
#include "platform/headless/headless_backend.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/pie_data_editor_dialog.h"
#include "shell/command_dispatch.h"
#include "shell/dialog_procedures.h"

namespace {

using namespace pie_data_dialog;
using win::headless::Script;

class PieDataEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    win::ClearResources();
    backend_ = &win::UseHeadlessBackend();
    win::RegisterDialogResource(kPieDataDialogName, PieDataDialogTemplate());
    ResetDataSets(doc_);
    doc_.sliceCount = 3;
    StoreText(doc_.mainTitle, "Sales");
    for (int k = 1; k <= kRows; ++k) {
      doc_.chartValues[k] = k + 0.5;
      StoreText(doc_.itemTitles[k], "Title " + std::to_string(k));
    }
  }
  void TearDown() override {
    EXPECT_EQ(win::LiveWindowCount(), 0);
    win::ShutdownBackend();
  }

  Script& script() { return backend_->script(); }

  // Runs the editor modally over doc_; the scripted user acts meanwhile. Returns EndDialog's value.
  int Run() {
    return win::DialogBox("Aboutbox9", win::HWND{},
                          [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                            dialog_ = h;
                            return PieDataDialogProc(doc_, h, m, w, l);
                          });
  }
  // Types into the boxes, then presses `button`.
  int RunTyping(const std::vector<std::pair<int, std::string>>& typed, int button = win::IDOK) {
    for (const auto& [id, text] : typed) script().SetText(id, text);
    script().PressButton(button);
    return Run();
  }

  [[nodiscard]] std::string Field(int id) const { return win::GetDlgItemText(dialog_, id); }

  win::headless::HeadlessBackend* backend_ = nullptr;
  GraphDocument doc_;
  win::HWND dialog_;
};

TEST_F(PieDataEditorTest, OpensWithEverySliceAndHidesTitlesPastTheCount) {
  doc_.chartValues[10] = 1e300;  // "%lf" spells out all 301 digits
  script().Do([this] {
    EXPECT_EQ(win::GetWindowText(dialog_), "Enter/Edit Pie Data");
    EXPECT_EQ(Field(kMainTitle), "Sales");
    EXPECT_EQ(Field(kSliceCount), "3");
    EXPECT_EQ(Field(NumberId(1)), "1  ");
    EXPECT_EQ(Field(NumberId(10)), "10 ");
    EXPECT_EQ(Field(SizeId(1)), "1.500000");
    EXPECT_EQ(Field(SizeId(9)), "9.500000");
    EXPECT_EQ(Field(SizeId(10)).size(), 301u + 7u);
    for (int k = 1; k <= kRows; ++k)
      EXPECT_EQ(Field(TitleId(k)), k <= 3 ? "Title " + std::to_string(k) : "") << k;
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kMainTitle));
    // The dialog being activated again puts the focus back on the main title.
    win::SetFocus(win::GetDlgItem(dialog_, SizeId(4)));
    win::SendMessage(dialog_, win::WM_SETFOCUS, 0, 0);
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kMainTitle));
  });
  script().PressButton(win::IDOK);
  EXPECT_EQ(Run(), 1);

  // OK without typing stores the boxes as shown: the hidden titles are emptied.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(doc_.chartValues[k], k + 0.5) << k;
  EXPECT_EQ(doc_.chartValues[10], 1e300);
  for (int k = 1; k <= kRows; ++k)
    EXPECT_EQ(TextOf(doc_.itemTitles[k]), k <= 3 ? "Title " + std::to_string(k) : "") << k;
  EXPECT_EQ(TextOf(doc_.mainTitle), "Sales");
  EXPECT_EQ(doc_.sliceCount, 3);
}

TEST_F(PieDataEditorTest, OkReadsSizesLikeAtofAndCutsTitlesToTheirFields) {
  const std::string longTitle = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh";  // 34 characters
  const std::string longMain(60, 'm');
  EXPECT_EQ(RunTyping({{SizeId(1), "abc"},
                       {SizeId(2), "  12.5kg"},
                       {SizeId(3), "-3"},
                       {SizeId(4), "1e3"},
                       {SizeId(5), ""},
                       {TitleId(1), ""},
                       {TitleId(2), longTitle},
                       {TitleId(10), "Tenth"},
                       {kMainTitle, longMain}}),
            1);
  const double sizes[] = {0.0, 12.5, -3.0, 1000.0, 0.0, 6.5};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(doc_.chartValues[k], sizes[k - 1]) << k;
  EXPECT_EQ(TextOf(doc_.itemTitles[1]), "");
  EXPECT_EQ(TextOf(doc_.itemTitles[2]), longTitle.substr(0, kTitleSlotSize - 1));
  EXPECT_EQ(TextOf(doc_.itemTitles[10]), "Tenth");
  EXPECT_EQ(TextOf(doc_.mainTitle), longMain.substr(0, 49));
  // Nothing past the ten slices is touched.
  EXPECT_EQ(doc_.chartValues[11], 0.0);
  EXPECT_EQ(TextOf(doc_.itemTitles[11]), "");
}

TEST_F(PieDataEditorTest, SliceCountIsStoredWithinZeroToTen) {
  const std::pair<const char*, int> cases[] = {
      {"7", 7}, {" 10", 10}, {"12", 10}, {"70000", 10},  {"99999999999999999999", 10},
      {"0", 0}, {"-4", 0},   {"x", 0},   {"5 slices", 5}};
  for (auto [typed, stored] : cases) {
    doc_.sliceCount = 3;
    RunTyping({{kSliceCount, typed}});
    EXPECT_EQ(doc_.sliceCount, stored) << typed;
    EXPECT_TRUE(DataSetCountsValid(doc_)) << typed;
  }
}

TEST_F(PieDataEditorTest, CancelStoresNothing) {
  const GraphDocument before = doc_;
  EXPECT_EQ(
      RunTyping(
          {{SizeId(1), "99"}, {TitleId(2), "Changed"}, {kMainTitle, "Other"}, {kSliceCount, "8"}},
          win::IDCANCEL),
      0);
  EXPECT_EQ(doc_.chartValues, before.chartValues);
  EXPECT_EQ(doc_.itemTitles, before.itemTitles);
  EXPECT_EQ(doc_.mainTitle, before.mainTitle);
  EXPECT_EQ(doc_.sliceCount, 3);

  // The hidden titles survive a cancelled editor and show again with a larger count.
  doc_.sliceCount = 5;
  script().Do([this] { EXPECT_EQ(Field(TitleId(5)), "Title 5"); });
  script().PressButton(win::IDCANCEL);
  Run();
}

TEST_F(PieDataEditorTest, PieMenuCommandRunsTheEditorOverTheDocument) {
  win::HWND main = win::HWND{};
  WorkingState working;
  const DialogProcedures procs = MakeDialogProcedures(doc_, working);
  script().SetText(SizeId(2), "42", "Enter/Edit Pie Data");
  script().PressButton(win::IDOK, "Enter/Edit Pie Data");
  CommandDispatch(CommandTarget{doc_, main, procs, working}, cmd::kPieData, win::HWND{}, 0);
  EXPECT_EQ(doc_.chartValues[2], 42.0);
  EXPECT_EQ(doc_.displayState, cmd::kPieData);
  EXPECT_EQ(backend_->StepsLeft(), 0u);
}

}  // namespace
