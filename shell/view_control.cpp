#include "shell/view_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/gdi/blit.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window.h"
#include "document/message_boxes.h"

namespace {

constexpr int kScrollMin = 0;
constexpr int kScrollMax = 100;
constexpr int kLineStep = 5;
constexpr int kPageStep = 25;
constexpr double kShiftDivisor = 20.0;  // one shift unit is a twentieth of the range
constexpr int kMarginX = 77;
constexpr int kMarginY = 3 * kMarginX / 4;  // 57

// A range the renderers can draw: finite bounds, a finite width, and two different values.
bool Usable(double lo, double hi) {
  return std::isfinite(lo) && std::isfinite(hi) && std::isfinite(hi - lo) && lo != hi;
}

// Stores the new range when it is usable; otherwise the old one stays.
void ApplyRange(double& lo, double& hi, double newLo, double newHi) {
  if (!Usable(newLo, newHi)) return;
  lo = newLo;
  hi = newHi;
}

// Zoom, expand and reduce act on the F-2D and X/Y line views only; the X/Y line then draws the
// ranges as given instead of scaling to its data.
bool TakeViewState(GraphDocument& doc) {
  if (doc.lastGraphKind == display::kDrawF2D) {
    doc.displayState = display::kDrawF2D;
    return true;
  }
  if (doc.lastGraphKind == display::kDrawXYLine) {
    doc.displayState = display::kDrawXYLine;
    doc.autoScaling = 0;
    return true;
  }
  return false;
}

void ApplyView(GraphDocument& doc, const ViewRanges& v) {
  ApplyRange(doc.xMin, doc.xMax, v.xMin, v.xMax);
  ApplyRange(doc.yMin, doc.yMax, v.yMin, v.yMax);
}

// Each scroll code moves the position by a number of steps and the range by as many units.
struct ScrollMove {
  int position;
  double shift;
};

ScrollMove MoveFor(int code, int position, int thumbPosition, int lastPosition, double unit) {
  switch (code) {
    case win::SB_LINEUP:
      return {position - kLineStep, -unit};
    case win::SB_LINEDOWN:
      return {position + kLineStep, unit};
    case win::SB_PAGEUP:
      return {position - kPageStep, -5.0 * unit};
    case win::SB_PAGEDOWN:
      return {position + kPageStep, 5.0 * unit};
    case win::SB_THUMBPOSITION:
      return {thumbPosition,
              (thumbPosition - lastPosition) / static_cast<double>(kLineStep) * unit};
    default:
      return {position, unit};
  }
}

bool EscapePressed() {
  return (win::GetAsyncKeyState(win::VK_ESCAPE) & 0x8001) != 0;
}

// The program is closing: the quit message waits in the queue.
bool QuitPending() {
  win::MSG msg;
  return win::PeekMessage(msg, win::HWND{}, win::WM_QUIT, win::WM_QUIT, win::PM_NOREMOVE) != 0;
}

// The frame lives in screen coordinates; the window's client pixels are the part of the screen
// we can draw on. One context per change, so that the backend shows each step at once.
class ScreenFrame {
 public:
  explicit ScreenFrame(win::HWND window)
      : window_(window), origin_(win::ClientToScreen(window, {0, 0})) {}

  // Removes `before` (when shown) and shows `after`.
  void Replace(const gdi::Rect& before, const gdi::Rect& after) {
    if (!win::IsWindow(window_)) return;
    win::WindowDC scope = win::GetDC(window_);
    if (!scope.Valid()) return;
    gdi::DeviceContext& dc = scope.dc();
    gdi::SetViewportOrg(dc, -origin_.x, -origin_.y);
    DrawZoomFrame(dc, before);
    DrawZoomFrame(dc, after);
  }

 private:
  win::HWND window_;
  gdi::Point origin_;
};

gdi::Rect Spanning(gdi::Point a, gdi::Point b) {
  return NormalizeRect(gdi::Rect{a.x, a.y, b.x, b.y});
}

}  // namespace

