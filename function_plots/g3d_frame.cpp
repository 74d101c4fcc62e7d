#include "function_plots/g3d_frame.h"

#include <cstdint>
#include <string>

#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/format_text.h"

namespace {

// Each frame edge is one curve over two intervals of x.
constexpr int kFrameIntervals = 2;

void Label(gdi::DeviceContext& dc, int x, int y, double value) {
  const std::string text = FormatText("%-4.2lf", value);
  gdi::TextOut(dc, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text);
}

// A plain line without the horizon test, in 16-bit coordinates.
void Line(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2) {
  DrawLine(dc, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
           static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}

}  // namespace

TraceEnd DrawG3DFrame(G3DCurveTracer& tracer, G3DPens& pens, gdi::DeviceContext& dc,
                      const G3DRanges& r, int cw) {
  auto edge = [&](double y, double height) {
    pens.SelectDotted();
    return tracer.TraceCurve(y, kFrameIntervals, CurveHeights{{}, height}, true);
  };

  // Front bottom edge, then front top edge.
  if (edge(r.yMin, r.zMin) == TraceEnd::Abandoned) return TraceEnd::Abandoned;
  const auto a = tracer.LastPoint();
  if (edge(r.yMin, r.zMax) == TraceEnd::Abandoned) return TraceEnd::Abandoned;
  const auto b = tracer.LastPoint();
  // An x range running backwards samples nothing: there is no box to draw.
  if (!a || !b) return TraceEnd::Completed;

  const int v = b->y - a->y;                // box height on the screen (negative)
  const int d = b->x - tracer.LastMoveX();  // width of the front edge
  const gdi::Point l{a->x - d, a->y};       // front bottom corner at xMin

  pens.SelectDotted();
  Line(dc, a->x, a->y, b->x, b->y);
  Line(dc, l.x, l.y, l.x, l.y + v);
  Label(dc, l.x - cw, l.y + cw / 4, r.xMin);
  Label(dc, l.x + d - cw, l.y + cw / 4, r.xMax);

  // Back top edge: the only one that the hidden-line test can hide.
  if (edge(r.yMax, r.zMax) == TraceEnd::Abandoned) return TraceEnd::Abandoned;
  const gdi::Point c = *tracer.LastPoint();

  pens.SelectDotted();
  Line(dc, c.x, c.y, l.x + d, l.y + v);
  Line(dc, c.x, c.y - v, l.x + d, l.y);
  Line(dc, c.x, c.y, c.x, c.y - v);
  Line(dc, c.x - d, c.y, l.x, l.y + v);
  Label(dc, l.x + d + (5 * cw) / 2, l.y - 2 * cw, r.yMin);
  Label(dc, c.x - 2 * cw, c.y - v + 2 * cw, r.yMax);
  Label(dc, c.x, c.y - v, r.zMin);
  Label(dc, c.x + cw / 2, c.y - (3 * cw) / 2, r.zMax);
  return TraceEnd::Completed;
}
