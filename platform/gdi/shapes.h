#pragma once
// Filled shapes: the outline in the current pen, the inside in the current brush. Bounding
// boxes have exclusive right and bottom edges; Arc and Pie run counter-clockwise from the
// radial through the start point to the radial through the end point (equal radials: the
// whole ellipse).

#include <span>

#include "platform/gdi/device_context.h"

namespace gdi {

bool Rectangle(DeviceContext& dc, int left, int top, int right, int bottom);
bool Ellipse(DeviceContext& dc, int left, int top, int right, int bottom);
bool Arc(DeviceContext& dc, int left, int top, int right, int bottom, int xStart, int yStart,
         int xEnd, int yEnd);
bool Pie(DeviceContext& dc, int left, int top, int right, int bottom, int xStart, int yStart,
         int xEnd, int yEnd);
// Filled with the polygon fill mode (ALTERNATE or WINDING), outlined through every vertex.
bool Polygon(DeviceContext& dc, std::span<const Point> points);
// The rectangle's inside with `brush`, no outline, nothing selected changes.
int FillRect(DeviceContext& dc, const Rect& rect, const Brush& brush);

}  // namespace gdi
