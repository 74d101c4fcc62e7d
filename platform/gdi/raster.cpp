/*
 * Turns a context's pen and brush into paint descriptions with device colours, then paints them
 * onto a clipped Surface as brush spans, rectangles, pen pixels or round tips, dashed Bresenham
 * lines and closed outlines. BrushFor and PenFor run once per primitive, and the painting routines
 * only read their results. A dash position lives in a caller-owned phase counter, so DrawLine
 * calls that share it continue one pattern.
 */
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/fill_pixels.h"

namespace gdi::raster {

namespace {

// Dash patterns of the styled pens as alternating on/off lengths, starting with "on".
std::vector<std::uint8_t> PatternFor(int style) {
  std::vector<int> runs;
  switch (style) {
    case PS_DASH:
      runs = {18, 6};
      break;
    case PS_DOT:
      runs = {3, 3};
      break;
    case PS_DASHDOT:
      runs = {9, 6, 3, 6};
      break;
    case PS_DASHDOTDOT:
      runs = {9, 3, 3, 3, 3, 3};
      break;
    default:
      return {};
  }
  // The runs become one entry per pixel: PS_DASH gives 18 ones then 6 zeros, a period of 24 that
  // DrawLine indexes with phase % period.
  std::vector<std::uint8_t> mask;
  for (std::size_t i = 0; i < runs.size(); ++i)
    mask.insert(mask.end(), static_cast<std::size_t>(runs[i]), i % 2 == 0 ? 1 : 0);
  return mask;
}

// Keeps the square's pixels whose distance from its centre is within width/2 plus slack; widths 1
// and 2 keep the whole square. For width 4, o = 1, c = 1.5 and the limit is 4.25, so the corners
// (4.5) drop out and 12 offsets from -1 to 2 remain.
std::vector<std::pair<int, int>> RoundStamp(int width) {
  std::vector<std::pair<int, int>> offsets;
  const int o = (width - 1) / 2;
  const double c = (width - 1) / 2.0;
  const double r2 = (width / 2.0) * (width / 2.0);
  for (int j = 0; j < width; ++j)
    for (int i = 0; i < width; ++i) {
      const double u = i - c, v = j - c;
      if (width <= 2 || u * u + v * v <= r2 + 0.25) offsets.emplace_back(j - o, i - o);
    }
  return offsets;
}

}  // namespace

BrushPaint BrushFor(const DeviceContext& dc) {
  BrushPaint p;
  const BrushData* b = dc.GetState().brush.AsBrush();
  if (!b) return p;
  const State& s = dc.GetState();
  p.kind = b->kind;
  p.color = dc.DeviceColor(b->color);
  p.rows = b->rows;
  if (b->kind == BrushKind::Pattern) {
    p.set = dc.DeviceColor(s.bkColor);
    p.clear = dc.DeviceColor(s.textColor);
  } else if (b->kind == BrushKind::Hatch) {
    p.clear = dc.DeviceColor(s.bkColor);
    p.paintGaps = s.bkMode == OPAQUE;
  }
  return p;
}

BrushPaint SolidPaint(ColorRef color) {
  BrushPaint p;
  p.kind = BrushKind::Solid;
  p.color = color;
  return p;
}

PenPaint PenFor(const DeviceContext& dc) {
  PenPaint p;
  const PenData* pen = dc.GetState().pen.AsPen();
  if (!pen || pen->style == PS_NULL) return p;
  p.visible = true;
  p.color = dc.DeviceColor(pen->color);
  p.gapColor = dc.DeviceColor(dc.GetState().bkColor);
  p.paintGaps = dc.GetState().bkMode == OPAQUE;
  // The width is scaled to device pixels and held at 1 or more, so a zero-width pen draws one
  // pixel wide.
  p.width = std::max(1, dc.ScaleX(pen->width));
  if (p.width > 1) {
    p.stamp = RoundStamp(p.width);  // wide pens are always solid
  } else {
    p.pattern = PatternFor(pen->style);
  }
  return p;
}

void FillSpan(Surface& s, int y, int x0, int x1, const BrushPaint& brush) {
  if (brush.kind == BrushKind::Null || y < s.clip.top || y >= s.clip.bottom) return;
  x0 = std::max(x0, s.clip.left);
  x1 = std::min(x1, s.clip.right);
  if (x0 >= x1) return;
  ColorRef* row = &s.pixels.At(0, y);
  switch (brush.kind) {
    case BrushKind::Solid:
      FillPixels(row + x0, static_cast<std::size_t>(x1 - x0), brush.color);
      break;
    case BrushKind::Hatch: {
      // Row y & 7 of the 8×8 bits is used, and column x & 7 is tested from the high bit down: for
      // x = 2 the shift by 2 brings bit 5 to 0x80.
      const unsigned bits = brush.rows[static_cast<std::size_t>(y & 7)];
      for (int x = x0; x < x1; ++x) {
        if ((bits << (x & 7)) & 0x80u) {
          row[x] = brush.color;
        } else if (brush.paintGaps) {
          row[x] = brush.clear;
        }
      }
      break;
    }
    case BrushKind::Pattern: {
      // The pattern is aligned to the buffer's origin, so adjacent fills join seamlessly.
      const unsigned bits = brush.rows[static_cast<std::size_t>(y & 7)];
      for (int x = x0; x < x1; ++x) row[x] = ((bits << (x & 7)) & 0x80u) ? brush.set : brush.clear;
      break;
    }
    case BrushKind::Null:
      break;
  }
}

void FillRect(Surface& s, const Rect& r, const BrushPaint& brush) {
  const Rect c = r.Intersected(s.clip);
  for (int y = c.top; y < c.bottom; ++y) FillSpan(s, y, c.left, c.right, brush);
}

void PlotPen(Surface& s, const PenPaint& pen, int x, int y, bool on) {
  // A gap pixel is painted in the gap colour only in opaque mode; otherwise it is skipped.
  if (!on && !pen.paintGaps) return;
  const ColorRef c = on ? pen.color : pen.gapColor;
  if (pen.stamp.empty()) {
    if (s.clip.Contains({x, y})) s.pixels.At(x, y) = c;
    return;
  }
  for (const auto& [dy, dx] : pen.stamp)
    if (s.clip.Contains({x + dx, y + dy})) s.pixels.At(x + dx, y + dy) = c;
}

void DrawLine(Surface& s, const PenPaint& pen, Point a, Point b, bool includeEnd, int& phase) {
  if (!pen.visible) return;
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  // includeEnd adds one step so b itself is painted; from (0,0) to (4,2) without it the pixels are
  // (0,0), (1,0), (2,1), (3,1).
  const int steps = std::max(dx, dy) + (includeEnd ? 1 : 0);
  // A line wholly outside the clip (wide tips included) paints nothing; skip its loop.
  const int margin = pen.width;
  const Rect box = Rect{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin,
                        std::max(a.x, b.x) + margin + 1, std::max(a.y, b.y) + margin + 1};
  if (box.Intersected(s.clip).IsEmpty()) {
    // The skipped pixels still advance phase, so a later segment sharing it resumes the dash
    // pattern where it would have been.
    phase += steps;
    return;
  }
  const bool styled = !pen.pattern.empty();
  const int period = styled ? static_cast<int>(pen.pattern.size()) : 1;
  int x = a.x, y = a.y;
  // Bresenham error term starting at half the major extent; a step moves x when e > -dx and y when
  // e < dy, both on a diagonal step.
  int err = (dx > dy ? dx : -dy) / 2;
  for (int i = 0; i < steps; ++i) {
    bool on = true;
    if (styled) {
      on = pen.pattern[static_cast<std::size_t>(phase % period)] != 0;
      phase = (phase + 1) % period;
    }
    if (pen.stamp.empty() && on) {
      if (x >= s.clip.left && x < s.clip.right && y >= s.clip.top && y < s.clip.bottom)
        s.pixels.At(x, y) = pen.color;
    } else {
      PlotPen(s, pen, x, y, on);
    }
    const int e = err;
    if (e > -dx) {
      err -= dy;
      x += sx;
    }
    if (e < dy) {
      err += dx;
      y += sy;
    }
  }
}

void StrokeClosed(Surface& s, const PenPaint& pen, std::span<const Point> points) {
  if (!pen.visible || points.empty()) return;
  // One phase runs through every edge so dashes continue around corners; each edge leaves out its
  // end point, which the next edge starts on, and the last edge ends on the first point.
  int phase = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    DrawLine(s, pen, points[i], points[(i + 1) % points.size()], false, phase);
  // A shape that shrank to one point still shows that point.
  if (std::all_of(points.begin(), points.end(), [&](Point p) { return p == points[0]; }))
    PlotPen(s, pen, points[0].x, points[0].y, true);
}

}  // namespace gdi::raster
