// Files dropped on a window and the end of the desktop session, on the headless backend.
#include "headless_fixture.h"

#include "platform/backend.h"

namespace win::testing {
namespace {

class DropAndSession : public HeadlessTest {};

TEST_F(DropAndSession, DroppedFilesReachAWindowThatAcceptsThemOnce) {
  const HWND main = MakeMain();
  const HWND child = CreateWindow("RECORDER", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, main);
  std::vector<std::vector<std::string>> taken;
  // Returning -1 leaves every other message to default handling, so only WM_DROPFILES is answered
  // here.
  handler_ = [&](HWND, UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m != WM_DROPFILES) return -1;
    taken.push_back(TakeDroppedFiles(w));
    taken.push_back(TakeDroppedFiles(w));  // gone after the first time
    return 0;
  };
  // The steps are played when RunLoop runs. A drop is refused while main has not called
  // DragAcceptFiles, when the list is empty, and while main is disabled, so only the second step
  // produces a message.
  script()
      .Do([&] { EXPECT_FALSE(input::DropFiles(main, {"/tmp/a.dat"})) << "not yet accepted"; })
      .Do([&] {
        DragAcceptFiles(main, true);
        // The files are dropped on the child, yet the message goes to main, the top-level window
        // that accepts files.
        EXPECT_TRUE(input::DropFiles(child, {"/tmp/a b.dat", "/tmp/c.pcx"}));
        EXPECT_FALSE(input::DropFiles(main, {})) << "nothing to drop";
      })
      .Do([&] {
        EnableWindow(main, false);  // a modal dialog is open
        EXPECT_FALSE(input::DropFiles(main, {"/tmp/a.dat"}));
        EnableWindow(main, true);
      })
      .Close();
  RunLoop();
  // There is one message and two takes of its list: the first take holds both paths with the space
  // kept, and the second is empty.
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], (std::vector<std::string>{"/tmp/a b.dat", "/tmp/c.pcx"}));
  EXPECT_TRUE(taken[1].empty());
  EXPECT_EQ(Messages(WM_DROPFILES).size(), 1u);
  EXPECT_EQ(Messages(WM_DROPFILES)[0].window, main) << "to the top-level window";
}

TEST_F(DropAndSession, ADropTheProgramIgnoresIsLetGo) {
  const HWND main = MakeMain();
  DragAcceptFiles(main, true);
  WPARAM drop = 0;
  // The handler only keeps the drop handle and leaves WM_DROPFILES to the default handling, which
  // lets the drop go, so taking the files afterwards yields nothing.
  handler_ = [&](HWND, UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m == WM_DROPFILES) drop = w;
    return -1;  // DefWindowProc
  };
  script().Do([&] { input::DropFiles(main, {"/tmp/x.dat"}); }).Close();
  RunLoop();
  ASSERT_NE(drop, 0u);
  EXPECT_TRUE(TakeDroppedFiles(drop).empty());
}

TEST_F(DropAndSession, TheSessionEndsOnlyWhenEveryWindowAgrees) {
  const HWND main = MakeMain();
  const HWND other = CreateWindow("RECORDER", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
  bool refuse = true;
  handler_ = [&](HWND h, UINT m, WPARAM, LPARAM) -> LRESULT {
    // Returning 0 from WM_QUERYENDSESSION is the refusal; only other refuses, and only while
    // refuse is set.
    if (m == WM_QUERYENDSESSION && h == other && refuse) return 0;
    return -1;
  };
  EXPECT_FALSE(input::QueryEndSession());
  refuse = false;
  EXPECT_TRUE(input::QueryEndSession());
  // Two queries over two windows make four messages, so the refused first query still reached both
  // windows.
  EXPECT_EQ(Messages(WM_QUERYENDSESSION).size(), 4u) << "both windows asked both times";
  DestroyWindow(other);
  quitOnDestroy_ = false;
  DestroyWindow(main);
}

}  // namespace
}  // namespace win::testing