void ScrollView(GraphDocument& doc, ScrollPositions& scroll, win::HWND window, int bar, int code,
                int thumbPosition) {
  const bool horizontal = bar == win::SB_HORZ;
  std::int16_t& position = horizontal ? scroll.hScrollPos : scroll.vScrollPos;
  std::int16_t& last = horizontal ? scroll.hScrollLastPos : scroll.vScrollLastPos;
  double& lo = horizontal ? doc.xMin : doc.yMin;
  double& hi = horizontal ? doc.xMax : doc.yMax;

  const double unit = std::fabs((hi - lo) / kShiftDivisor);
  const ScrollMove move = MoveFor(code, position, thumbPosition, last, unit);
  const auto p = static_cast<std::int16_t>(std::clamp(move.position, kScrollMin, kScrollMax));
  if (p == win::GetScrollPos(window, bar)) {
    position = p;
    return;
  }
  // The drawing follows the thumb: right shows smaller x, down shows larger y.
  const double shift = horizontal ? -move.shift : move.shift;
  const double newLo = lo + shift;
  const double newHi = hi + shift;
  if (!Usable(newLo, newHi) && !(newLo == lo && newHi == hi)) return;
  position = p;
  lo = newLo;
  hi = newHi;
  win::SetScrollRange(window, bar, kScrollMin, kScrollMax, false);
  win::SetScrollPos(window, bar, p, true);
  last = p;
  win::InvalidateRect(window, nullptr, true);
}

