/*
 * Thin wrappers over the line, arc and polygon calls, drawing with whatever pen and brush the
 * context has selected.
 */
#include "document/drawing_helpers.h"

#include <array>

#include "platform/gdi/constants.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/shapes.h"

void DrawLine(gdi::DeviceContext& dc, std::int16_t x1, std::int16_t y1, std::int16_t x2,
              std::int16_t y2) {
  gdi::MoveTo(dc, x1, y1);
  gdi::LineTo(dc, x2, y2);
}

void DrawCircle(gdi::DeviceContext& dc, std::int16_t cx, std::int16_t cy, std::int16_t r) {
  // Start and end at the top of the circle: equal radials make the whole ellipse.
  gdi::Arc(dc, cx - r, cy - r, cx + r, cy + r, cx, cy - r, cx, cy - r);
}

void DrawFrame(gdi::DeviceContext& dc, std::int16_t x1, std::int16_t y1, std::int16_t x2,
               std::int16_t y2) {
  gdi::MoveTo(dc, x1, y1);
  gdi::LineTo(dc, x2, y1);
  gdi::LineTo(dc, x2, y2);
  gdi::LineTo(dc, x1, y2);
  // Closing at the start leaves the current position back at (x1, y1).
  gdi::LineTo(dc, x1, y1);
}

// With front face (a, b)-(c, d) and depth 10, the top face rises to b - 10 and the side face
// reaches out to c + 10.
void DrawBox3D(gdi::DeviceContext& dc, std::int16_t a, std::int16_t b, std::int16_t c,
               std::int16_t d, std::int16_t depth) {
  const int e = depth;
  // The fill mode applies to all three polygons and stays set on the context afterwards.
  gdi::SetPolyFillMode(dc, gdi::ALTERNATE);
  const std::array<gdi::Point, 4> top = {{{a, b}, {a + e, b - e}, {c + e, b - e}, {c, b}}};
  const std::array<gdi::Point, 4> side = {{{c + e, b - e}, {c, b}, {c, d}, {c + e, d - e}}};
  const std::array<gdi::Point, 4> front = {{{a, b}, {a, d}, {c, d}, {c, b}}};
  gdi::Polygon(dc, top);
  gdi::Polygon(dc, side);
  gdi::Polygon(dc, front);
}
