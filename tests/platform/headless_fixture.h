#pragma once
// A fresh headless window system per test, a window class that records its messages, and
// the check that every window and menu a test made is gone at its end.

#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog.h"
#include "platform/headless/headless_backend.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace win::testing {

struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearResources();
    backend_ = &UseHeadlessBackend();
    WindowClass cls;
    cls.name = "RECORDER";
    cls.background = gdi::RGB(0, 0, 128);
    cls.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      seen_.push_back(Seen{h, m, w, l});
      if (handler_) {
        if (auto r = handler_(h, m, w, l); r >= 0) return r;
      }
      if (m == WM_DESTROY && quitOnDestroy_) PostQuitMessage(7);
      return DefWindowProc(h, m, w, l);
    };
    ASSERT_TRUE(RegisterClass(cls));
  }

  void TearDown() override {
    EXPECT_EQ(LiveWindowCount(), 0) << "a window outlived its test";
    EXPECT_EQ(LiveMenuCount(), 0) << "a menu outlived its test";
    ShutdownBackend();
  }

  headless::Script& script() { return backend_->script(); }
  headless::HeadlessBackend& backend() { return *backend_; }

  HWND MakeMain(int width = 400, int height = 300) {
    return CreateWindow("RECORDER", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, width,
                        height);
  }

  // Runs the program's message loop until WM_QUIT; returns its code.
  int RunLoop() {
    MSG msg;
    while (GetMessage(msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
    return static_cast<int>(msg.wParam);
  }

  std::vector<Seen> Messages(UINT message) const {
    std::vector<Seen> out;
    for (const auto& s : seen_)
      if (s.message == message) out.push_back(s);
    return out;
  }

  headless::HeadlessBackend* backend_ = nullptr;
  std::vector<Seen> seen_;
  // Returns a result to stop default handling, or -1 to let DefWindowProc run.
  std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> handler_;
  bool quitOnDestroy_ = true;
};

}  // namespace win::testing
