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
#include "text/titles.h"

namespace {

constexpr int kGridCircles = 4;

// Radius into xValues, angle into yValues (the origin gets angle 0); returns to x and y after
// the drawing, also when the drawing is abandoned.
class PolarForm {
 public:
  PolarForm(GraphDocument& doc, int count, bool rectangular)
      : doc_(doc), count_(count), rectangular_(rectangular) {
    if (!rectangular_) return;
    for (int i = 1; i <= count_; ++i) {
      const double x = doc_.xValues[i];
      const double y = doc_.yValues[i];
      doc_.xValues[i] = std::sqrt(x * x + y * y);
      doc_.yValues[i] = (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x);
    }
  }
  ~PolarForm() {
    if (!rectangular_) return;
    for (int i = 1; i <= count_; ++i) {
      const double r = doc_.xValues[i];
      const double theta = doc_.yValues[i];
      doc_.xValues[i] = r * std::cos(theta);
      doc_.yValues[i] = r * std::sin(theta);
    }
  }
  PolarForm(const PolarForm&) = delete;
  PolarForm& operator=(const PolarForm&) = delete;

 private:
  GraphDocument& doc_;
  int count_;
  bool rectangular_;
};

void DrawRadiusLabels(gdi::DeviceContext& dc, int width, int height, int charWidth, double rmax) {
  gdi::SetTextAlign(dc, gdi::TA_LEFT | gdi::TA_TOP);
  double v = 0.0;
  int offset = 0;
  for (int k = 0; k <= kGridCircles; ++k) {
    gdi::TextOut(dc, 8, height / 2 - offset - charWidth, FormatAxisLabel(v));
    if (k > 0) gdi::TextOut(dc, 8, height / 2 + offset - charWidth, FormatAxisLabel(-v));
    v += 0.25 * rmax;
    offset += RoundHalfDown(0.8 * width / 12);
  }
}

void ComputeScreenPoints(GraphDocument& doc, int count, int width, int height, double rmax) {
  for (int i = 1; i <= count; ++i) {
    // Without a positive radius there is no scale: every point stands at the centre.
    const double s = rmax > 0.0 ? width * doc.xValues[i] / (3 * rmax) : 0.0;
    const double theta = doc.yValues[i];
    doc.screenX[i] = HoldToPixel(RoundToPixel(std::cos(theta) * s * 0.8) + width / 2);
    doc.screenY[i] = HoldToPixel(height / 2 - RoundToPixel(std::sin(theta) * s * 0.8));
  }
}

}  // namespace

void DrawPolarGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                    PaletteIndex axisColor, PaletteIndex firstCurveColor, std::int16_t markPoints,
                    std::string_view mainTitle, std::int16_t connectLines, std::int16_t pointCount,
                    std::int16_t showGrid, std::int16_t polarInputFormat) {
  const SelectionRestorer selections(dc);
  const int count = std::clamp<int>(pointCount, 0, kPointCapacity);
  const int width = static_cast<std::int16_t>(bounds.right);
  const int height = static_cast<std::int16_t>(bounds.bottom);
  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  const int cw = metrics.tmAveCharWidth;

  const PolarForm polar(doc, count, polarInputFormat == 2);
  double rmax = 0.0;
  for (int i = 1; i <= count; ++i) rmax = std::max(rmax, doc.xValues[i]);

  const gdi::Pen axisPen = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(axisColor));
  const CurvePens curvePens = MakeCurvePens(doc);
  gdi::SelectObject(dc, axisPen);
  gdi::SetTextColor(dc, PaletteColor(axisColor));

  const auto cx = static_cast<std::int16_t>(width / 2);
  const auto cy = static_cast<std::int16_t>(height / 2);
  DrawLine(dc, cx, static_cast<std::int16_t>(height / 20), cx, RoundToPixel(0.95 * height));
  DrawLine(dc, RoundToPixel(0.15 * width), cy, RoundToPixel(0.85 * width), cy);
  if (showGrid == 1)
    for (int k = 1; k <= kGridCircles; ++k)
      DrawCircle(dc, cx, cy, static_cast<std::int16_t>((width / (12 / k)) * 0.8));
  DrawRadiusLabels(dc, width, height, cw, rmax);

  ComputeScreenPoints(doc, count, width, height, rmax);
  if (markPoints == 1) {
    SymbolCurves curves;
    curves.pointCount = static_cast<std::int16_t>(count);
    curves.firstCurveColor = firstCurveColor;
    curves.connectLines = connectLines;
    curves.symbolDy = doc.printPhase == 1 ? -cw : 0;
    DrawSymbolCurves(doc, dc, curvePens, curves);
  }

  gdi::SetTextColor(dc, PaletteColor(axisColor));
  DrawMainTitle(doc, dc, bounds, static_cast<std::int16_t>(width),
                static_cast<std::int16_t>(height / 30), mainTitle, axisColor);
  DrawAnnotations(doc, AnnotationMode::RedrawAll, dc, 0, 0);
}
