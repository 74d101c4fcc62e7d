// The main window hands its scroll messages and the view commands to the view control.

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"
#include "platform/window.h"
#include "resources/command_ids.h"

namespace {

class ViewCommandsTest : public shell_testing::ProgramTest {
 protected:
  // Sends synchronously, with low and high packed into wParam and lParam 0.
  void Send(win::UINT message, int low, int high = 0) {
    win::SendMessage(Window(), message, win::MAKEWPARAM(low, high), 0);
  }
};

TEST_F(ViewCommandsTest, ScrollMessagesAndViewCommandsReachTheRanges) {
  Start();
  doc().lastGraphKind = display::kDrawF2D;
  doc().displayState = display::kDrawF2D;
  Send(win::WM_HSCROLL, win::SB_LINERIGHT);
  // On a width of 20 a line step shifts x by 1 toward smaller values, and thumb 60, ten past the
  // middle 50, shifts y up by 2.
  Send(win::WM_VSCROLL, win::SB_THUMBPOSITION, 60);
  EXPECT_EQ(doc().xMin, -11.0);
  EXPECT_EQ(doc().xMax, 9.0);
  EXPECT_EQ(doc().yMin, -8.0);
  EXPECT_EQ(doc().yMax, 12.0);

  // In the image view the bars belong to the picture.
  doc().displayState = display::kImageView;
  Send(win::WM_HSCROLL, win::SB_PAGERIGHT);
  EXPECT_EQ(doc().xMin, -11.0);
  // The range stays put, and hScrollPos keeps the 55 set by the earlier line step.
  EXPECT_EQ(working().scroll.hScrollPos, 55);

  Send(win::WM_COMMAND, cmd::kExpandView);
  // Expand doubles the range round its centre -1, from -11..9 to -21..19, and shows the F-2D graph
  // again; Reduce halves it back.
  EXPECT_EQ(doc().xMin, -21.0);
  EXPECT_EQ(doc().xMax, 19.0);
  EXPECT_EQ(doc().displayState, display::kDrawF2D);
  Send(win::WM_COMMAND, cmd::kReduceView);
  EXPECT_EQ(doc().xMin, -11.0);
  EXPECT_EQ(doc().xMax, 9.0);

  doc().lastGraphKind = display::kDrawXYLine;
  script().Answer(win::IDOK).MouseDown({100, 100}).Key(win::VK_ESCAPE);
  Send(win::WM_COMMAND, cmd::kZoom);
  EXPECT_EQ(doc().displayState, display::kDrawXYLine);
  EXPECT_EQ(doc().autoScaling, 0);
  EXPECT_EQ(doc().xMin, -11.0);
  EXPECT_EQ(win::GetCapture(), win::HWND{});
}

}  // namespace
