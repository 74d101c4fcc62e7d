#include "function_plots/g3d_surface.h"

#include "function_plots/busy_cursor.h"
#include "function_plots/g3d_curve_tracer.h"
#include "function_plots/g3d_frame.h"
#include "function_plots/g3d_horizons.h"
#include "function_plots/g3d_pens.h"
#include "function_plots/g3d_projection.h"
#include "platform/gdi/text.h"
#include "document/palette.h"
#include "document/recovery.h"

G3DGrid GridOfAccuracy(std::int16_t accuracy) {
  switch (accuracy) {
    case kAccuracyLow:
      return G3DGrid{50, 35};
    case kAccuracyHigh:
      return G3DGrid{200, 100};
    default:
      return G3DGrid{120, 70};
  }
}

namespace {

// The drawing up to the title; the horizons are reset before the frame and again before the
// surface.
void TraceGraph(gdi::DeviceContext& dc, const gdi::Rect& clientRect, const G3DInput& input,
                const G3DRanges& ranges, G3DResult& result) {
  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  const int cw = metrics.tmAveCharWidth;

  G3DPens pens(dc, input.axisColor, input.colorSlots);
  const bool bands = input.bandColoring == 1;
  result.activeColorSlots = static_cast<std::int16_t>(bands ? 6 : 1);

  const G3DProjection projection(clientRect.right, clientRect.bottom, ranges);
  BusyCursorScope busy;
  G3DHorizonValues& values = result.horizons.emplace();
  G3DHorizons horizons(values.top, values.bottom);
  horizons.Reset();
  G3DCurveTracer tracer(dc, projection, ranges, horizons, pens, bands);

  if (input.showFrame != 0) {
    gdi::SetTextColor(dc, PaletteColor(input.axisColor));
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    if (DrawG3DFrame(tracer, pens, dc, ranges, cw) == TraceEnd::Abandoned) return;
    horizons.Reset();
  }

  pens.SelectSolid(1);
  const G3DGrid grid = GridOfAccuracy(input.accuracy);
  // The evaluator upper-cases the text it reads: it reads a copy.
  FixedText<kExpressionSize> functionText = input.functionText;
  if (tracer.TraceSurface(grid.nx, grid.ny, std::span<char>(functionText)) ==
      TraceEnd::Abandoned) {
    result.error = tracer.Error();
    return;
  }

  gdi::SetTextColor(dc, PaletteColor(input.axisColor));
  result.title = TitlePlacement{true, static_cast<std::int16_t>(clientRect.right),
                                static_cast<std::int16_t>(cw), input.axisColor};
}

}  // namespace

G3DResult DrawG3DSurface(gdi::DeviceContext& dc, const gdi::Rect& clientRect,
                         const G3DInput& input) {
  const G3DRanges ranges{input.xMin, input.xMax, input.yMin, input.yMax, input.zMin, input.zMax};
  // Equal ends would divide by zero in the projection: the same fault as any other arithmetic
  // fault of the drawing, raised before anything is drawn.
  if (!RangesProjectable(ranges)) ThrowFloatingPointError();

  G3DResult result;
  try {
    TraceGraph(dc, clientRect, input, ranges, result);
  } catch (const CalculationError& fault) {
    result.fault = fault.Kind();
  }
  return result;
}
