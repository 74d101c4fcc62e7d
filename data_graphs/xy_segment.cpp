/*
 * Turns real device coordinates into 16-bit pixels and cuts segments to a guard rectangle around
 * the drawing with Liang-Barsky clipping.
 */
#include "data_graphs/xy_segment.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLowest = -32768.0;
constexpr double kHighest = 32767.0;
// The guard reaches 1024 pixels past the bounds on each side and is held within ±30000, which
// keeps its edges inside the 16-bit range.
constexpr int kGuardMargin = 1024;
constexpr int kGuardLimit = 30000;
}  // namespace

int ClampToPixelRange(double v) {
  // NaN is tested first: std::clamp would pass it through, and converting NaN to int is undefined.
  if (std::isnan(v)) return static_cast<int>(kLowest);
  return static_cast<int>(std::clamp(std::trunc(v), kLowest, kHighest));
}

bool FitsPixelRange(double x, double y) {
  // The upper test is < 32768, so 32767.5 fits and truncates to 32767.
  return std::isfinite(x) && std::isfinite(y) && x >= kLowest && x < kHighest + 1.0 &&
         y >= kLowest && y < kHighest + 1.0;
}

gdi::Rect GuardRect(const gdi::Rect& bounds) {
  auto limit = [](int v) { return std::clamp(v, -kGuardLimit, kGuardLimit); };
  return gdi::Rect{limit(bounds.left - kGuardMargin), limit(bounds.top - kGuardMargin),
                   limit(bounds.right + kGuardMargin), limit(bounds.bottom + kGuardMargin)};
}

std::optional<PixelSegment> ClipSegment(RealPoint a, RealPoint b, const gdi::Rect& guard) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
    return std::nullopt;
  // Liang-Barsky: the parameter interval [t0, t1] of a + t (b - a) inside the rectangle.
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - guard.left, guard.right - a.x, a.y - guard.top, guard.bottom - a.y};
  for (int k = 0; k < 4; ++k) {
    // A zero p means the segment runs parallel to that edge: it lies wholly outside when q is
    // negative; otherwise that edge sets no bound.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    // A negative p means the segment enters across that edge, which raises t0; a positive p means
    // it leaves, which lowers t1.
    if (p[k] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  auto pixel = [](double v) { return static_cast<std::int16_t>(ClampToPixelRange(v)); };
  return PixelSegment{pixel(a.x + t0 * dx), pixel(a.y + t0 * dy), pixel(a.x + t1 * dx),
                      pixel(a.y + t1 * dy)};
}
