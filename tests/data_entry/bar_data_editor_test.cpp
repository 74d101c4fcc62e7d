// The bar data editor run modally against a scripted user: the page shown for each group
// layout, storing a page on paging and at OK, Cancel, the ends of the paging, the counts, and
// the rows that lie beyond the values and the title slots.

#include "data_entry/bar_data_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/gdi/objects.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/bar_data_editor_dialog.h"
#include "resources/command_ids.h"
#include "resources/resource_registry.h"
#include "shell/command_dispatch.h"
#include "shell/dialog_procedures.h"

namespace {

using namespace bar_data_dialog;
using win::headless::Script;

class BarDataEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    win::ClearResources();
    backend_ = &win::UseHeadlessBackend();
    win::RegisterDialogResource(kBarDataDialogName, BarDataDialogTemplate());
    objects_ = gdi::LiveObjectCount();
    contexts_ = gdi::LiveDeviceContextCount();
    // Element i holds i + 0.5, so every box shows which element it holds.
    for (int i = 0; i <= kChartCapacity; ++i) doc_.chartValues[i] = i + 0.5;
    doc_.barGroupCount = 2;
    doc_.samplesPerGroup = 15;
  }
  void TearDown() override {
    EXPECT_EQ(backend_->StepsLeft(), 0u) << "the dialog closed before the script ended";
    EXPECT_EQ(gdi::LiveObjectCount(), objects_);
    EXPECT_EQ(gdi::LiveDeviceContextCount(), contexts_);
    EXPECT_EQ(win::LiveWindowCount(), 0);
    win::ShutdownBackend();
  }

  Script& script() { return backend_->script(); }

  // Runs the editor modally until the script presses OK or Cancel; returns the dialog's result.
  int Run() {
    return win::DialogBox("Aboutbox4", win::HWND{},
                          [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                            return BarDataDialogProc(doc_, page_, h, m, w, l);
                          });
  }
  Script& Press(int button, int times = 1) {
    for (int k = 0; k < times; ++k) script().PressButton(button);
    return script();
  }

  static std::string Box(int id) { return win::GetDlgItemText(win::headless::ActiveDialog(), id); }
  static int FocusId() { return win::GetDlgCtrlID(win::GetFocus()); }

  GraphDocument doc_;
  DataEditorPage page_;
  win::headless::HeadlessBackend* backend_ = nullptr;

 private:
  int objects_ = 0;
  int contexts_ = 0;
};

// A sample number as its row shows it: left-aligned in three characters.
std::string SampleText(int sample) {
  std::string text = std::to_string(sample);
  text.resize(3, ' ');
  return text;
}

std::string Shown(int element) {
  return std::to_string(element + 0.5);  // "%lf" of the value element `element` holds
}

TEST_F(BarDataEditorTest, OpensWithTitlesCountsAndTheFirstPage) {
  StoreText(doc_.mainTitle, "Harvest");
  for (int g = 1; g <= 3; ++g) StoreText(doc_.legendTitles[g], "L" + std::to_string(g));
  for (int s = 1; s <= 10; ++s) StoreText(doc_.itemTitles[s], "T" + std::to_string(s));
  doc_.samplesPerGroup = 5;
  page_.row = 7;
  page_.first = 12;
  script().Do([this] {
    EXPECT_EQ(win::GetWindowText(win::headless::ActiveDialog()), "Enter/Edit Bar Data");
    EXPECT_EQ(Box(kMainTitle), "Harvest");
    EXPECT_EQ(Box(kLegendTitle1), "L1");
    EXPECT_EQ(Box(kLegendTitle1 + 2), "L3");
    EXPECT_EQ(Box(kGroupCount), "2");
    EXPECT_EQ(Box(kSamplesPerGroup), "5");
    EXPECT_EQ(FocusId(), kMainTitle);
    EXPECT_EQ(page_.row, 1);
    EXPECT_EQ(page_.first, 1);
    EXPECT_EQ(Box(SampleNumberId(1)), "1  ");
    EXPECT_EQ(Box(SampleNumberId(10)), "10 ");
    // Titles of samples beyond the five in use are emptied, in the box and in the document.
    EXPECT_EQ(Box(ItemTitleId(5)), "T5");
    EXPECT_EQ(Box(ItemTitleId(6)), "");
    EXPECT_EQ(TextOf(doc_.itemTitles[6]), "");
    EXPECT_EQ(TextOf(doc_.itemTitles[10]), "");
    EXPECT_EQ(TextOf(doc_.itemTitles[5]), "T5");
  });
  // The dialog taking the focus again hands it to the main title.
  script().Do([] {
    const win::HWND dialog = win::headless::ActiveDialog();
    win::SetFocus(win::GetDlgItem(dialog, ValueId(4, 2)));
    win::SendMessage(dialog, win::WM_SETFOCUS, 0, 0);
    EXPECT_EQ(FocusId(), kMainTitle);
  });
  script().PressButton(win::IDCANCEL);
  EXPECT_EQ(Run(), 0);
}

