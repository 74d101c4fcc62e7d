/*
 * Opens the data ranges dialog through DialogFixture over a document with x and y at -10..10, z at
 * -1..1 and auto scaling on. The cases check that the bounds show with six decimals and that focus
 * starts on the auto scaling button, that OK reads every field as atof does, and that the two
 * scaling buttons write autoScaling as soon as they are pressed, which Cancel keeps while it drops
 * typed bounds.
 */
#include "shell/ranges_dialog.h"

#include "tests/support/dialog_fixture.h"
#include "resources/ranges_dialog.h"

namespace {

using namespace ranges_dialog;

class RangesDialogTest : public DialogFixture {
 protected:
  RangesDialogTest() : DialogFixture(kRangesDialogName, RangesDialogTemplate(), RangesDialogProc) {
    doc_.xMin = doc_.yMin = -10;
    doc_.xMax = doc_.yMax = 10;
    doc_.zMin = -1;
    doc_.zMax = 1;
    doc_.autoScaling = 1;
  }
};

TEST_F(RangesDialogTest, ShowsTheBoundsWithSixDecimalsAndTheScaling) {
  Open();
  EXPECT_EQ(Caption(), "Data Variable Ranges/Scaling");
  const std::pair<int, const char*> shown[] = {{kXMin, "-10.000000"}, {kXMax, "10.000000"},
                                               {kYMin, "-10.000000"}, {kYMax, "10.000000"},
                                               {kZMin, "-1.000000"},  {kZMax, "1.000000"}};
  for (auto [id, text] : shown) EXPECT_EQ(Field(id), text) << id;
  EXPECT_EQ(win::IsDlgButtonChecked(dialog_, kAutoScaling), 1);
  EXPECT_EQ(win::IsDlgButtonChecked(dialog_, kManualScaling), 0);
  EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kAutoScaling));
}

TEST_F(RangesDialogTest, OkReadsEveryFieldTheWayAtofDoes) {
  Open();
  Type(kXMin, "abc");
  Type(kXMax, "5e2");
  Type(kYMin, "  -2.5xyz");
  Type(kZMax, "123456789012345678901234567890123");  // only 30 characters are read
  EXPECT_EQ(Press(win::IDOK), 1);
  // "abc" holds no number and reads as 0, and "  -2.5xyz" skips the spaces and stops at the first
  // letter, as atof does.
  EXPECT_EQ(doc_.xMin, 0.0);
  EXPECT_EQ(doc_.xMax, 500.0);
  EXPECT_EQ(doc_.yMin, -2.5);
  EXPECT_EQ(doc_.yMax, 10.0);
  EXPECT_EQ(doc_.zMin, -1.0);
  EXPECT_EQ(doc_.zMax, 123456789012345678901234567890.0);
}

TEST_F(RangesDialogTest, ScalingButtonsActAtOnceAndCancelKeepsThem) {
  Open();
  Type(kXMax, "77");
  EXPECT_EQ(Press(kManualScaling), 0);
  EXPECT_EQ(doc_.autoScaling, 0);
  EXPECT_EQ(win::IsDlgButtonChecked(dialog_, kManualScaling), 1);
  EXPECT_EQ(win::IsDlgButtonChecked(dialog_, kAutoScaling), 0);
  EXPECT_EQ(Press(win::IDCANCEL), 1);
  EXPECT_EQ(doc_.autoScaling, 0);
  // Cancel drops the typed 77 but keeps the scaling choice, which the manual button had already
  // written.
  EXPECT_EQ(doc_.xMax, 10.0);
  Open();
  EXPECT_EQ(win::IsDlgButtonChecked(dialog_, kManualScaling), 1);
  Press(kAutoScaling);
  EXPECT_EQ(doc_.autoScaling, 1);
}

}  // namespace
