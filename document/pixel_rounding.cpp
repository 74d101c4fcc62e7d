/*
 * Turns real coordinates into integer pixels using half-down rounding with clamping, and gives
 * scaled logarithmic offsets.
 */
#include "document/pixel_rounding.h"

#include <cmath>
#include <limits>

int RoundHalfDown(double x) {
  if (std::isnan(x)) return 0;
  const double f = std::floor(x);
  const double r = (x - f > 0.5) ? std::ceil(x) : f;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (r <= kLow) return std::numeric_limits<int>::min();
  if (r >= kHigh) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

int LogPixel(double v, double scale) {
  // Written as !(v > 0.0), which also catches NaN, so log10 never sees zero, a negative value or
  // NaN.
  if (!(v > 0.0)) return 0;
  return RoundHalfDown(std::log10(v) * scale);
}