TEST_F(BarDataEditorTest, EachGroupLayoutShowsItsElements) {
  struct Cell {
    int row, group;
    std::string text;
  };
  struct Case {
    int groups;
    std::vector<int> pagingButtons;  // to reach the page
    int firstSample;
    std::vector<Cell> cells;
  };
  // clang-format off
  const Case cases[] = {
      {2, {}, 1, {{1, 1, Shown(1)}, {1, 2, Shown(2)}, {2, 1, Shown(3)}, {2, 2, Shown(4)},
                  {1, 3, ""}, {10, 3, ""}, {10, 2, Shown(20)}}},
      // Pg Dn to 11, then Up on row 1 to 10: row 1 holds the last three elements.
      {3, {kPageDown, kUp}, 10, {{1, 1, Shown(28)}, {1, 2, Shown(29)}, {1, 3, Shown(30)},
                                 {2, 1, "0.0"}, {10, 3, "0.0"}}},
      {1, {kPageDown, kPageDown}, 21, {{1, 1, Shown(21)}, {10, 1, Shown(30)}, {1, 2, ""},
                                       {5, 3, ""}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    doc_.barGroupCount = static_cast<std::int16_t>(c.groups);
    doc_.samplesPerGroup = static_cast<std::int16_t>(30 / c.groups);
    for (int button : c.pagingButtons) script().PressButton(button);
    script().Do([&] {
      EXPECT_EQ(page_.first, c.firstSample);
      EXPECT_EQ(Box(SampleNumberId(1)), SampleText(c.firstSample));
      for (const Cell& cell : c.cells)
        EXPECT_EQ(Box(ValueId(cell.row, cell.group)), cell.text)
            << "row " << cell.row << " group " << cell.group;
    });
    script().PressButton(win::IDCANCEL);
    Run();
  }
}

TEST_F(BarDataEditorTest, PagingStoresThePageAndShowsItAgain) {
  doc_.barGroupCount = 3;
  doc_.samplesPerGroup = 10;
  const auto before = doc_.chartValues;
  script().SetText(ValueId(1, 1), "7.25").SetText(ValueId(2, 3), "12abc");
  script().SetText(ValueId(10, 3), "-3e2").SetText(ItemTitleId(2), "A title of 29 characters....");
  Press(kPageDown).Do([this] {
    EXPECT_EQ(doc_.chartValues[1], 7.25);
    EXPECT_EQ(doc_.chartValues[6], 12.0);  // row 2, group 3
    EXPECT_EQ(doc_.chartValues[30], -300.0);
    EXPECT_EQ(TextOf(doc_.itemTitles[2]), "A title of 29 ch");  // cut to the slot
    EXPECT_EQ(page_.first, 11);
    EXPECT_EQ(Box(ValueId(1, 1)), "0.0");
  });
  Press(kPageUp).Do([this] {
    EXPECT_EQ(Box(ValueId(1, 1)), "7.250000");
    EXPECT_EQ(Box(ValueId(2, 3)), "12.000000");
    EXPECT_EQ(Box(ItemTitleId(2)), "A title of 29 ch");
  });
  script().PressButton(win::IDCANCEL);
  Run();
  EXPECT_EQ(doc_.chartValues[0], before[0]);
  for (int i = 2; i <= 29; ++i) {
    if (i == 6) continue;
    EXPECT_EQ(doc_.chartValues[i], before[i]) << i;
  }
}

TEST_F(BarDataEditorTest, ANewGroupCountDecidesTheLayoutOfTheStore) {
  doc_.barGroupCount = 3;
  doc_.samplesPerGroup = 10;
  const auto before = doc_.chartValues;
  for (int row = 1; row <= 10; ++row)
    for (int g = 1; g <= 3; ++g) script().SetText(ValueId(row, g), std::to_string(100 * g + row));
  script().SetText(kGroupCount, "1");
  Press(kDown, 9).Do([this] { EXPECT_EQ(page_.first, 1); });
  Press(kDown).Do([this] {
    EXPECT_EQ(doc_.barGroupCount, 1);
    EXPECT_EQ(page_.first, 2);
    EXPECT_EQ(page_.row, 10);
    EXPECT_EQ(FocusId(), ValueId(10, 1));
    // The page is laid out again under one group: row 1 is sample 2, element 2.
    EXPECT_EQ(Box(ValueId(1, 1)), "102.000000");
    EXPECT_EQ(Box(ValueId(1, 2)), "");
  });
  script().PressButton(win::IDCANCEL);
  Run();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(doc_.chartValues[i], 100 + i) << i;
  for (int i = 11; i <= 30; ++i) EXPECT_EQ(doc_.chartValues[i], before[i]) << i;
}

TEST_F(BarDataEditorTest, OkStoresTitlesAndThePageCancelOnlyDropsThePageOnScreen) {
  StoreText(doc_.mainTitle, "Old");
  const std::string longTitle(60, 'M');
  // OK: every title and the visible page.
  script().SetText(kMainTitle, longTitle).SetText(kLegendTitle1 + 1, "Second group legend");
  script().SetText(ValueId(3, 2), "4.5").SetText(kSamplesPerGroup, "12");
  script().PressButton(win::IDOK);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(TextOf(doc_.mainTitle), longTitle.substr(0, 49));
  EXPECT_EQ(TextOf(doc_.legendTitles[2]), "Second group leg");
  EXPECT_EQ(doc_.chartValues[6], 4.5);
  EXPECT_EQ(doc_.samplesPerGroup, 12);

  // Cancel after Pg Dn: the first page was stored by the paging, the second is dropped.
  script().SetText(ValueId(1, 1), "11").SetText(kMainTitle, "Dropped");
  Press(kPageDown).SetText(ValueId(1, 1), "22").PressButton(win::IDCANCEL);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(doc_.chartValues[1], 11.0);
  EXPECT_EQ(doc_.chartValues[21], 21.5);
  EXPECT_EQ(TextOf(doc_.mainTitle), longTitle.substr(0, 49));
}

TEST_F(BarDataEditorTest, PagingStopsAtItsEndsWithABeep) {
  struct Step {
    int button;
    int times;
    int firstSample, row;
    std::size_t beeps;
  };
  // One run: each step's buttons, then where the page and the focus row are.
  const Step steps[] = {
      {kUp, 1, 1, 1, 1},         // row 1 of the first page
      {kPageUp, 1, 1, 1, 2},     // the first page
      {kDown, 9, 1, 10, 2},      // rows move, the page stays
      {kDown, 3, 4, 10, 2},      // row 10 moves the page by one
      {kPageUp, 1, 1, 1, 2},     // at least sample 1
      {kPageDown, 2, 21, 1, 2},  //
      {kPageDown, 1, 21, 1, 3},  // 21 + 10 is past the last page
      {kDown, 9, 21, 10, 3},     //
      {kDown, 8, 29, 10, 3},     // Down reaches sample 29 in row 1
      {kDown, 1, 29, 10, 4},     //
      {kPageUp, 1, 19, 1, 4},    //
      {kUp, 1, 18, 1, 4},        //
      {kDown, 9, 18, 10, 4},     //
      {kDown, 2, 20, 10, 4},     //
      {kPageDown, 1, 30, 1, 4},  // Pg Dn reaches sample 30 from 20
      {kPageDown, 1, 30, 1, 5},  //
  };
  for (const Step& s : steps) {
    Press(s.button, s.times).Do([this, s] {
      SCOPED_TRACE(testing::Message() << "button " << s.button << " to " << s.firstSample);
      EXPECT_EQ(page_.first, s.firstSample);
      EXPECT_EQ(page_.row, s.row);
      EXPECT_EQ(backend_->Beeps().size(), s.beeps);
      EXPECT_EQ(FocusId(), ValueId(s.row, 1));
      EXPECT_EQ(Box(SampleNumberId(1)), SampleText(s.firstSample));
    });
  }
  script().PressButton(win::IDCANCEL);
  Run();
}

TEST_F(BarDataEditorTest, RowsPastTheTitleSlotsAndTheValuesStoreNothing) {
  doc_.barGroupCount = 1;
  doc_.samplesPerGroup = 30;
  const auto valuesBefore = doc_.chartValues;
  const auto legendsBefore = doc_.legendTitles;
  // To the last page (samples 30..39): Pg Dn to 11, Down to row 10, Down x 9 to 20, Pg Dn.
  Press(kPageDown);
  Press(kDown, 18);
  Press(kPageDown).Do([this] {
    ASSERT_EQ(page_.first, 30);
    EXPECT_EQ(Box(SampleNumberId(10)), "39 ");
    EXPECT_EQ(Box(ValueId(2, 1)), "0.0");
    EXPECT_EQ(Box(ItemTitleId(3)), "");
  });
  for (int row = 1; row <= 10; ++row) {
    script().SetText(ValueId(row, 1), "9");
    script().SetText(ItemTitleId(row), "Row " + std::to_string(row));
  }
  script().PressButton(win::IDOK);
  Run();
  EXPECT_EQ(doc_.chartValues[30], 9.0);
  for (int i = 0; i <= 29; ++i) EXPECT_EQ(doc_.chartValues[i], valuesBefore[i]) << i;
  // Samples 30 and 31 have slots in the title array; 32..39 have none.
  EXPECT_EQ(TextOf(doc_.itemTitles[30]), "Row 1");
  EXPECT_EQ(TextOf(doc_.itemTitles[31]), "Row 2");
  EXPECT_EQ(doc_.legendTitles, legendsBefore);
}

TEST_F(BarDataEditorTest, CountsAreKeptWithinTheValueLayout) {
  struct Case {
    const char* groups;
    const char* samples;
    int keptGroups, keptSamples;
    const char* groupBox;
    const char* samplesBox;
    bool valuesStored;
  };
  const Case cases[] = {
      {"2", "15", 2, 15, "2", "15", true},     {"3", "12", 3, 10, "3", "10", true},
      {"5", "4", 3, 4, "3", "4", false},   // no such layout: no value stored
      {"0", "-2", 1, 0, "1", "0", false},  //
      {"x", "70000", 1, 30, "1", "30", false}, {"1", "31", 1, 30, "1", "30", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.groups << " groups, " << c.samples << " samples");
    doc_.barGroupCount = 2;
    doc_.samplesPerGroup = 10;
    doc_.chartValues[1] = 0.5;
    script().SetText(kGroupCount, c.groups).SetText(kSamplesPerGroup, c.samples);
    script().SetText(ValueId(1, 1), "8");
    Press(kPageDown).Do([&] {
      EXPECT_EQ(doc_.barGroupCount, c.keptGroups);
      EXPECT_EQ(doc_.samplesPerGroup, c.keptSamples);
      EXPECT_EQ(Box(kGroupCount), c.groupBox);
      EXPECT_EQ(Box(kSamplesPerGroup), c.samplesBox);
      EXPECT_EQ(doc_.chartValues[1], c.valuesStored ? 8.0 : 0.5);
    });
    script().PressButton(win::IDCANCEL);
    Run();
  }
}

TEST_F(BarDataEditorTest, CommandClearsValuesBeyondTheBarsThenEdits) {
  win::ClearResources();
  RegisterProgramResources();
  doc_.barGroupCount = 2;
  doc_.samplesPerGroup = 3;
  WorkingState working;
  const DialogProcedures procs = MakeDialogProcedures(doc_, working);
  const CommandTarget target{doc_, win::HWND{}, procs, working};
  script().Do([] {
    EXPECT_EQ(Box(ValueId(3, 2)), Shown(6));
    EXPECT_EQ(Box(ValueId(4, 1)), "0.000000");  // element 7, cleared by the command
  });
  script().SetText(ValueId(4, 1), "3").PressButton(win::IDOK);
  CommandDispatch(target, cmd::kBarData, win::HWND{}, 0);
  EXPECT_EQ(doc_.chartValues[6], 6.5);
  EXPECT_EQ(doc_.chartValues[7], 3.0);
  EXPECT_EQ(doc_.chartValues[8], 0.0);
}

}  // namespace

namespace {

TEST(BarDataDialogTemplateTest, LabelsAndButtons) {
  std::vector<std::string> labels;
  std::vector<std::pair<int, std::string>> buttons;
  for (const auto& c : BarDataDialogTemplate().controls) {
    if (c.id == -1) labels.push_back(c.text);
    if (c.kind == win::ControlKind::PushButton || c.kind == win::ControlKind::DefPushButton)
      buttons.emplace_back(c.id, c.text);
  }
  const std::vector<std::string> expectedLabels = {
      "Main Title:",       "Legend Titles:", "Sample",      "Group 1",
      "Group 2",           "Group 3",        "Item Titles", "Number of Bar Groups: ",
      "Samples per Group:"};
  EXPECT_EQ(labels, expectedLabels);
  const std::vector<std::pair<int, std::string>> expectedButtons = {
      {kUp, "Up"},          {kDown, "Down"}, {kPageUp, "Pg Up"},
      {kPageDown, "Pg Dn"}, {1, "OK"},       {2, "Cancel"}};
  EXPECT_EQ(buttons, expectedButtons);
}

TEST(BarDataDialogTemplateTest, ControlsLieInsideTheDialogWithoutOverlapping) {
  const win::DialogTemplate t = BarDataDialogTemplate();
  const auto& c = t.controls;
  for (std::size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(c[i].text + " " + std::to_string(c[i].id));
    EXPECT_GE(c[i].x, 0);
    EXPECT_GE(c[i].y, 0);
    EXPECT_LE(c[i].x + c[i].cx, t.cx);
    EXPECT_LE(c[i].y + c[i].cy, t.cy);
    for (std::size_t j = i + 1; j < c.size(); ++j) {
      const bool apart = c[i].x + c[i].cx <= c[j].x || c[j].x + c[j].cx <= c[i].x ||
                         c[i].y + c[i].cy <= c[j].y || c[j].y + c[j].cy <= c[i].y;
      EXPECT_TRUE(apart) << "overlaps " << c[j].text << " " << c[j].id;
    }
  }
}

}  // namespace
