/*
 * Draws rectangles, ellipses, arcs, pies, polygons and brush fills for a DeviceContext. Each call
 * converts its coordinates to device units, resolves the pen and brush once, asks BeginPrimitive
 * for a surface (for outlined shapes grown by the pen width), passes the shape as a vector path to
 * the vector recorder, then paints the fill before the outline so the pen covers the fill's edge.
 * The three elliptic calls share DrawEllipticShape, where a Wedge of directions picks the pixels
 * belonging to an arc or pie.
 */
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <climits>
#include <numbers>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/gdi/ellipse_raster.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

namespace {

// Directions measured with y upward on the device, so "counter-clockwise" is as seen on the
// screen whatever the mapping (a y-up mapping keeps the sense a y-up drawing expects).
struct Wedge {
  bool full = true;
  double sx = 1, sy = 0, ex = 1, ey = 0;

  // se > 0 means the end lies less than a half turn counter-clockwise of the start, so p must be
  // past the start and before the end; se < 0 means a wedge wider than a half turn, the union of
  // the two half planes.
  [[nodiscard]] bool Contains(double px, double py) const {
    if (full) return true;
    const double se = sx * ey - sy * ex;
    const double sp = sx * py - sy * px;
    const double pe = px * ey - py * ex;
    if (se > 0) return sp >= 0 && pe >= 0;
    if (se < 0) return sp >= 0 || pe >= 0;
    return sp >= 0;  // a half turn
  }
};

Wedge MakeWedge(const raster::EllipseShape& e, Point start, Point end) {
  Wedge w;
  w.sx = start.x - e.cx;
  w.sy = e.cy - start.y;
  w.ex = end.x - e.cx;
  w.ey = e.cy - end.y;
  if (w.sx == 0 && w.sy == 0) w.sx = 1;
  if (w.ex == 0 && w.ey == 0) w.ex = 1;
  const double cross = w.sx * w.ey - w.sy * w.ex;
  const double dot = w.sx * w.ex + w.sy * w.ey;
  // Start and end in one direction make the whole ellipse. For start (cx+10, cy) and end (cx,
  // cy-10) on the device, sx = 10, sy = 0, ex = 0, ey = 10 and cross = 100 > 0: the quarter from
  // right to top.
  w.full = cross == 0 && dot > 0;
  return w;
}

// Where the radial in direction (dx, dy) (y upward) meets the outline.
Point RadialEnd(const raster::EllipseShape& e, double dx, double dy) {
  const double rx = std::max(e.rx, 0.5), ry = std::max(e.ry, 0.5);
  // t scales the direction onto (x/rx)² + (y/ry)² = 1, with radii raised to 0.5 to keep the
  // division finite; for rx = 10, ry = 5 and direction (1, 1), t = 1/√0.05 ≈ 4.47.
  const double t = 1.0 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
  return Point{static_cast<int>(std::floor(e.cx + t * dx + 0.5)),
               static_cast<int>(std::floor(e.cy - t * dy + 0.5))};
}

Point Center(const raster::EllipseShape& e) {
  return Point{static_cast<int>(std::floor(e.cx + 0.5)), static_cast<int>(std::floor(e.cy + 0.5))};
}

void StrokeOutline(Surface& s, const raster::PenPaint& pen, const raster::EllipseShape& e,
                   const Wedge& w) {
  if (!pen.visible) return;
  raster::Span runs[2];
  for (std::size_t i = 0; i < e.rows.size(); ++i) {
    const int y = e.box.top + static_cast<int>(i);
    // Each row gives at most two outline runs with inclusive ends; every pixel inside the wedge is
    // plotted as an "on" pixel, so the pen's dash style is not followed along the curve.
    const int n = e.OutlineRuns(i, runs);
    for (int k = 0; k < n; ++k)
      for (int x = runs[k].x0; x <= runs[k].x1; ++x)
        if (w.Contains(x - e.cx, e.cy - y)) raster::PlotPen(s, pen, x, y, true);
  }
}

void FillInside(Surface& s, const raster::BrushPaint& brush, const raster::EllipseShape& e,
                const Wedge& w) {
  if (brush.kind == BrushKind::Null) return;
  for (std::size_t i = 0; i < e.rows.size(); ++i) {
    const raster::Span row = e.rows[i];
    const int y = e.box.top + static_cast<int>(i);
    if (row.Empty() || y < s.clip.top || y >= s.clip.bottom) continue;
    if (w.full) {
      raster::FillSpan(s, y, row.x0, row.x1 + 1, brush);
      continue;
    }
    // Only the clipped part of the row is tested: huge pies (a radius past the page) stay cheap.
    const int x0 = std::max(row.x0, s.clip.left), x1 = std::min(row.x1, s.clip.right - 1);
    int runStart = -1;
    // The loop runs one past x1, where `in` is false, so a run reaching the row's end is still
    // filled.
    for (int x = x0; x <= x1 + 1; ++x) {
      const bool in = x <= x1 && w.Contains(x - e.cx, e.cy - y);
      if (in && runStart < 0) runStart = x;
      if (!in && runStart >= 0) {
        raster::FillSpan(s, y, runStart, x, brush);
        runStart = -1;
      }
    }
  }
}

// The parametric angle, in degrees, of the outline point in direction (dx, dy) (y upward).
double ParametricDegrees(const raster::EllipseShape& e, double dx, double dy) {
  const double rx = std::max(e.rx, 0.5), ry = std::max(e.ry, 0.5);
  // Dividing by the radii yields the parameter t of the point (rx cos t, ry sin t), which differs
  // from the polar angle unless rx equals ry.
  return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
}

// The elliptic shape as a vector outline: the ellipse through the centres of its extreme
// pixels, a wedge of it for pies, an open curve for arcs.
VectorPath EllipticPath(const raster::EllipseShape& e, const Wedge& w, bool outlineOnly,
                        bool pie) {
  const RectF box{e.box.left + 0.5, e.box.top + 0.5, e.box.right - 0.5, e.box.bottom - 0.5};
  const double cx = e.cx + 0.5, cy = e.cy + 0.5;
  double start = 0, sweep = 360;
  if (!w.full && (pie || outlineOnly)) {
    start = ParametricDegrees(e, w.sx, w.sy);
    // Adding 720 keeps the difference positive: start 90 and end 0 give a sweep of 270,
    // counter-clockwise with y upward; equal angles give 0, which becomes a full turn.
    sweep = std::fmod(ParametricDegrees(e, w.ex, w.ey) - start + 720.0, 360.0);
    if (sweep <= 0) sweep = 360;
  }
  const double a = start * std::numbers::pi / 180.0;
  const PointF first{cx + e.rx * std::cos(a), cy - e.ry * std::sin(a)};
  VectorPath path;
  // A pie starts at the centre, so closing draws the second radius; an arc stays open and a full
  // ellipse is closed.
  if (pie) {
    path.MoveTo({cx, cy}).ArcTo(box, start, sweep).Close();
  } else {
    path.MoveTo(first).ArcTo(box, start, sweep);
    if (!outlineOnly) path.Close();
  }
  return path;
}

bool DrawEllipticShape(DeviceContext& dc, int left, int top, int right, int bottom, Point start,
                       Point end, bool outlineOnly, bool pie) {
  const Rect box = dc.ToDeviceRect(Rect{left, top, right, bottom}).Normalized();
  const raster::PenPaint pen = raster::PenFor(dc);
  auto surface = dc.BeginPrimitive(Rect{box.left - pen.width, box.top - pen.width,
                                        box.right + pen.width, box.bottom + pen.width});
  if (box.IsEmpty() || !surface) return true;
  const raster::EllipseShape e = raster::MakeEllipse(box);
  Wedge w;
  if (pie || outlineOnly) w = MakeWedge(e, dc.ToDevice(start), dc.ToDevice(end));
  // Arcs are recorded with a default BrushPaint of kind Null, so their vector form is not filled.
  if (surface->recording)
    vector::RecordShape(*surface, EllipticPath(e, w, outlineOnly, pie),
                        outlineOnly ? raster::BrushPaint{} : raster::BrushFor(dc), pen);
  if (!outlineOnly) FillInside(*surface, raster::BrushFor(dc), e, w);
  StrokeOutline(*surface, pen, e, w);
  if (pie && pen.visible) {
    // Both radii share one phase and include their outer end, so the pixel where each meets the
    // outline is painted; a full wedge draws only the start radius.
    int phase = 0;
    const Point c = Center(e);
    raster::DrawLine(*surface, pen, c, RadialEnd(e, w.sx, w.sy), true, phase);
    if (!w.full) raster::DrawLine(*surface, pen, c, RadialEnd(e, w.ex, w.ey), true, phase);
  }
  return true;
}

}  // namespace

