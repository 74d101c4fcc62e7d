#pragma once
// Lines and single pixels. LineTo paints from the current position up to, but not including,
// the end point, and the end point becomes the current position.

#include <span>

#include "platform/gdi/device_context.h"

namespace gdi {

constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

// Returns the previous current position.
Point MoveTo(DeviceContext& dc, int x, int y);
bool LineTo(DeviceContext& dc, int x, int y);
// Joined lines through the points; the last point is not painted. The current position is
// neither used nor changed.
bool Polyline(DeviceContext& dc, std::span<const Point> points);
// The colour painted, or CLR_INVALID when the point is outside the clip or the target.
ColorRef SetPixel(DeviceContext& dc, int x, int y, ColorRef color);
[[nodiscard]] ColorRef GetPixel(const DeviceContext& dc, int x, int y);

}  // namespace gdi
