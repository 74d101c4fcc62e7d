/*
 * Draws the log graph. DrawLogGraph finds each axis's range over points 1..count and refuses a
 * logarithmic axis whose minimum is not positive. It then builds a LogAxis for each direction with
 * MakeLogAxis and lays out a LogFrame whose margins come from the average character width. Labels,
 * grid lines and the two frame edges the grids leave open come next, and then every point is
 * turned into device pixels with ScreenX and ScreenY. Symbols are drawn only when markPoints is 1.
 */
#include "data_graphs/log_graph.h"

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

constexpr int kDecades = 5;  // also the divisions of a linear axis

// Device geometry of the frame: from (left, top) to (width - left, height - top).
struct LogFrame {
  int width = 0;
  int height = 0;
  int left = 0;  // lm
  int top = 0;   // tm
  [[nodiscard]] int Right() const { return width - left; }
  [[nodiscard]] int Bottom() const { return height - top; }
  [[nodiscard]] int PlotWidth() const { return width - 2 * left; }
  [[nodiscard]] int PlotHeight() const { return height - 2 * top; }
};

// Y labels are right-aligned at ten character widths and step up from the bottom by the truncated
// PlotHeight/5. X labels start one and a half characters left of each division, and the last one
// can fall a few pixels short of the right edge.
void DrawLabels(gdi::DeviceContext& dc, const LogFrame& f, const LogAxis& x, const LogAxis& y,
                int cw) {
  gdi::SetTextAlign(dc, gdi::TA_RIGHT | gdi::TA_TOP);
  const auto yLabels = y.Labels();
  int py = f.Bottom();
  for (int t = 1; t <= 6; ++t) {
    // The sixth y label is pinned to the top edge because five truncated steps can stop short: a
    // plot height of 303 gives steps of 60, which end 3 pixels below the top.
    if (t == 6) py = f.top;
    gdi::TextOut(dc, 10 * cw, py - cw, yLabels[t - 1]);
    py -= f.PlotHeight() / kDecades;
  }
  gdi::SetTextAlign(dc, gdi::TA_LEFT | gdi::TA_TOP);
  const auto xLabels = x.Labels();
  int px = f.left;
  for (const std::string& label : xLabels) {
    gdi::TextOut(dc, px - (3 * cw) / 2, f.Bottom() + 5, label);
    px += f.PlotWidth() / kDecades;
  }
}

void DrawVerticalGrid(gdi::DeviceContext& dc, const LogFrame& f, bool logarithmic) {
  const double decade = f.PlotWidth() / double(kDecades);
  const auto top = HoldToPixel(f.top);
  const auto bottom = HoldToPixel(f.Bottom());
  for (int t = 0; t < kDecades; ++t) {
    const int x0 = f.left + RoundHalfDown(t * f.PlotWidth() / double(kDecades));
    // A linear axis gets a line at every division start. A logarithmic one gets only the first,
    // because each later start comes from the previous decade's factor-10 line. The right edge is
    // drawn by DrawLogGraph.
    if (!logarithmic || t == 0) DrawLine(dc, HoldToPixel(x0), top, HoldToPixel(x0), bottom);
    if (!logarithmic) continue;
    // The line for 10 stands for the start of the next decade.
    for (int factor = 2; factor <= 10; ++factor) {
      const auto x = HoldToPixel(x0 + LogPixel(factor, decade));
      DrawLine(dc, x, top, x, bottom);
    }
  }
}

void DrawHorizontalGrid(gdi::DeviceContext& dc, const LogFrame& f, bool logarithmic) {
  const double decade = f.PlotHeight() / double(kDecades);
  const auto left = HoldToPixel(f.left);
  const auto right = HoldToPixel(f.Right());
  for (int t = 0; t < kDecades; ++t) {
    const int y0 = f.Bottom() - RoundHalfDown(t * f.PlotHeight() / double(kDecades));
    if (!logarithmic || t == 0) DrawLine(dc, left, HoldToPixel(y0), right, HoldToPixel(y0));
    if (!logarithmic) continue;
    for (int factor = 2; factor <= 10; ++factor) {
      const auto y = HoldToPixel(y0 - LogPixel(factor, decade));
      DrawLine(dc, left, y, right, y);
    }
  }
}

// Device x of value v: `start` is where the axis begins (lm), `length` its pixels (W - 2 lm).
std::int16_t ScreenX(const LogAxis& a, double v, int start, int length) {
  // Logarithmic: the number of decades above base times the pixels per decade. For example, base
  // 1, v 100 and length 500 put the point 200 pixels past start.
  if (a.logarithmic)
    return HoldToPixel(RoundToPixel(std::log10(v / a.base) * (length / double(kDecades))) + start);
  // All values equal: no span to scale by, so the points stand in the middle.
  if (a.max == a.min) return RoundToPixel(start + length / 2.0);
  // Linear: min maps to start and max to start + length. With min 2, max 12, start 60 and length
  // 500 the scale is 50, so 12 maps to 600 + 60 − 100 = 560.
  const double scale = length / (a.max - a.min);
  return RoundToPixel(scale * v + (start - scale * a.min));
}

