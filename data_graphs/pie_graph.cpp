#include "data_graphs/pie_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data_graphs/chart_helpers.h"
#include "platform/gdi/flood_fill.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/format_text.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"

namespace {

constexpr double kFullTurn = 6.283185307;
constexpr double kHalfTurn = kFullTurn / 2;
constexpr int kLogicalExtent = 1000;  // logical units across half the smaller side
constexpr int kRimShift = 100;        // the 3-D rim circle's centre, right of the pie's
constexpr double kBoundaryOvershoot = 5.5;
constexpr std::size_t kLegendTitleLength = 15;

// Puts the context's mapping back when the drawing ends, also when it is abandoned.
class MappingRestorer {
 public:
  explicit MappingRestorer(gdi::DeviceContext& dc) : dc_(dc), saved_(dc.GetState()) {}
  ~MappingRestorer() {
    gdi::State& s = dc_.GetState();
    s.mapMode = saved_.mapMode;
    s.windowOrg = saved_.windowOrg;
    s.viewportOrg = saved_.viewportOrg;
    s.windowExt = saved_.windowExt;
    s.viewportExt = saved_.viewportExt;
  }
  MappingRestorer(const MappingRestorer&) = delete;
  MappingRestorer& operator=(const MappingRestorer&) = delete;

 private:
  gdi::DeviceContext& dc_;
  gdi::State saved_;
};

struct PieObjects {
  gdi::Pen border;
  gdi::Pen dark;
  gdi::Brush contrast;
};

struct Slice {
  gdi::Point start;
  gdi::Point end;
  // Start and end fall together although the slice is less than half the pie: a slice too thin
  // to show. Filling it would fill (or, flood-filled, spill into) its neighbours instead.
  bool degenerate = false;
};

Slice SliceAt(double from, double to, double total, double radius) {
  const double a1 = from * kFullTurn / total;
  const double a2 = to * kFullTurn / total;
  Slice s;
  s.start = {RoundToPixel(std::cos(a1) * radius), RoundToPixel(std::sin(a1) * radius)};
  s.end = {RoundToPixel(std::cos(a2) * radius), RoundToPixel(std::sin(a2) * radius)};
  s.degenerate = s.start == s.end && std::fabs(a2 - a1) < kHalfTurn;
  return s;
}

void DrawRim(gdi::DeviceContext& dc, const PieObjects& objects, int rr, PaletteIndex borderColor) {
  gdi::SelectObject(dc, objects.border);
  gdi::Arc(dc, kRimShift - rr, rr, rr + kRimShift, -rr, rr + kRimShift, 0, rr + kRimShift, 0);
  // The pie's own disc hides the left part of the shifted circle, leaving a crescent.
  gdi::SelectObject(dc, objects.contrast);
  const int inner = rr - 2;
  gdi::Pie(dc, -inner, inner, inner, -inner, inner, 0, inner, 0);
  gdi::SelectObject(dc, objects.dark);
  if (borderColor != 0)
    for (int j = -5; j <= 5; ++j) DrawLine(dc, 0, HoldToPixel(j), HoldToPixel(rr), HoldToPixel(j));
}

// On the screen: the slice's boundaries, then a flood fill half-way out along its bisector.
void FloodSlice(gdi::DeviceContext& dc, const Slice& s, const gdi::Brush& brush, int rr,
                gdi::ColorRef boundary) {
  DrawLine(dc, 0, 0, HoldToPixel(s.start.x), HoldToPixel(s.start.y));
  // The end radius reaches past the circle so that the slice is closed however the circle's
  // pixels fall.
  const double rho =
      std::sqrt(double(s.end.x) * s.end.x + double(s.end.y) * s.end.y) + kBoundaryOvershoot;
  const double phi = std::atan2(double(s.end.y), double(s.end.x));
  DrawLine(dc, 0, 0, RoundToPixel(std::cos(phi) * rho), RoundToPixel(std::sin(phi) * rho));
  if (s.degenerate) return;
  gdi::SelectObject(dc, brush);
  double b1 = std::atan2(double(s.start.y), double(s.start.x));
  if (b1 < 0) b1 += kFullTurn;
  double b2 = std::atan2(double(s.end.y), double(s.end.x));
  if (b2 <= 0) b2 += kFullTurn;
  const double middle = (b1 + b2) / 2;
  gdi::FloodFill(dc, RoundHalfDown(std::cos(middle) * rr / 2),
                 RoundHalfDown(std::sin(middle) * rr / 2), boundary);
}

void DrawLegend(gdi::DeviceContext& dc, const PieObjects& objects, const BrushSet& brushes,
                const PieGraphInput& input, int slices, gdi::Point origin, int width, int height,
                int charWidth) {
  const ChartValues& values = input.chartValues;
  gdi::SetMapMode(dc, gdi::MM_TEXT);
  // the origin is the middle of the drawing
  gdi::SetViewportOrg(dc, origin.x + width / 2, origin.y + height / 2);
  const double boxHeight = height / 15.0;
  const double boxWidth = 1.5 * boxHeight;
  const double pitch = height / 10.0;
  const double firstRow = -boxHeight / 2 - (slices - 1) * pitch / 2;
  const int boxLeft = RoundHalfDown(-0.9 * width / 2);
  const int boxRight = RoundHalfDown(boxLeft + boxWidth);
  for (int k = 1; k <= slices; ++k) {
    const int y = RoundHalfDown((k - 1) * pitch + firstRow);
    const int bottom = RoundHalfDown(y + boxHeight);
    gdi::SelectObject(dc, brushes[k]);
    gdi::Rectangle(dc, boxLeft, y, boxRight, bottom);
    gdi::SelectObject(dc, objects.border);
    DrawFrame(dc, HoldToPixel(boxLeft), HoldToPixel(y), HoldToPixel(boxRight), HoldToPixel(bottom));
    TitleSlot title = input.itemTitles[k];
    CutTitle(title, kLegendTitleLength);
    const std::string text = input.showPercentages == 1
                                 ? FormatText("%s [%g]", title.data(), values[k])
                                 : std::string(TextOf(title));
    const int x = static_cast<int>(boxLeft + boxWidth + RoundHalfDown(width / 50.0));
    gdi::TextOut(dc, x, y + RoundHalfDown(boxHeight / 2) - (3 * charWidth) / 4, text);
  }
}

}  // namespace

