// Scroll bars, cursors, mouse capture and the key state.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

// Only SB_HORZ and SB_VERT name a single bar. SB_BOTH, any other value or an unknown window gives
// null, so the range and position calls below do nothing or report zeros for them.
ScrollBarState* Bar(HWND h, int bar) {
  Window* w = System().Find(h);
  if (!w) return nullptr;
  if (bar == SB_HORZ) return &w->hbar;
  if (bar == SB_VERT) return &w->vbar;
  return nullptr;
}

void BarChanged(HWND h, bool redraw) {
  if (redraw)
    if (Window* w = System().Find(h)) System().backend().WindowChanged(w->handle);
}

}  // namespace

void SetScrollRange(HWND h, int bar, int minPos, int maxPos, bool redraw) {
  ScrollBarState* s = Bar(h, bar);
  if (!s) return;
  s->min = minPos;
  s->max = maxPos;
  // The current position is clamped into the new range whichever way round min and max are given:
  // range 10..0 with position 15 gives 10.
  s->pos = std::clamp(s->pos, std::min(minPos, maxPos), std::max(minPos, maxPos));
  BarChanged(h, true);
  (void)redraw;
  // A window's own scroll bar disappears with an empty range and comes back with a real one.
  const Window* w = System().Find(h);
  const std::uint32_t style = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  // Shows or hides only for a window created with the bar's style, and only when the shown state
  // changes. A range of 0..0 hides the bar, and a later 0..100 brings it back.
  const bool show = minPos != maxPos;
  if (w && (w->style & style) && s->shown != show) ShowScrollBar(h, bar, show);
}

void GetScrollRange(HWND h, int bar, int& minPos, int& maxPos) {
  ScrollBarState* s = Bar(h, bar);
  minPos = s ? s->min : 0;
  maxPos = s ? s->max : 0;
}

int SetScrollPos(HWND h, int bar, int pos, bool redraw) {
  ScrollBarState* s = Bar(h, bar);
  if (!s) return 0;
  const int previous = s->pos;
  // Returns the position from before the call, not the clamped new one.
  s->pos = std::clamp(pos, std::min(s->min, s->max), std::max(s->min, s->max));
  BarChanged(h, redraw);
  return previous;
}

int GetScrollPos(HWND h, int bar) {
  ScrollBarState* s = Bar(h, bar);
  return s ? s->pos : 0;
}

void ShowScrollBar(HWND h, int bar, bool show) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return;
  // Comparing the client rectangle before and after tells whether the bar changed the client size.
  // Only then does the window get WM_SIZE with the new client width and height, plus a full
  // invalidate if its class redraws on resize.
  const gdi::Rect before = ClientRectOf(*w);
  if (bar == SB_HORZ || bar == SB_BOTH) w->hbar.shown = show;
  if (bar == SB_VERT || bar == SB_BOTH) w->vbar.shown = show;
  const gdi::Rect after = ClientRectOf(*w);
  SyncClientBuffer(*w);
  sys.backend().WindowChanged(h);
  if (before != after) {
    if (w->classStyle & (CS_HREDRAW | CS_VREDRAW)) InvalidateRect(h, nullptr, true);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.Width(), after.Height()));
  }
}

bool IsScrollBarShown(HWND h, int bar) {
  ScrollBarState* s = Bar(h, bar);
  return s && s->shown;
}

