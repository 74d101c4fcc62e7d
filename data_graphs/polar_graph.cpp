/*
 * Draws the polar graph. DrawPolarGraph gets radius and angle pairs from PolarFormOf and takes the
 * largest radius as the scale. It draws the axis cross, the optional grid circles and the radius
 * labels, then places each point with ComputeScreenPoints and draws symbols only when markPoints
 * is 1. The largest radius lands on the outermost grid circle, 0.8 × width / 3 pixels from the
 * centre, and angles are radians with positive values turning upward from the positive x axis.
 */
#include "data_graphs/polar_graph.h"

#include <algorithm>
#include <cmath>

#include "data_graphs/chart_helpers.h"
#include "data_graphs/chart_symbols.h"
#include "data_graphs/xy_labels.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"

namespace {

constexpr int kGridCircles = 4;

// Radius and angle of each point (the origin gets angle 0), from x and y when `rectangular`.
struct PolarPoints {
  PointValues radius{};
  PointValues angle{};
};

// Both arrays are copied whole, so in angle-and-radius form x is used as the radius and y as the
// angle unchanged. In the other form only points 1..count are converted.
PolarPoints PolarFormOf(const DataSets& data, int count, bool rectangular) {
  PolarPoints polar;
  polar.radius = data.xValues;
  polar.angle = data.yValues;
  if (!rectangular) return polar;
  for (int i = 1; i <= count; ++i) {
    const double x = data.xValues[i];
    const double y = data.yValues[i];
    polar.radius[i] = std::sqrt(x * x + y * y);
    polar.angle[i] = (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x);
  }
  return polar;
}

void DrawRadiusLabels(gdi::DeviceContext& dc, int width, int height, int charWidth, double rmax) {
  gdi::SetTextAlign(dc, gdi::TA_LEFT | gdi::TA_TOP);
  double v = 0.0;
  int offset = 0;
  // There are five labels above the centre (0 to rmax in quarters) and four negatives mirrored
  // below. Each step moves round(0.8·width/12) further out, the spacing of the grid circles, so
  // width 600 puts them 40, 80, 120 and 160 pixels out.
  for (int k = 0; k <= kGridCircles; ++k) {
    gdi::TextOut(dc, 8, height / 2 - offset - charWidth, FormatAxisLabel(v));
    if (k > 0) gdi::TextOut(dc, 8, height / 2 + offset - charWidth, FormatAxisLabel(-v));
    v += 0.25 * rmax;
    offset += RoundHalfDown(0.8 * width / 12);
  }
}

void ComputeScreenPoints(const PolarPoints& polar, ScreenPoints& points, int count, int width,
                         int height, double rmax) {
  for (int i = 1; i <= count; ++i) {
    // Without a positive radius there is no scale: every point stands at the centre.
    const double s = rmax > 0.0 ? width * polar.radius[i] / (3 * rmax) : 0.0;
    const double theta = polar.angle[i];
    points.x[i] = HoldToPixel(RoundToPixel(std::cos(theta) * s * 0.8) + width / 2);
    points.y[i] = HoldToPixel(height / 2 - RoundToPixel(std::sin(theta) * s * 0.8));
  }
}

}  // namespace

ChartResult DrawPolarGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                           const PolarGraphInput& input) {
  const SelectionRestorer selections(dc);
  const PaletteIndex axisColor = input.axisColor;
  ChartResult result;
  const int count = std::clamp<int>(input.pointCount, 0, kPointCapacity);
  const int width = static_cast<std::int16_t>(bounds.right);
  const int height = static_cast<std::int16_t>(bounds.bottom);
  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  const int cw = metrics.tmAveCharWidth;

  const PolarPoints polar = PolarFormOf(input.data, count, input.polarInputFormat == 2);
  double rmax = 0.0;
  // rmax starts at 0, so negative radii never raise it, and a set with no positive radius puts
  // every point at the centre.
  for (int i = 1; i <= count; ++i) rmax = std::max(rmax, polar.radius[i]);

  const gdi::Pen axisPen = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(axisColor));
  const CurvePens curvePens = MakeCurvePens(input.colorSlots);
  gdi::SelectObject(dc, axisPen);
  gdi::SetTextColor(dc, PaletteColor(axisColor));

  const auto cx = static_cast<std::int16_t>(width / 2);
  const auto cy = static_cast<std::int16_t>(height / 2);
  DrawLine(dc, cx, static_cast<std::int16_t>(height / 20), cx, RoundToPixel(0.95 * height));
  DrawLine(dc, RoundToPixel(0.15 * width), cy, RoundToPixel(0.85 * width), cy);
  if (input.showGrid == 1)
    for (int k = 1; k <= kGridCircles; ++k)
      DrawCircle(dc, cx, cy, static_cast<std::int16_t>((width / (12 / k)) * 0.8));
  DrawRadiusLabels(dc, width, height, cw, rmax);

  ComputeScreenPoints(polar, result.points, count, width, height, rmax);
  if (input.markPoints == 1) {
    SymbolCurves curves;
    curves.pointCount = static_cast<std::int16_t>(count);
    curves.firstCurveColor = input.firstCurveColor;
    curves.connectLines = input.connectLines;
    curves.symbolDy = input.printPhase == 1 ? -cw : 0;
    result.activeColorSlots = DrawSymbolCurves(dc, curvePens, curves, input.data.pointSymbols,
                                               result.points, input.colorSlots);
  }

  gdi::SetTextColor(dc, PaletteColor(axisColor));
  result.title = TitlePlacement{true, static_cast<std::int16_t>(width),
                                static_cast<std::int16_t>(height / 30), axisColor};
  return result;
}
