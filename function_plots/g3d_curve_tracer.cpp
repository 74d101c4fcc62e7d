/*
 * Draws one projected curve per y value. Each sample goes through the horizon test, and lines are
 * drawn between consecutive visible samples; TraceSurface repeats this front to back over the y
 * range. The horizons, the pens and the hidden-point state are shared across curves, so the curves
 * must be traced in drawing order.
 */
#include "function_plots/g3d_curve_tracer.h"

#include "platform/gdi/lines.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace {

bool EscapeDown() {
  return win::GetAsyncKeyState(win::VK_ESCAPE) < 0;
}

}  // namespace

G3DCurveTracer::G3DCurveTracer(gdi::DeviceContext& dc, const G3DProjection& projection,
                               const G3DRanges& ranges, G3DHorizons& horizons, G3DPens& pens,
                               bool bandColoring)
    : dc_(dc),
      projection_(projection),
      ranges_(ranges),
      horizons_(horizons),
      pens_(pens),
      bandColoring_(bandColoring) {}

TraceEnd G3DCurveTracer::TraceCurve(double y, int nx, const CurveHeights& heights, bool framePass) {
  const CurveOrigin origin = projection_.OriginOf(y);
  for (int c = 0;; ++c) {
    // x is computed from c instead of being accumulated. The negated test also ends the loop when
    // x is NaN.
    const double x = ranges_.xMin + c * (ranges_.xMax - ranges_.xMin) / nx;
    if (!(x <= ranges_.xMax)) break;
    if (EscapeDown()) return TraceEnd::Abandoned;

    double value = 0.0;
    if (heights.constant) {
      value = *heights.constant;
    } else {
      std::int16_t status = 0;
      value = cache_.Evaluate(heights.functionText, status, x, y);
      // Any status other than 1 abandons the tracing and records the text that Error() returns.
      if (status != 1) {
        error_ = "Syntax Error in G(X,Y)...";
        return TraceEnd::Abandoned;
      }
    }
    const double h = projection_.HeightOf(value);

    if (bandColoring_) {
      pens_.SelectSolid(BandOf(h, projection_.ZScale()));
      // The band pen is replaced at once on a frame pass, so frame edges stay dotted.
      if (framePass) pens_.SelectDotted();
    }

    const gdi::Point p = projection_.Project(origin, x, h);
    // lastPoint_ takes every projected point, hidden ones too; previous keeps the start of the
    // segment drawn below.
    const std::optional<gdi::Point> previous = lastPoint_;
    lastPoint_ = p;
    if (!horizons_.AdmitPoint(p.x, p.y)) {
      // After a hidden point, the next visible point starts a new stroke instead of joining across
      // the hidden gap.
      previousHidden_ = true;
      continue;
    }
    const bool liftPen = previousHidden_;
    previousHidden_ = false;
    if (c == 0 || liftPen) {
      gdi::MoveTo(dc_, p.x, p.y);
      lastMoveX_ = p.x;
    } else {
      gdi::LineTo(dc_, p.x, p.y);
      // Only drawn segments cover the columns between their ends in the current curve's horizons.
      horizons_.ExtendAlong(*previous, p);
    }
  }
  // The curve's own points join the horizons only now, so a curve never hides its own samples.
  horizons_.EndCurve();
  return TraceEnd::Completed;
}

TraceEnd G3DCurveTracer::TraceSurface(int nx, int ny, std::span<char> functionText) {
  const CurveHeights heights{functionText, std::nullopt};
  for (int w = 0;; ++w) {
    const double y = ranges_.yMin + w * (ranges_.yMax - ranges_.yMin) / ny;
    if (!(y <= ranges_.yMax)) break;
    if (TraceCurve(y, nx, heights, false) == TraceEnd::Abandoned) return TraceEnd::Abandoned;
  }
  return TraceEnd::Completed;
}