void ScrollWindow(HWND h, int dx, int dy, const gdi::Rect* scroll, const gdi::Rect* clip) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w || !w->client) return;
  gdi::PixelBuffer& buffer = *w->client;
  w->clientPlain.reset();
  const gdi::Rect area = (scroll ? *scroll : buffer.Bounds()).Intersected(buffer.Bounds());
  const gdi::Rect limit = (clip ? clip->Intersected(buffer.Bounds()) : buffer.Bounds());
  // The old pixels are copied first so that overlapping source and target regions read pixels that
  // have not moved yet.
  const gdi::PixelBuffer before = buffer;
  const gdi::Rect target = area.Translated(dx, dy).Intersected(limit);
  for (int y = target.top; y < target.bottom; ++y)
    for (int x = target.left; x < target.right; ++x) buffer.At(x, y) = before.At(x - dx, y - dy);
  // What the move uncovered inside the area must be painted again.
  const gdi::Rect uncoveredArea = area.Intersected(limit);
  // Example: for an area 100 wide, dx = 10 invalidates columns 0..10 and dx = -10 invalidates
  // 90..100. The min and max keep a shift wider than the area inside the area.
  if (dx > 0) {
    const gdi::Rect strip{uncoveredArea.left, uncoveredArea.top,
                          std::min(uncoveredArea.right, uncoveredArea.left + dx),
                          uncoveredArea.bottom};
    InvalidateRect(h, &strip, true);
  } else if (dx < 0) {
    const gdi::Rect strip{std::max(uncoveredArea.left, uncoveredArea.right + dx), uncoveredArea.top,
                          uncoveredArea.right, uncoveredArea.bottom};
    InvalidateRect(h, &strip, true);
  }
  if (dy > 0) {
    const gdi::Rect strip{uncoveredArea.left, uncoveredArea.top, uncoveredArea.right,
                          std::min(uncoveredArea.bottom, uncoveredArea.top + dy)};
    InvalidateRect(h, &strip, true);
  } else if (dy < 0) {
    const gdi::Rect strip{uncoveredArea.left,
                          std::max(uncoveredArea.top, uncoveredArea.bottom + dy),
                          uncoveredArea.right, uncoveredArea.bottom};
    InvalidateRect(h, &strip, true);
  }
  sys.backend().ClientChanged(h, buffer.Bounds());
}

// Only these four system cursors give a handle, whose id is the cursor's own number; any other
// value gives the empty handle.
HCURSOR LoadCursor(int systemCursor) {
  switch (systemCursor) {
    case IDC_ARROW:
    case IDC_IBEAM:
    case IDC_WAIT:
    case IDC_CROSS:
      return HCURSOR{static_cast<std::uint32_t>(systemCursor)};
    default:
      return HCURSOR{};
  }
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& sys = System();
  const HCURSOR previous{static_cast<std::uint32_t>(sys.cursor)};
  sys.cursor = static_cast<int>(cursor.id);
  sys.backend().CursorChanged(sys.cursor, sys.cursorShowCount >= 0);
  return previous;
}

HCURSOR GetCursor() {
  return HCURSOR{static_cast<std::uint32_t>(System().cursor)};
}

// A counter, not a flag: the cursor shows while the count is zero or more, so each hide needs a
// matching show. From a count of 0, ShowCursor(false) gives -1 and hides it.
int ShowCursor(bool show) {
  auto& sys = System();
  sys.cursorShowCount += show ? 1 : -1;
  sys.backend().CursorChanged(sys.cursor, sys.cursorShowCount >= 0);
  return sys.cursorShowCount;
}

HWND SetCapture(HWND h) {
  auto& sys = System();
  const HWND previous = sys.capture;
  // A handle of no live window leaves the capture as it is but still returns the current one.
  if (!sys.Find(h)) return previous;
  sys.capture = h;
  sys.backend().CaptureChanged(h);
  return previous;
}

void ReleaseCapture() {
  auto& sys = System();
  if (!sys.capture) return;
  sys.capture = HWND{};
  sys.backend().CaptureChanged(HWND{});
}

HWND GetCapture() {
  return System().capture;
}

// Asks the backend to refresh the key table first, and uses only the low byte of the key code. Bit
// 15 is set while the key is down. Bit 0 is set when the key was pressed since the last call for
// it, and reading clears that record.
std::int16_t GetAsyncKeyState(int virtualKey) {
  auto& sys = System();
  sys.backend().PollKeyState();
  const auto key = static_cast<std::size_t>(virtualKey & 0xFF);
  std::int16_t state = sys.keyDown[key] ? static_cast<std::int16_t>(0x8000) : 0;
  if (sys.keyPressedSince[key]) state = static_cast<std::int16_t>(state | 1);
  sys.keyPressedSince[key] = false;
  return state;
}

// This base version only sleeps 2 ms.
void Backend::WaitForKeyState() {
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void WaitForKeyState() {
  System().backend().WaitForKeyState();
}

// Unlike GetAsyncKeyState, this reads the state recorded with the message being handled and polls
// nothing.
std::int16_t GetKeyState(int virtualKey) {
  const auto key = static_cast<std::size_t>(virtualKey & 0xFF);
  return System().keyDownAtMessage[key] ? static_cast<std::int16_t>(0x8000) : 0;
}

POINT GetCursorPos() {
  auto& sys = System();
  // Prefers the backend's live position; the stored position serves when the backend gives none.
  if (auto p = sys.backend().CursorPos()) return *p;
  return sys.cursorPos;
}

}  // namespace win