gdi::Rect NormalizeRect(gdi::Rect r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

void DrawZoomFrame(gdi::DeviceContext& dc, const gdi::Rect& r) {
  if (r.IsEmpty()) return;
  // Four one-pixel strips; the corners are inverted twice, which keeps every step its own undo.
  gdi::PatBlt(dc, r.left, r.top, r.right - r.left, 1, gdi::DSTINVERT);
  gdi::PatBlt(dc, r.left, r.bottom, 1, r.top - r.bottom, gdi::DSTINVERT);
  gdi::PatBlt(dc, r.right - 1, r.top, 1, r.bottom - r.top, gdi::DSTINVERT);
  gdi::PatBlt(dc, r.right, r.bottom - 1, r.left - r.right, 1, gdi::DSTINVERT);

  char label[32];
  std::snprintf(label, sizeof label, "%dx%d", r.right - r.left, r.bottom - r.top);
  const gdi::Size extent = gdi::GetTextExtent(dc, label);
  if (extent.width <= 0 || extent.height <= 0) return;
  // The label is drawn white on black into a monochrome bitmap and combined by exclusive or,
  // so only the glyph pixels invert.
  const gdi::Bitmap bitmap = gdi::CreateBitmap(extent.width, extent.height, 1, 1, nullptr);
  std::unique_ptr<gdi::DeviceContext> memory = gdi::CreateCompatibleDC(&dc);
  if (!memory) return;
  gdi::SelectObject(*memory, bitmap);
  gdi::SetTextColor(*memory, gdi::kWhite);
  gdi::SetBkColor(*memory, gdi::kBlack);
  gdi::ExtTextOut(*memory, 0, 0, 0, nullptr, label);
  const auto x = static_cast<std::int16_t>((r.right + r.left - extent.width) / 2);
  const auto y = static_cast<std::int16_t>((r.bottom + r.top - extent.height) / 2);
  gdi::BitBlt(dc, x, y, extent.width, extent.height, memory.get(), 0, 0, gdi::SRCINVERT);
  gdi::DeleteDC(memory);
}

std::optional<gdi::Rect> TrackZoomRectangle(win::HWND window) {
  ScreenFrame frame(window);
  const win::HCURSOR previousCursor = win::SetCursor(win::LoadCursor(win::IDC_CROSS));
  win::SetCapture(window);
  (void)EscapePressed();  // forget a press from before the loop

  bool dragging = false;
  bool abandoned = false;
  gdi::Point anchor;
  gdi::Rect rect;
  for (;;) {
    if (EscapePressed()) {
      abandoned = true;
      break;
    }
    win::MSG msg;
    if (!win::PeekMessage(msg, win::HWND{}, win::WM_MOUSEFIRST, win::WM_MOUSELAST,
                          win::PM_REMOVE)) {
      if (QuitPending() || !win::IsWindow(window)) {
        abandoned = true;
        break;
      }
      win::WaitMessage();
      continue;
    }
    const gdi::Point at = win::ClientToScreen(
        msg.hwnd, {win::GET_X_LPARAM(msg.lParam), win::GET_Y_LPARAM(msg.lParam)});
    if (msg.message == win::WM_LBUTTONDOWN) {
      anchor = at;
      rect = Spanning(anchor, anchor);
      frame.Replace(gdi::Rect{}, rect);
      dragging = true;
    }
    if (dragging) {
      const gdi::Rect next = Spanning(anchor, at);
      frame.Replace(rect, next);
      rect = next;
    }
    if (msg.message == win::WM_LBUTTONUP) break;
  }

  frame.Replace(rect, gdi::Rect{});
  win::SetCursor(previousCursor);
  win::ReleaseCapture();
  if (abandoned) return std::nullopt;
  return rect;
}

ViewRanges ZoomedRanges(const ViewRanges& view, gdi::Size client, gdi::Point p1, gdi::Point p2) {
  const auto plotWidth = static_cast<std::int16_t>(client.width - 2 * kMarginX);
  const auto plotHeight = static_cast<std::int16_t>(client.height - 2 * kMarginY);
  const double sx = plotWidth / (view.xMax - view.xMin);
  const double ox = kMarginX - sx * view.xMin;
  const double sy = plotHeight / (view.yMin - view.yMax);  // negative: y grows upward
  const double oy = kMarginY - sy * view.yMax;
  ViewRanges zoomed;
  zoomed.xMin = (p1.x - ox) / sx;
  zoomed.xMax = (p2.x - ox) / sx;
  zoomed.yMax = (p1.y - oy) / sy;
  zoomed.yMin = (p2.y - oy) / sy;
  return zoomed;
}

void ZoomView(GraphDocument& doc, win::HWND window) {
  if (!TakeViewState(doc)) return;
  const gdi::Rect client = win::GetClientRect(window);
  ShowNote(doc, " ZOOM ", "Hold Mouse Button Down and Move Mouse to Enclose Desired Region");
  const std::optional<gdi::Rect> chosen = TrackZoomRectangle(window);
  if (!chosen || !win::IsWindow(window)) return;
  const gdi::Point p1 = win::ScreenToClient(window, {chosen->left, chosen->top});
  const gdi::Point p2 = win::ScreenToClient(window, {chosen->right, chosen->bottom});
  // A click without a drag, or a band of no width or height, leaves that axis as it was.
  const ViewRanges view{doc.xMin, doc.xMax, doc.yMin, doc.yMax};
  ApplyView(doc, ZoomedRanges(view, gdi::Size{client.Width(), client.Height()}, p1, p2));
  win::InvalidateRect(window, nullptr, true);
}

namespace {

// Grows (factor 1) or shrinks (factor -1/2) each range by its half width on both sides.
void ScaleView(GraphDocument& doc, win::HWND window, double factor) {
  if (!TakeViewState(doc)) return;
  const double dx = std::fabs((doc.xMax - doc.xMin) / 2.0);
  const double dy = std::fabs((doc.yMax - doc.yMin) / 2.0);
  ApplyView(doc, ViewRanges{doc.xMin - factor * dx, doc.xMax + factor * dx, doc.yMin - factor * dy,
                            doc.yMax + factor * dy});
  win::InvalidateRect(window, nullptr, true);
}

}  // namespace

void ExpandView(GraphDocument& doc, win::HWND window) {
  ScaleView(doc, window, 1.0);
}

void ReduceView(GraphDocument& doc, win::HWND window) {
  ScaleView(doc, window, -0.5);
}
