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
#include "text/titles.h"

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

std::int16_t DrawG3DSurface(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& clientRect,
                            std::span<char> functionText, double xMin, double xMax, double yMin,
                            double yMax, double zMin, double zMax, PaletteIndex axisColor,
                            PaletteIndex /*plotColor*/, std::int16_t showFrame,
                            std::string_view mainTitle, std::int16_t accuracy,
                            std::int16_t bandColoring) {
  const G3DRanges ranges{xMin, xMax, yMin, yMax, zMin, zMax};
  // Equal ends would divide by zero in the projection: the same fault as any other arithmetic
  // fault of the drawing, raised before anything is drawn.
  if (!RangesProjectable(ranges)) ThrowFloatingPointError();

  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  const int cw = metrics.tmAveCharWidth;

  G3DPens pens(dc, axisColor, doc.colorSlots);
  const bool bands = bandColoring == 1;
  doc.activeColorSlots = bands ? 6 : 1;

  const G3DProjection projection(clientRect.right, clientRect.bottom, ranges);
  BusyCursorScope busy;
  G3DHorizons horizons(doc);
  horizons.Reset();
  G3DCurveTracer tracer(doc, dc, projection, ranges, horizons, pens, bands);

  if (showFrame != 0) {
    gdi::SetTextColor(dc, PaletteColor(axisColor));
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    if (DrawG3DFrame(tracer, pens, dc, ranges, cw) == TraceEnd::Abandoned) return 0;
    horizons.Reset();
  }

  pens.SelectSolid(1);
  const G3DGrid grid = GridOfAccuracy(accuracy);
  if (tracer.TraceSurface(grid.nx, grid.ny, functionText) == TraceEnd::Abandoned) return 0;

  gdi::SetTextColor(dc, PaletteColor(axisColor));
  DrawMainTitle(doc, dc, clientRect, static_cast<std::int16_t>(clientRect.right),
                static_cast<std::int16_t>(cw), mainTitle, axisColor);
  DrawAnnotations(doc, AnnotationMode::RedrawAll, dc, 0, 0);
  return 0;
}