// Device y of value v on a frame whose bottom is `bottom` and plot height `length`; y grows
// downward, so the largest value is at the top margin.
std::int16_t ScreenY(const LogAxis& a, double v, int top, int bottom, int length) {
  if (a.logarithmic)
    return HoldToPixel(bottom - RoundToPixel(std::log10(v / a.base) * (length / double(kDecades))));
  if (a.max == a.min) return RoundToPixel(top + length / 2.0);
  // The scale is negative, so max maps to top and min to top + length, which is the frame's
  // bottom.
  const double scale = length / (a.min - a.max);
  return RoundToPixel(scale * v + (top - scale * a.max));
}

}  // namespace

LogAxis MakeLogAxis(double min, double max, bool logarithmic) {
  LogAxis a{logarithmic, min, max, min};
  // Example: min 0.03 has log10 −1.52, floor −2, so the base is 0.01. This needs min > 0, which
  // DrawLogGraph checks before calling.
  if (logarithmic) a.base = std::pow(10.0, std::floor(std::log10(min)));
  return a;
}

std::array<std::string, 6> LogAxis::Labels() const {
  std::array<std::string, 6> labels;
  const double step = (max - min) / kDecades;
  // Log labels run base, 10·base, up to 10^5·base, because v starts a tenth below base and is
  // multiplied before each label. Linear labels go from min to max in five steps, so 0 to 10 gives
  // 0, 2, 4, 6, 8, 10.
  double v = logarithmic ? base / 10 : min - step;
  for (std::string& label : labels) {
    v = logarithmic ? 10 * v : v + step;
    label = FormatAxisLabel(v);
  }
  return labels;
}

ChartResult DrawLogGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                         const LogGraphInput& input) {
  const SelectionRestorer selections(dc);
  const DataSets& data = input.data;
  const PaletteIndex axisColor = input.axisColor;
  const int logStyle = input.logStyle;
  ChartResult result;
  const int count = std::clamp<int>(input.pointCount, 0, kPointCapacity);
  // Points are numbered from 1, and the ranges are seeded from point 1, so even a count of 0 reads
  // that slot.
  double xMin = data.xValues[1], xMax = data.xValues[1];
  double yMin = data.yValues[1], yMax = data.yValues[1];
  for (int i = 1; i <= count; ++i) {
    xMin = std::min(xMin, data.xValues[i]);
    xMax = std::max(xMax, data.xValues[i]);
    yMin = std::min(yMin, data.yValues[i]);
    yMax = std::max(yMax, data.yValues[i]);
  }

  const bool logX = logStyle == 2 || logStyle == 3;
  const bool logY = logStyle == 1 || logStyle == 3;
  // A logarithmic axis needs a positive smallest value (a NaN one is refused as well).
  if (logX && !(xMin > 0.0)) {
    result.error = "Illegal x-coord. (x[i] <= 0.0) in data";
    return result;
  }
  if (logY && !(yMin > 0.0)) {
    result.error = "Illegal y-coord. (y[i] <= 0.0) in data";
    return result;
  }
  const LogAxis xAxis = MakeLogAxis(xMin, xMax, logX);
  const LogAxis yAxis = MakeLogAxis(yMin, yMax, logY);

  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  const int cw = metrics.tmAveCharWidth;
  const gdi::Pen axisPen = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(axisColor));
  const CurvePens curvePens = MakeCurvePens(input.colorSlots);
  gdi::SelectObject(dc, axisPen);
  gdi::SetTextColor(dc, PaletteColor(axisColor));

  LogFrame f;
  f.width = static_cast<std::int16_t>(bounds.right);
  f.height = static_cast<std::int16_t>(bounds.bottom);
  // The margins scale with the font: a character width of 8 gives a left margin of 88 and a top
  // margin of 66, leaving room for the y labels that end at 80.
  f.left = 11 * cw;
  f.top = (33 * cw) / 4;

  DrawLabels(dc, f, xAxis, yAxis, cw);
  DrawVerticalGrid(dc, f, logX);
  DrawHorizontalGrid(dc, f, logY);
  // The grids' t = 0 lines already draw the left and bottom edges, so only the top and right edges
  // are added here.
  DrawLine(dc, HoldToPixel(f.left), HoldToPixel(f.top), HoldToPixel(f.Right()), HoldToPixel(f.top));
  DrawLine(dc, HoldToPixel(f.Right()), HoldToPixel(f.Bottom()), HoldToPixel(f.Right()),
           HoldToPixel(f.top));

  // Screen points are filled in even when markPoints is not 1.
  for (int i = 1; i <= count; ++i) {
    result.points.x[i] = ScreenX(xAxis, data.xValues[i], f.left, f.PlotWidth());
    result.points.y[i] = ScreenY(yAxis, data.yValues[i], f.top, f.Bottom(), f.PlotHeight());
  }
  if (input.markPoints == 1) {
    SymbolCurves curves;
    curves.pointCount = static_cast<std::int16_t>(count);
    curves.firstCurveColor = input.firstCurveColor;
    curves.connectLines = input.connectLines;
    curves.symbolDx = -cw / 2;
    curves.symbolDy = -cw;
    // activeColorSlots is set only here; without marking it keeps ChartResult's default.
    result.activeColorSlots =
        DrawSymbolCurves(dc, curvePens, curves, data.pointSymbols, result.points, input.colorSlots);
  }

  gdi::SetTextColor(dc, PaletteColor(axisColor));
  result.title = TitlePlacement{true, static_cast<std::int16_t>(f.width),
                                static_cast<std::int16_t>(f.top / 3), axisColor};
  return result;
}
