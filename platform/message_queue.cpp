// The message queue: posting, sending, taking and dispatching messages. WM_PAINT is not queued:
// it is made when the queue holds nothing else for a window with an invalid part.
#include <algorithm>

#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

// A range of 0 to 0 means no filter; otherwise both ends are included, so 0x100 to 0x100 takes
// only that message.
bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  if (filterMin == 0 && filterMax == 0) return true;
  return message >= filterMin && message <= filterMax;
}

// Keeps GetKeyState in step with the messages the program has taken.
void TrackKeyState(const MSG& m) {
  // Only removed messages reach this, so peeking without PM_REMOVE leaves the state unchanged.
  // Double-clicks count as presses.
  auto& state = System().keyDownAtMessage;
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      state[m.wParam & 0xFF] = true;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      state[m.wParam & 0xFF] = false;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      state[VK_LBUTTON] = true;
      break;
    case WM_LBUTTONUP:
      state[VK_LBUTTON] = false;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      state[VK_RBUTTON] = true;
      break;
    case WM_RBUTTONUP:
      state[VK_RBUTTON] = false;
      break;
    default:
      break;
  }
}

// Looks first at queued messages, oldest first, then at a pending quit, then at WM_PAINT for the
// first visible window with an invalid part. A quit is found only without a window filter.
// WM_PAINT is made fresh each time and never removed, so it keeps coming until the window is
// validated, and it never comes ahead of queued input.
bool Take(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  auto& sys = System();
  auto& queue = sys.Queue();
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (filter && it->hwnd != filter) continue;
    if (!InRange(it->message, filterMin, filterMax)) continue;
    msg = *it;
    if (remove) {
      queue.erase(it);
      TrackKeyState(msg);
    }
    return true;
  }
  if (sys.quitPosted && !filter && InRange(WM_QUIT, filterMin, filterMax)) {
    // The quit carries the exit code from PostQuitMessage in wParam.
    msg = MSG{HWND{}, WM_QUIT, static_cast<WPARAM>(sys.quitCode), 0, sys.cursorPos};
    if (remove) sys.quitPosted = false;
    return true;
  }
  if (InRange(WM_PAINT, filterMin, filterMax)) {
    for (const auto& [id, w] : sys.Windows()) {
      if (filter && w->handle != filter) continue;
      if (!w->visible || w->invalid.IsEmpty()) continue;
      msg = MSG{w->handle, WM_PAINT, 0, 0, sys.cursorPos};
      return true;
    }
  }
  return false;
}

// Runs once. When the backend has no more input, a single WM_QUIT ends the program's loop instead
// of letting it wait forever.
void InputEnded() {
  auto& sys = System();
  if (!sys.inputEnded) {
    sys.inputEnded = true;
    PostQuitMessage(0);
  }
}

}  // namespace

// Pumps the backend with waiting each time nothing matches, and loops until something does.
// Returns 0 only for WM_QUIT.
BOOL GetMessage(MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
  auto& sys = System();
  for (;;) {
    if (Take(msg, window, filterMin, filterMax, true)) return msg.message == WM_QUIT ? 0 : 1;
    if (!sys.backend().PumpInput(true)) InputEnded();
  }
}

BOOL PeekMessage(MSG& msg, HWND window, UINT filterMin, UINT filterMax, UINT flags) {
  // Input that has arrived is looked at first, as the user's actions come before the answer.
  if (!System().backend().PumpInput(false)) InputEnded();
  return Take(msg, window, filterMin, filterMax, flags & PM_REMOVE) ? 1 : 0;
}

void WaitMessage() {
  if (!System().backend().PumpInput(true)) InputEnded();
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& sys = System();
  // A null window is allowed. Each message records the cursor position at the moment it is posted.
  if (window && !sys.Find(window)) return false;
  sys.Queue().push_back(MSG{window, message, wParam, lParam, sys.cursorPos});
  return true;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = System().Find(window);
  if (!w || !w->proc) return 0;
  // A copy: the procedure may destroy its own window.
  const WindowProc proc = w->proc;
  return proc(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  auto& sys = System();
  sys.quitPosted = true;
  sys.quitCode = exitCode;
}

// WM_CHAR goes to the front of the queue, so it is taken next, right after its key-down and ahead
// of input already queued. lParam is a repeat count of 1.
bool TranslateMessage(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  const auto character = static_cast<char>((msg.lParam >> 16) & 0xFF);
  if (character == 0) return false;
  auto& sys = System();
  sys.Queue().push_front(MSG{msg.hwnd, WM_CHAR,
                             static_cast<WPARAM>(static_cast<unsigned char>(character)), 1,
                             sys.cursorPos});
  return true;
}

LRESULT DispatchMessage(const MSG& msg) {
  // Messages with no window, WM_QUIT among them, are never dispatched.
  if (!msg.hwnd) return 0;
  return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

HACCEL LoadAccelerators(std::string_view) {
  return HACCEL{};
}

// Returns 0 for every message, so no key is ever treated as an accelerator.
int TranslateAccelerator(HWND, HACCEL, const MSG&) {
  return 0;
}

}  // namespace win
