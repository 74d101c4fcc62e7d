/*
 * Tests the headless message queue as seen from a single thread. It checks peek filters by window
 * and message range, that WM_PAINT is produced only when nothing is posted and the window is
 * invalid, how the message loop ends, and the backend's scripted input: keys, clicks, mouse drags
 * under capture, and key presses polled with GetAsyncKeyState. Script steps are played as the
 * queue is read, so each test reads or peeks until its steps run out. Tests turn quitOnDestroy_
 * off before destroying the main window when no quit is wanted.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace win::testing {
namespace {

using MessageQueue = HeadlessTest;

TEST_F(MessageQueue, PeekRemovesOnlyWithRemoveAndHonoursFilters) {
  const HWND main = MakeMain();
  const HWND other = CreateWindow("RECORDER", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
  // Validating keeps a WM_PAINT from showing up among the posted messages.
  ValidateRect(main, nullptr);
  PostMessage(main, WM_USER + 1, 1, 0);
  PostMessage(other, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 4));
  PostMessage(main, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));

  MSG msg;
  // A mouse-range filter skips the user message in front.
  ASSERT_TRUE(PeekMessage(msg, HWND{}, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
  ASSERT_TRUE(PeekMessage(msg, HWND{}, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN)) << "PM_NOREMOVE took the message";
  // A window filter skips the other window's message.
  ASSERT_TRUE(PeekMessage(msg, main, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), 5);
  // The remaining two come back in posting order.
  ASSERT_TRUE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1);
  ASSERT_TRUE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_FALSE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  DestroyWindow(other);
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

TEST_F(MessageQueue, PaintComesAfterPostedMessagesAndOnlyWhileInvalid) {
  const HWND main = MakeMain();
  PostMessage(main, WM_USER, 0, 0);
  MSG msg;
  // Posted messages come before the paint of the window left invalid by its creation.
  ASSERT_TRUE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  ASSERT_TRUE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  DispatchMessage(msg);  // DefWindowProc paints and validates
  // Once validated, no WM_PAINT is produced again.
  EXPECT_FALSE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

TEST_F(MessageQueue, LoopEndsWithQuitCodeAndScriptedInputArrivesInOrder) {
  const HWND main = MakeMain();
  // Typing q destroys the window, and the fixture's WM_DESTROY handling posts quit code 7.
  handler_ = [](HWND h, UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m == WM_CHAR && w == 'q') DestroyWindow(h);
    return -1;
  };
  script().Key(VK_F1).Key('A', 'a').Key('Q', 'q');
  // TranslateMessage turns the A and Q key-downs into WM_CHARs, but F1 yields none.
  EXPECT_EQ(RunLoop(), 7);
  const auto keys = Messages(WM_KEYDOWN);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_F1));
  const auto chars = Messages(WM_CHAR);
  ASSERT_EQ(chars.size(), 2u) << "F1 types nothing; a and q do";
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>('a'));
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(MessageQueue, ScriptRunningOutEndsTheLoop) {
  const HWND main = MakeMain();
  script().Key(VK_LEFT);
  // RunLoop returns 0 when the script runs out, with no window destroyed.
  EXPECT_EQ(RunLoop(), 0);
  EXPECT_EQ(Messages(WM_KEYDOWN).size(), 1u);
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

// A long computation polls Escape and never takes messages; the key pressed meanwhile is seen
// and no paint is dispatched behind the program's back.
TEST_F(MessageQueue, EscapeSeenDuringComputationWithoutReentrantPaint) {
  const HWND main = MakeMain();
  // Escape goes down after 40 polls and is released five polls later.
  script().KeyDownAfterPolls(VK_ESCAPE, 40, 5);
  int polls = 0;
  bool stopped = false;
  const std::size_t before = Messages(WM_PAINT).size();
  // The pending paint is never dispatched, since the loop below reads no messages.
  InvalidateRect(main, nullptr, true);
  for (int column = 0; column < 1000 && !stopped; ++column) {
    ++polls;
    if (GetAsyncKeyState(VK_ESCAPE) < 0) stopped = true;
  }
  EXPECT_TRUE(stopped);
  // Forty polls see the key up, and the 41st sees it down.
  EXPECT_EQ(polls, 41);
  EXPECT_EQ(Messages(WM_PAINT).size(), before);
  // Released after five polls; bit 0 then reports no new press.
  for (int i = 0; i < 5; ++i) (void)GetAsyncKeyState(VK_ESCAPE);
  // The key is up now and its press has already been reported, so no bit is set.
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

// The zoom-style loop: capture, wait, take mouse messages only, until the button comes up.
TEST_F(MessageQueue, CapturedMouseLoopSeesDragOutsideTheWindow) {
  // main is 300 wide, and other starts at screen x 500, beyond it.
  const HWND main = MakeMain(300, 200);
  const HWND other =
      CreateWindow("RECORDER", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 10, 200, 200);
  ValidateRect(main, nullptr);
  ValidateRect(other, nullptr);
  // The mouse-range filter below must leave this queued.
  PostMessage(main, WM_USER + 5, 0, 0);  // must stay queued during the loop
  script()
      .MouseDown(POINT{10, 20}, main)
      .MouseMove(POINT{50, 60}, main)
      .MouseMove(POINT{5, 5}, other)  // over another window: capture brings it to `main`
      .MouseUp(POINT{6, 7}, other);
  // Capture delivers every mouse message to main, wherever the cursor is.
  SetCapture(main);
  std::vector<POINT> points;
  bool done = false;
  while (!done) {
    // Blocks until input is available, which plays the next script step.
    WaitMessage();
    MSG msg;
    while (PeekMessage(msg, HWND{}, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
      EXPECT_EQ(msg.hwnd, main);
      points.push_back(POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
      if (msg.message == WM_LBUTTONUP) done = true;
    }
  }
  ReleaseCapture();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1], (POINT{50, 60}));
  // The point over the other window, in `main`'s client coordinates.
  const POINT expected = ScreenToClient(main, ClientToScreen(other, POINT{6, 7}));
  EXPECT_EQ(points[3], expected);
  // The release lies past main's 300-pixel width, so its client x exceeds 300.
  EXPECT_GT(points[3].x, 300);
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 5);
  DestroyWindow(other);
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

TEST_F(MessageQueue, TextPlacementPollReadsCursorAndButton) {
  const HWND main = MakeMain();
  const POINT screen = ClientToScreen(main, POINT{120, 80});
  // The cursor reaches the point on poll 3 and the button goes down after poll 4. Each pass reads
  // the cursor before checking the keys, so the last reading is taken at that point.
  script().CursorAtPoll(3, screen).KeyDownAfterPolls(VK_LBUTTON, 4);
  POINT last{};
  for (int i = 0; i < 100; ++i) {
    last = ScreenToClient(main, GetCursorPos());
    if (GetAsyncKeyState(VK_ESCAPE) < 0) break;
    if (GetAsyncKeyState(VK_LBUTTON) < 0) break;
  }
  EXPECT_EQ(last, (POINT{120, 80}));
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

TEST_F(MessageQueue, DisabledWindowGetsNoMouseOrKeys) {
  const HWND main = MakeMain();
  ValidateRect(main, nullptr);
  // A disabled window receives neither the click nor the key.
  EnableWindow(main, false);
  script().Click(POINT{5, 5}, main).Key(VK_LEFT);
  MSG msg;
  while (backend().StepsLeft() > 0) PeekMessage(msg, HWND{}, 0, 0, PM_NOREMOVE);
  // The queue stays empty: input was dropped, and the earlier validation means no paint.
  EXPECT_FALSE(PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE));
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

TEST_F(MessageQueue, BusyCursorPairsRestoreTheCursor) {
  const HCURSOR old = SetCursor(LoadCursor(IDC_WAIT));
  // The display counter rises to 1 and then falls back to 0.
  EXPECT_EQ(ShowCursor(true), 1);
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT));
  EXPECT_EQ(ShowCursor(false), 0);
  SetCursor(old);
  EXPECT_EQ(backend().Cursor(), IDC_ARROW);
  // Every cursor change is kept in the backend's history, which ends on the arrow restored from
  // old.
  EXPECT_EQ(backend().CursorHistory(), (std::vector<int>{IDC_WAIT, IDC_WAIT, IDC_WAIT, IDC_ARROW}));
}

}  // namespace
}  // namespace win::testing