bool Rectangle(DeviceContext& dc, int left, int top, int right, int bottom) {
  const Rect r = dc.ToDeviceRect(Rect{left, top, right, bottom}).Normalized();
  const raster::PenPaint pen = raster::PenFor(dc);
  auto surface = dc.BeginPrimitive(
      Rect{r.left - pen.width, r.top - pen.width, r.right + pen.width, r.bottom + pen.width});
  if (r.IsEmpty() || !surface) return true;
  const raster::BrushPaint brush = raster::BrushFor(dc);
  // For device rect {0, 0, 10, 5} without a pen, column x = 9 and row y = 4 stay unpainted.
  if (!pen.visible) {
    // Without an outline the inside still stops one pixel short of right and bottom.
    const Rect inside{r.left, r.top, r.right - 1, r.bottom - 1};
    raster::FillRect(*surface, inside, brush);
    if (!inside.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(inside), brush);
    return true;
  }
  if (surface->recording) {
    const double l = r.left + 0.5, t = r.top + 0.5, rt = r.right - 0.5, b = r.bottom - 0.5;
    vector::RecordShape(*surface,
                        VectorPath().MoveTo({l, t}).LineTo({rt, t}).LineTo({rt, b}).LineTo({l, b}).Close(),
                        brush, pen);
  }
  // The outline runs on the outermost pixels and the fill covers what lies between: for {0, 0, 10,
  // 5}, outline at x = 0 and 9, y = 0 and 4, fill {1, 1, 9, 4}.
  raster::FillRect(*surface, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush);
  const Point corners[4] = {
      {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
  raster::StrokeClosed(*surface, pen, corners);
  return true;
}

bool Ellipse(DeviceContext& dc, int left, int top, int right, int bottom) {
  return DrawEllipticShape(dc, left, top, right, bottom, {}, {}, false, false);
}

bool Arc(DeviceContext& dc, int left, int top, int right, int bottom, int xStart, int yStart,
         int xEnd, int yEnd) {
  return DrawEllipticShape(dc, left, top, right, bottom, {xStart, yStart}, {xEnd, yEnd}, true,
                           false);
}

bool Pie(DeviceContext& dc, int left, int top, int right, int bottom, int xStart, int yStart,
         int xEnd, int yEnd) {
  return DrawEllipticShape(dc, left, top, right, bottom, {xStart, yStart}, {xEnd, yEnd}, false,
                           true);
}

bool Polygon(DeviceContext& dc, std::span<const Point> points) {
  // Fewer than two points is the only case reported as failure; other polygons return true even
  // when nothing is painted.
  if (points.size() < 2) return false;
  std::vector<Point> p(points.size());
  Rect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (std::size_t i = 0; i < points.size(); ++i) {
    p[i] = dc.ToDevice(points[i]);
    bounds = Rect{std::min(bounds.left, p[i].x), std::min(bounds.top, p[i].y),
                  std::max(bounds.right, p[i].x + 1), std::max(bounds.bottom, p[i].y + 1)};
  }
  const raster::PenPaint pen = raster::PenFor(dc);
  auto surface = dc.BeginPrimitive(Rect{bounds.left - pen.width, bounds.top - pen.width,
                                        bounds.right + pen.width, bounds.bottom + pen.width});
  if (!surface) return true;
  const raster::BrushPaint brush = raster::BrushFor(dc);
  if (surface->recording) {
    VectorPath path;
    path.MoveTo(vector::Centre(p[0]));
    for (std::size_t i = 1; i < p.size(); ++i) path.LineTo(vector::Centre(p[i]));
    path.Close();
    vector::RecordShape(*surface, std::move(path), brush, pen, 0,
                        dc.GetState().polyFillMode == WINDING ? FillRule::Winding
                                                              : FillRule::EvenOdd);
  }
  if (brush.kind != BrushKind::Null) {
    // Scan rows through pixel centres; an edge covers rows [min y, max y).
    const bool winding = dc.GetState().polyFillMode == WINDING;
    const int y0 = std::max(bounds.top, surface->clip.top);
    const int y1 = std::min(bounds.bottom, surface->clip.bottom);
    std::vector<std::pair<double, int>> crossings;
    for (int y = y0; y < y1; ++y) {
      crossings.clear();
      for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        // Where one edge ends and the next continues in the same vertical direction, only the edge
        // starting at that vertex counts, so the row is not crossed twice.
        if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
        const double x = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
        crossings.emplace_back(x, b.y > a.y ? 1 : -1);
      }
      std::sort(crossings.begin(), crossings.end());
      int wind = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        wind += crossings[i].second;
        // Crossings carry +1 for edges running down the device and -1 for up; after crossing i,
        // the span to i + 1 is inside when the sum is nonzero (winding) or i is even (alternate).
        const bool inside = winding ? wind != 0 : i % 2 == 0;
        if (!inside) continue;
        // Rounding both crossings up fills pixels with xa ≤ x < xb: crossings 2.3 and 7.0 fill x =
        // 3 to 6.
        const int xa = static_cast<int>(std::ceil(crossings[i].first));
        const int xb = static_cast<int>(std::ceil(crossings[i + 1].first));
        raster::FillSpan(*surface, y, xa, xb, brush);
      }
    }
  }
  raster::StrokeClosed(*surface, pen, p);
  return true;
}

int FillRect(DeviceContext& dc, const Rect& rect, const Brush& brush) {
  const Rect r = dc.ToDeviceRect(rect).Normalized();
  auto surface = dc.BeginPrimitive(r);
  // Returns 0 with nothing painted when there is no surface or brush.AsBrush() gives nothing, else
  // 1.
  if (!surface || !brush.AsBrush()) return 0;
  // Resolve the brush against this context's colours without changing its selection. The copy
  // keeps this right when `brush` is the selected brush itself.
  State& s = dc.GetState();
  Brush wanted = brush;
  const Brush previous = std::exchange(s.brush, std::move(wanted));
  // BrushFor reads the selected brush with the context's background and text colours and
  // background mode, so the temporary selection gives hatch and pattern brushes this context's
  // colours.
  const raster::BrushPaint paint = raster::BrushFor(dc);
  s.brush = previous;
  raster::FillRect(*surface, r, paint);
  const Rect inside = r.Intersected(surface->clip);
  if (!inside.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(r), paint);
  return 1;
}

}  // namespace gdi
