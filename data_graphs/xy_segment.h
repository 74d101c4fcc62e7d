#pragma once
// Keeping device coordinates of far-away points usable: the point set stores 16-bit pixels, so
// a position beyond that range is held at its end, and a line toward such a point is cut from
// its true course before it is drawn.

#include <cstdint>
#include <optional>

#include "platform/gdi/geometry.h"

struct RealPoint {
  double x = 0.0;
  double y = 0.0;
};

struct PixelSegment {
  std::int16_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};

// Truncated toward zero and held within -32768..32767; NaN gives -32768 (off every drawing).
[[nodiscard]] int ClampToPixelRange(double v);

// Both coordinates finite and within the 16-bit range.
[[nodiscard]] bool FitsPixelRange(double x, double y);

// A rectangle around `bounds` wide enough that every cut end lies outside what is drawn.
[[nodiscard]] gdi::Rect GuardRect(const gdi::Rect& bounds);

// The part of the segment from `a` to `b` inside `guard`, ends truncated to pixels; nothing
// when the segment misses it or a coordinate is not finite.
[[nodiscard]] std::optional<PixelSegment> ClipSegment(RealPoint a, RealPoint b,
                                                      const gdi::Rect& guard);