TitlePlacement PieTitlePlacement(const gdi::Rect& bounds, PaletteIndex borderColor) {
  const int width = static_cast<std::int16_t>(bounds.right);
  const int height = static_cast<std::int16_t>(bounds.bottom);
  return TitlePlacement{true, static_cast<std::int16_t>(width),
                        static_cast<std::int16_t>(height / 40), borderColor};
}

ChartResult DrawPieGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                         const BrushSet& brushes, const PieGraphInput& input) {
  const SelectionRestorer selections(dc);
  const MappingRestorer mapping(dc);
  const ChartValues& chartValues = input.chartValues;
  const PaletteIndex borderColor = input.borderColor;
  const int slices = std::clamp<int>(input.sliceCount, 0, kMaxSlices);
  const int width = static_cast<std::int16_t>(bounds.right);
  const int height = static_cast<std::int16_t>(bounds.bottom);
  const bool onScreen = input.printPhase != 2;
  // Where the drawing starts on the device (on a printed page, under the title's band).
  const gdi::Point origin = dc.GetState().viewportOrg;

  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  ChartResult result;
  result.activeColorSlots = static_cast<std::int16_t>(slices);
  result.title = PieTitlePlacement(bounds, borderColor);
  gdi::SetTextColor(dc, PaletteColor(borderColor));

  gdi::SetMapMode(dc, gdi::MM_ISOTROPIC);
  gdi::SetWindowExt(dc, kLogicalExtent, kLogicalExtent);
  gdi::SetViewportExt(dc, width / 2, -height / 2);  // y grows upward
  gdi::SetViewportOrg(dc, origin.x + RoundHalfDown(0.6 * width), origin.y + height / 2);

  const PieObjects objects{
      gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(borderColor)),
      gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(0)),
      gdi::CreateSolidBrush(PaletteColor(borderColor == 0 ? 1 : 0)),
  };

  double radius = kLogicalExtent * 0.8 * input.pieRadius / 5;
  if (!onScreen) radius *= 0.6;
  const int rr = RoundToPixel(radius);
  const int ri = RoundToPixel(radius - 2);

  if (input.style3D == 1 && input.printPhase == 1) DrawRim(dc, objects, rr, borderColor);
  gdi::SelectObject(dc, objects.border);
  gdi::Arc(dc, -ri, ri, ri, -ri, ri, 0, ri, 0);

  double total = 0.0;
  for (int k = 1; k <= slices; ++k) total += chartValues[k];
  // Angles are shares of the total: without a positive total there are no slices to show.
  if (total > 0.0 && std::isfinite(total)) {
    const gdi::ColorRef boundary = PaletteColor(borderColor);
    double sum = 0.0;
    for (int k = 1; k <= slices; ++k) {
      const double from = sum;
      sum += chartValues[k];
      const Slice slice = SliceAt(from, sum, total, radius);
      if (input.printPhase == 1) {
        FloodSlice(dc, slice, brushes[k], rr, boundary);
      } else if (!slice.degenerate) {
        gdi::SelectObject(dc, brushes[k]);
        gdi::Pie(dc, -rr, rr, rr, -rr, slice.start.x, slice.start.y, slice.end.x, slice.end.y);
      }
    }
  }

  DrawLegend(dc, objects, brushes, input, slices, origin, width, height, metrics.tmAveCharWidth);
  gdi::SetMapMode(dc, gdi::MM_TEXT);
  gdi::SetViewportOrg(dc, origin.x, origin.y);
  return result;
}
