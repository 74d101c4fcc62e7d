/*
 * Draws the start screen: a circle in palette colour 15, the title and version text, then 24
 * rounds of squares inscribed in the circle. Each round computes five corners 90 degrees apart,
 * starting 4 degrees further than the round before, and a pen counter shared across rounds steps
 * before every side, so colours run 1..15 in turn. The key and mouse state is checked after each
 * round to cut the animation short.
 */
#include "shell/start_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/gdi/text.h"
#include "platform/window.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"
#include "text/titles.h"

namespace {

constexpr int kRounds = 24;
constexpr int kPenCount = 16;
// The angle constant of the squares (deliberately not full-precision pi).
constexpr double kPi = 3.1415927;

struct RealPoint {
  double x = 0.0;
  double y = 0.0;
};

// Pen counter: 1..15, back to 1 after 15.
int NextPen(int q) {
  return q >= 15 ? 1 : q + 1;
}

bool StopRequested() {
  // A negative value means the high bit is set: the key or button is down at the time of the call.
  return win::GetAsyncKeyState(win::VK_ESCAPE) < 0 || win::GetAsyncKeyState(win::VK_LBUTTON) < 0;
}

void Line(gdi::DeviceContext& dc, RealPoint from, RealPoint to) {
  // Each coordinate truncated toward zero.
  DrawLine(dc, static_cast<std::int16_t>(from.x), static_cast<std::int16_t>(from.y),
           static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y));
}

}  // namespace

void DrawStartScreen(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect) {
  const int w = rect.right;
  const int h = rect.bottom;
  gdi::TextMetrics metrics{};
  gdi::GetTextMetrics(dc, metrics);
  const int acw = metrics.tmAveCharWidth;
  const int cx = w / 2;
  const int cy = h / 2;
  // Radius sits 4 pixels inside the smaller half-side: a 640 x 480 client gives centre 320,240 and
  // radius 236.
  const int r = std::min(cx, cy) - 4;

  std::array<gdi::Pen, kPenCount> pens;
  for (int i = 0; i < kPenCount; ++i)
    pens[i] = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(static_cast<std::int16_t>(i)));
  // Pen 15 draws the circle; the pen selected before is kept to restore at the end.
  const gdi::GdiObject originalPen = gdi::SelectObject(dc, pens[15]);
  DrawCircle(dc, static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy),
             static_cast<std::int16_t>(r));

  gdi::SetBkColor(dc, PaletteColor(0));
  gdi::SetTextColor(dc, PaletteColor(15));
  DrawMainTitle(doc, dc, rect, static_cast<std::int16_t>(w),
                static_cast<std::int16_t>(cy - 2 * acw), "VORTELIN", 15);
  std::snprintf(doc.scratchText.data(), doc.scratchText.size(), " ver. 2.8 ");
  // Placed about centred, nine average character widths wide, one width below the middle.
  gdi::TextOut(dc, cx - (9 * acw) / 2, cy + acw, TextOf(doc.scratchText));

  int q = 1;
  for (int n = 1; n <= kRounds; ++n) {
    std::array<RealPoint, 5> points;
    // Round n starts at 4(n-1) degrees: round 1 at 0, round 24 at 92; corner 4 lands 360 degrees
    // past corner 0.
    int g = 4 * n - 4;
    for (int j = 0; j <= 4; ++j) {
      const double t = g * kPi / 180.0;
      // Screen y grows downward, so the sine is subtracted to turn counterclockwise.
      points[j] = RealPoint{std::cos(t) * r + cx, cy - std::sin(t) * r};
      g += 90;
      if (j > 0) {
        q = NextPen(q);
        gdi::SelectObject(dc, pens[q]);
        Line(dc, points[j], points[j - 1]);
      }
    }
    // Points 0 and 4 coincide: nothing shows, but the pen counter moves on.
    q = NextPen(q);
    gdi::SelectObject(dc, pens[q]);
    Line(dc, points[0], points[4]);
    if (StopRequested()) break;
  }

  if (originalPen) gdi::SelectObject(dc, originalPen);
}
