/*
 * Implements line and pixel calls on a DeviceContext. Each call maps logical points to device
 * points, asks the context for a surface, paints raster pixels, and also records a vector stroke
 * or fill for the surface. When no surface is given, nothing is painted, yet LineTo and Polyline
 * still report success.
 */
#include "platform/gdi/lines.h"

#include <utility>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

Point MoveTo(DeviceContext& dc, int x, int y) {
  State& s = dc.GetState();
  // Resetting the phase makes the next line start at the beginning of the pen's dash pattern.
  s.penStylePhase = 0;
  return std::exchange(s.currentPosition, Point{x, y});
}

bool LineTo(DeviceContext& dc, int x, int y) {
  State& s = dc.GetState();
  const Point from = dc.ToDevice(s.currentPosition);
  const Point to = dc.ToDevice({x, y});
  // The position moves before the surface check, so it advances even when nothing is painted.
  s.currentPosition = Point{x, y};
  auto surface = dc.BeginPrimitive();
  if (!surface) return true;
  const raster::PenPaint pen = raster::PenFor(dc);
  vector::RecordStroke(*surface, VectorPath().MoveTo(vector::Centre(from)).LineTo(vector::Centre(to)),
                       pen, s.penStylePhase);
  // The context's phase is passed through, so consecutive LineTo calls continue one dash pattern;
  // pens wider than 1 are drawn with the wide flag.
  raster::DrawLine(*surface, pen, from, to, pen.width > 1, s.penStylePhase);
  return true;
}

bool Polyline(DeviceContext& dc, std::span<const Point> points) {
  if (points.size() < 2) return false;
  auto surface = dc.BeginPrimitive();
  if (!surface) return true;
  const raster::PenPaint pen = raster::PenFor(dc);
  if (surface->recording) {
    VectorPath path;
    path.MoveTo(vector::Centre(dc.ToDevice(points[0])));
    for (std::size_t i = 1; i < points.size(); ++i)
      path.LineTo(vector::Centre(dc.ToDevice(points[i])));
    vector::RecordStroke(*surface, std::move(path), pen);
  }
  // Polyline keeps its own phase, starting at 0 and running across its segments, and leaves the
  // context's phase untouched.
  int phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    raster::DrawLine(*surface, pen, dc.ToDevice(points[i - 1]), dc.ToDevice(points[i]),
                     pen.width > 1, phase);
  return true;
}

ColorRef SetPixel(DeviceContext& dc, int x, int y, ColorRef color) {
  const Point p = dc.ToDevice({x, y});
  auto surface = dc.BeginPrimitive(Rect{p.x, p.y, p.x + 1, p.y + 1});
  // The colour stored and returned is the context's device colour, which may differ from the one
  // asked for.
  if (!surface || !surface->clip.Contains(p)) return CLR_INVALID;
  const ColorRef c = dc.DeviceColor(color);
  surface->pixels.At(p.x, p.y) = c;
  vector::RecordFill(*surface, VectorPath().AddRect(Rect{p.x, p.y, p.x + 1, p.y + 1}),
                     raster::SolidPaint(c));
  return c;
}

ColorRef GetPixel(const DeviceContext& dc, int x, int y) {
  const Point p = dc.ToDevice({x, y});
  const State& s = dc.GetState();
  // Reading checks the target bounds, then the context clip, then the system clip, without
  // starting a primitive.
  if (!dc.Target().Contains(p.x, p.y)) return CLR_INVALID;
  if (s.clip && !s.clip->Contains(p)) return CLR_INVALID;
  if (dc.SystemClip() && !dc.SystemClip()->Contains(p)) return CLR_INVALID;
  return dc.Target().At(p.x, p.y);
}

}  // namespace gdi
