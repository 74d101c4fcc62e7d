#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace win::testing {
namespace {

using MessageBoxes = HeadlessTest;

TEST_F(MessageBoxes, ScriptedAnswersAndRecords) {
  script()
      .AnswerWhen("Activate", IDNO)
      .Answer(IDCANCEL)
      .Answer(IDYES)  // not a button of an OK box: the box counts as closed, giving IDOK
      ;
  struct Case {
    const char* text;
    const char* caption;
    unsigned style;
    int expected;
  } cases[] = {
      {"Mouse Paint Mode Now Inactive--Activate It?", "", MB_YESNO | MB_ICONQUESTION, IDNO},
      {"Save changes?", "VORTELIN", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
      {"Program Settings Saved...", "OK", MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL, IDOK},
      {"Activate again", "", MB_YESNO, IDNO},
      {"Editor--Out of Space!", "VORTELIN", MB_OK | MB_ICONSTOP, IDOK},
      {"Sure?", "", MB_YESNO | MB_ICONEXCLAMATION, IDYES},  // default: first button
  };
  for (const auto& c : cases)
    EXPECT_EQ(MessageBox(HWND{}, c.text, c.caption, c.style), c.expected) << c.text;
  const auto& boxes = backend().MessageBoxes();
  ASSERT_EQ(boxes.size(), std::size(cases));
  EXPECT_EQ(boxes[1].caption, "VORTELIN");
  EXPECT_EQ(boxes[1].Buttons(), static_cast<unsigned>(MB_YESNOCANCEL));
  EXPECT_EQ(boxes[4].Icon(), static_cast<unsigned>(MB_ICONSTOP));
  EXPECT_EQ(boxes[2].style & MB_MODEMASK, static_cast<unsigned>(MB_SYSTEMMODAL));
}

TEST_F(MessageBoxes, BeepsAreRecorded) {
  MessageBeep(0);
  MessageBeep(MB_ICONEXCLAMATION);
  EXPECT_EQ(backend().Beeps(), (std::vector<unsigned>{0, MB_ICONEXCLAMATION}));
}

}  // namespace
}  // namespace win::testing
