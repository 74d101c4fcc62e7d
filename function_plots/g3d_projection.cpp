/*
 * Maps the ranges to an oblique screen projection. OriginOf places a curve's start from its y
 * value, HeightOf scales a function value into -zs..zs, and Project combines the origin, x and
 * height into a device point held to the horizon columns. The 16-bit conversions raise the
 * floating-point error on values that are not numbers.
 */
#include "function_plots/g3d_projection.h"

#include <algorithm>
#include <cmath>

#include "document/pixel_rounding.h"
#include "document/recovery.h"

namespace {

bool SpanUsable(double low, double high) {
  const double span = high - low;
  // Checking the span as well rejects finite ends whose difference overflows to infinity.
  return std::isfinite(low) && std::isfinite(high) && std::isfinite(span) && span != 0.0;
}

// Truncation toward zero into the 16-bit coordinate range (saturating: a point far off the
// screen stays far off the screen instead of wrapping onto it).
std::int16_t TruncateToPixel(double value) {
  // Only NaN throws here; infinities are clamped to the ends of the 16-bit range.
  if (std::isnan(value)) ThrowFloatingPointError();
  const double t = std::trunc(value);
  return static_cast<std::int16_t>(std::clamp(t, -32768.0, 32767.0));
}

std::int16_t Checked16(double value) {
  if (!std::isfinite(value)) ThrowFloatingPointError();
  // Unlike TruncateToPixel, this also throws on infinities, and it rounds instead of truncating.
  return static_cast<std::int16_t>(RoundHalfDown(std::clamp(value, -32768.0, 32767.0)));
}

}  // namespace

bool RangesProjectable(const G3DRanges& r) {
  return SpanUsable(r.xMin, r.xMax) && SpanUsable(r.yMin, r.yMax) && SpanUsable(r.zMin, r.zMax);
}

// For an 800 by 600 client: cx_ = 401, by_ = 301 - 200 = 101, zs_ = 120, H' = 360 and W' = 640.
G3DProjection::G3DProjection(int clientRight, int clientBottom, const G3DRanges& ranges)
    : ranges_(ranges),
      width_(static_cast<std::int16_t>(std::min(clientRight, 1024))),
      height_(static_cast<std::int16_t>(std::min(clientBottom, 1024))),
      cx_(static_cast<std::int16_t>(width_ / 2 + 1)),
      by_(static_cast<std::int16_t>((height_ / 2 + 1) - height_ / 3)),
      zs_(0.2 * height_),
      heightSpan_(static_cast<std::int16_t>(RoundHalfDown(0.6 * height_))),
      widthSpan_(static_cast<std::int16_t>(RoundHalfDown(0.8 * width_))) {}

CurveOrigin G3DProjection::OriginOf(double y) const {
  // i is by_ at yMax and by_ - H' at yMin. With 800 by 600 that is 101 and -259, so the yMin curve
  // starts about 207,389, lower and further left than the yMax curve at about 477,209.
  const double i = (y - ranges_.yMax) * heightSpan_ / (ranges_.yMax - ranges_.yMin) + by_;
  return CurveOrigin{Checked16(cx_ + 0.75 * i), Checked16(heightSpan_ - (by_ + 0.5 * i))};
}

double G3DProjection::HeightOf(double value) const {
  // The height is +zs at zMax and -zs at zMin, with a linear scale in between.
  const double h = zs_ + (value - ranges_.zMax) * 2 * zs_ / (ranges_.zMax - ranges_.zMin);
  if (!std::isfinite(h)) ThrowFloatingPointError();
  return h;
}

gdi::Point G3DProjection::Project(CurveOrigin origin, double x, double h) const {
  // W'/2 and W'/4 are integer divisions of the integer W'.
  const double d =
      (x - ranges_.xMax) * (widthSpan_ / 2) / (ranges_.xMax - ranges_.xMin) + widthSpan_ / 4;
  const int sx = std::clamp<int>(TruncateToPixel(origin.u + d), 0, kLastHorizonColumn);
  // The height is subtracted, so greater values rise on the screen.
  return gdi::Point{sx, TruncateToPixel(origin.v - h)};
}

int BandOf(double h, double zs) {
  // With zs = 120 the band boundaries are about -80, -40, 0, 40 and 80.
  if (h < -0.667 * zs) return 1;
  if (h < -0.333 * zs) return 2;
  if (h < 0) return 3;
  if (h < 0.333 * zs) return 4;
  if (h < 0.667 * zs) return 5;
  return 6;
}
