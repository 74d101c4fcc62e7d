#pragma once
// Inner painting routines shared by the primitives: brush spans, pen pixels and lines, all in
// device units on a clipped Surface. Colours are resolved once per primitive, never per pixel.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/device_context.h"

namespace gdi::raster {

struct BrushPaint {
  BrushKind kind = BrushKind::Null;
  ColorRef color = kBlack;  // solid colour, or the hatch lines
  ColorRef set = kBlack;    // pattern: colour of set bits (background colour)
  ColorRef clear = kBlack;  // pattern: colour of clear bits (text colour); hatch: gap colour
  bool paintGaps = true;    // hatch gaps are painted only in opaque mode
  std::array<std::uint8_t, 8> rows{};
};

struct PenPaint {
  bool visible = false;
  ColorRef color = kBlack;
  ColorRef gapColor = kWhite;
  bool paintGaps = false;
  int width = 1;                           // device pixels
  std::vector<std::uint8_t> pattern;       // 1 = dash pixel; empty = solid
  std::vector<std::pair<int, int>> stamp;  // wide pens: (dy, dx) offsets of the round tip
};

[[nodiscard]] BrushPaint BrushFor(const DeviceContext& dc);
[[nodiscard]] BrushPaint SolidPaint(ColorRef color);
[[nodiscard]] PenPaint PenFor(const DeviceContext& dc);

// Paints pixels [x0, x1) of row y with the brush, clipped to the surface.
void FillSpan(Surface& s, int y, int x0, int x1, const BrushPaint& brush);
void FillRect(Surface& s, const Rect& r, const BrushPaint& brush);

// One pen pixel (a round tip for wide pens); `on` false paints a style gap.
void PlotPen(Surface& s, const PenPaint& pen, int x, int y, bool on);

// A line from a to b; the end point is painted only when `includeEnd`. `phase` counts pixels
// along a styled pen so that connected segments continue its pattern.
void DrawLine(Surface& s, const PenPaint& pen, Point a, Point b, bool includeEnd, int& phase);

// A closed outline through device points (the last point joins the first).
void StrokeClosed(Surface& s, const PenPaint& pen, std::span<const Point> points);

}  // namespace gdi::raster
