/*
 * Draws a framed x-y chart of the point set in a fixed order of steps, each reading state that
 * earlier steps leave in the object. ComputeRange fills the result's range. DrawAxes fixes the
 * width, height and margins from the bounds and the font's average character width.
 * ComputeScreenPoints maps values to 16-bit pixels with linear coefficients it keeps, and
 * DrawCurves and JoinToPrevious read them back. A new curve starts wherever the absolute symbol
 * code changes, and each curve takes the next of ten pens; the destructor puts back the original
 * pen and font and deletes every pen and region made here.
 */
#include "data_graphs/xy_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "data_graphs/xy_labels.h"
#include "data_graphs/xy_segment.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"

namespace {

// Column i (0..20) and row j (1..20) sit at twentieths of the plot width and height; row 0 would
// fall on the frame's bottom edge, so it is skipped.
constexpr int kGridColumns = 20;  // 21 dotted columns, 20 dotted rows

// A pixel position kept to the 16 bits the point set stores, truncating toward zero.
std::int16_t StoredPixel(double v) {
  // For example 40000.7 stores as 32767, -3.9 as -3, and NaN as -32768.
  return static_cast<std::int16_t>(ClampToPixelRange(v));
}

// DrawCurves writes control codes and codes past 126 in the OEM fixed font; 0 and 32..126 use the
// system font.
bool IsOemSymbol(int code) {
  return (code >= 1 && code <= 31) || code > 126;
}

}  // namespace

XYGraph::XYGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds, const XYGraphInput& input)
    : dc_(dc), bounds_(bounds), input_(input) {
  // The point arrays hold points 1..kPointCapacity.
  pointCount_ = std::clamp<std::int16_t>(input.pointCount, 0, kPointCapacity);
  // Every margin and label offset below is a multiple of this width, so it depends on the font
  // selected before construction.
  gdi::GetTextMetrics(dc, textMetrics_);
  charWidth_ = static_cast<std::int16_t>(textMetrics_.tmAveCharWidth);
  // These are what the destructor selects back.
  originalPen_ = dc.GetState().pen;
  originalFont_ = dc.GetState().font;
  axisPen_ = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(input.axisColor));
  // Curve pen k takes colour slot k + 1, so pens 0..9 match slots 1..10.
  for (int k = 0; k < kCurvePens; ++k)
    curvePens_[k] = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(input.colorSlots[k + 1]));
}

XYGraph::~XYGraph() {
  // Nothing of the drawing stays selected, so every object made here really goes.
  if (originalPen_) gdi::SelectObject(dc_, originalPen_);
  if (originalFont_) gdi::SelectObject(dc_, originalFont_);
  gdi::DeleteObject(axisPen_);
  for (auto& pen : curvePens_) gdi::DeleteObject(pen);
  // The regions exist only if DrawCurves ran with autoScale 0.
  if (clipRegion_) gdi::DeleteObject(clipRegion_);
  if (fullRegion_) gdi::DeleteObject(fullRegion_);
}

// With autoScale 0 the caller's range is used as given. Otherwise the minimum and maximum over
// points 1..pointCount_ are seeded from point 1, so with no points both ends are point 1's values;
// x values 3, -1, 7 give xMin -1 and xMax 7.
void XYGraph::ComputeRange() {
  PlotRange& range = result_.range;
  if (input_.autoScale == 0) {
    range = input_.range;
    return;
  }
  const DataSets& data = input_.data;
  range = PlotRange{data.xValues[1], data.xValues[1], data.yValues[1], data.yValues[1]};
  for (int i = 1; i <= pointCount_; ++i) {
    range.xMin = std::min(range.xMin, data.xValues[i]);
    range.xMax = std::max(range.xMax, data.xValues[i]);
    range.yMin = std::min(range.yMin, data.yValues[i]);
    range.yMax = std::max(range.yMax, data.yValues[i]);
  }
}

void XYGraph::DrawAxes() {
  curveIndex_ = 0;
  // The bounds' right and bottom serve directly as width and height; left and top are not read.
  width_ = static_cast<std::int16_t>(bounds_.right);
  height_ = static_cast<std::int16_t>(bounds_.bottom);
  leftMargin_ = static_cast<std::int16_t>(11 * charWidth_);
  // With charWidth_ 8: leftMargin_ 88, topMargin_ (3*88)/4 = 66, and the frame runs from (88, 66)
  // to (width - 88, height - 66).
  topMargin_ = static_cast<std::int16_t>((3 * leftMargin_) / 4);

  gdi::SetTextColor(dc_, PaletteColor(input_.axisColor));
  gdi::SelectObject(dc_, axisPen_);
  // Y labels end at x = 10 character widths, one width left of the frame.
  gdi::SetTextAlign(dc_, gdi::TA_RIGHT | gdi::TA_TOP);
  DrawYLabels();
  gdi::SetTextAlign(dc_, gdi::TA_LEFT | gdi::TA_TOP);
  DrawFrame(dc_, leftMargin_, topMargin_, static_cast<std::int16_t>(width_ - leftMargin_),
            static_cast<std::int16_t>(height_ - topMargin_));
  DrawXLabels();
  DrawTicks();
}

void XYGraph::DrawYLabels() {
  const int labelRight = 10 * charWidth_;
  // A flat range writes its single value at mid-height instead of divisions.
  if (result_.range.yMin == result_.range.yMax) {
    gdi::TextOut(dc_, labelRight, height_ / 2, FormatAxisLabel(result_.range.yMin));
    return;
  }
  const double dy = (result_.range.yMax - result_.range.yMin) / kDivisions;
  // sy is one fifth of the plot height: height 400 with topMargin 66 gives 268/5 = 53.6, so sy is
  // 54.
  const auto sy = static_cast<std::int16_t>(
      RoundHalfDown(static_cast<double>(height_ - 2 * topMargin_) / kDivisions));
  // The extra half step lets the yMin label through when rounding places it slightly past the
  // frame's bottom edge.
  const int limit = height_ - topMargin_ + sy / 2;
  std::int16_t y = topMargin_;
  // A window too small for one pixel per division would never leave the loop: it then writes
  // the six labels and stops.
  for (int k = 0; y <= limit && (sy > 0 || k <= kDivisions); ++k) {
    const double value = result_.range.yMax - k * dy;
    // The last label shows yMin itself rather than yMax - 5*dy, so accumulated rounding never
    // reaches that text; the zero test still uses the computed value.
    const double shown = k < kDivisions ? value : result_.range.yMin;
    // Only the final step is lifted by half a character width before its label is written.
    if (k == kDivisions) y = static_cast<std::int16_t>(y - charWidth_ / 2);
    gdi::TextOut(dc_, labelRight, y - 6, DivisionLabel(value, shown));
    y = static_cast<std::int16_t>(y + sy);
  }
}

void XYGraph::DrawXLabels() {
  // Writes exactly six labels, xMin to xMax, 5 pixels below the frame, starting one character
  // width left of its left edge.
  const double dx = (result_.range.xMax - result_.range.xMin) / kDivisions;
  const auto sx = static_cast<std::int16_t>(
      RoundHalfDown(static_cast<double>(width_ - 2 * leftMargin_) / kDivisions));
  auto x = static_cast<std::int16_t>(leftMargin_ - charWidth_);
  for (int k = 0; k <= kDivisions; ++k) {
    const double value = result_.range.xMin + k * dx;
    const double shown = k < kDivisions ? value : result_.range.xMax;
    gdi::TextOut(dc_, x, height_ - topMargin_ + 5, DivisionLabel(value, shown));
    x = static_cast<std::int16_t>(x + sx);
  }
}

// Four inner ticks per axis, each at r/5 of the unrounded plot size measured from the frame
// corner, so no rounded step accumulates: with plot width 624 the x ticks are 125, 250, 374 and
// 499 pixels right of the left edge. X ticks hang 3 pixels below the frame; y ticks reach 2 pixels
// left of it.
void XYGraph::DrawTicks() {
  const int plotWidth = width_ - 2 * leftMargin_;
  const int plotHeight = height_ - 2 * topMargin_;
  const auto bottom = static_cast<std::int16_t>(height_ - topMargin_);
  for (int r = 1; r < kDivisions; ++r) {
    const auto x = static_cast<std::int16_t>(
        leftMargin_ + RoundHalfDown(static_cast<double>(plotWidth) * r / kDivisions));
    DrawLine(dc_, x, bottom, x, static_cast<std::int16_t>(bottom + 3));
  }
  for (int r = 1; r < kDivisions; ++r) {
    const auto y = static_cast<std::int16_t>(
        bottom - RoundHalfDown(static_cast<double>(plotHeight) * r / kDivisions));
    DrawLine(dc_, static_cast<std::int16_t>(leftMargin_ - 2), y, leftMargin_, y);
  }
}

void XYGraph::DrawGrid() {
  // With showGrid 0 no dot is set.
  if (input_.showGrid == 0) return;
  const int plotWidth = width_ - 2 * leftMargin_;
  const int plotHeight = height_ - 2 * topMargin_;
  const gdi::ColorRef color = PaletteColor(input_.axisColor);
  for (int i = 0; i <= kGridColumns; ++i) {
    const int x = leftMargin_ + RoundHalfDown(static_cast<double>(plotWidth) * i / kGridColumns);
    for (int j = 1; j <= kGridColumns; ++j) {
      const int y =
          height_ - topMargin_ - RoundHalfDown(static_cast<double>(plotHeight) * j / kGridColumns);
      gdi::SetPixel(dc_, x, y, color);
    }
  }
}

// Device position = a*value + b, with coefficients chosen so xMin lands on the left frame edge,
// xMax on the right, yMax on the top and yMin on the bottom.
void XYGraph::ComputeScreenPoints() {
  // flat_ also makes ExactX and ExactY return the stored pixels, since the coefficients are not
  // computed in that case.
  flat_ = result_.range.yMax == result_.range.yMin;
  if (flat_) {
    // A flat data set is one horizontal line across the plot at mid-height.
    for (int i = 1; i <= pointCount_; ++i) {
      result_.points.x[i] = leftMargin_;
      result_.points.y[i] = static_cast<std::int16_t>(height_ / 2);
    }
    // All points sit at the left edge except the last, which moves to the right frame edge, so a
    // joined curve spans the plot.
    if (pointCount_ > 0)
      result_.points.x[pointCount_] = static_cast<std::int16_t>(width_ - leftMargin_);
    return;
  }
  const double plotWidth = width_ - 2 * leftMargin_;
  if (result_.range.xMax == result_.range.xMin) {
    // No x span to divide by: every point stands on the vertical middle of the plot.
    ax_ = 0.0;
    bx_ = leftMargin_ + plotWidth / 2;
  } else {
    ax_ = plotWidth / (result_.range.xMax - result_.range.xMin);
    bx_ = leftMargin_ - ax_ * result_.range.xMin;
  }
  // ay_ is negative because device y grows downward: range 0..10, height 400 and topMargin 66 give
  // ay_ -26.8 and by_ 334, so y = 0 maps to 334 = 400 - 66.
  ay_ = (height_ - 2 * topMargin_) / (result_.range.yMin - result_.range.yMax);
  by_ = topMargin_ - ay_ * result_.range.yMax;
  for (int i = 1; i <= pointCount_; ++i) {
    // The stored pixel is clamped; ExactX and ExactY keep the unclamped value that JoinToPrevious
    // needs.
    result_.points.x[i] = StoredPixel(ExactX(i));
    result_.points.y[i] = StoredPixel(ExactY(i));
  }
}

double XYGraph::ExactX(int i) const {
  if (flat_) return result_.points.x[i];
  return ax_ * input_.data.xValues[i] + bx_;
}

double XYGraph::ExactY(int i) const {
  if (flat_) return result_.points.y[i];
  return ay_ * input_.data.yValues[i] + by_;
}

void XYGraph::DrawCurves() {
  gdi::SetBkMode(dc_, gdi::TRANSPARENT);
  gdi::SetTextColor(dc_, PaletteColor(input_.firstCurveColor));
  gdi::SelectObject(dc_, curvePens_[0]);
  // Counts the first curve, so with any points this ends as the number of curves; it is set even
  // with no points.
  result_.activeColorSlots = 1;
  // Clipping only matters with a fixed range, since an automatic range keeps every point on or
  // inside the frame.
  if (input_.autoScale == 0) {
    // Regions are in device pixels: a printed page draws below the title's band.
    const gdi::Point o = dc_.GetState().viewportOrg;
    clipRegion_ = gdi::CreateRectRgn(o.x + leftMargin_, o.y + topMargin_,
                                     o.x + width_ - leftMargin_, o.y + height_ - topMargin_);
    fullRegion_ = gdi::CreateRectRgn(o.x, o.y, o.x + width_, o.y + height_);
    gdi::SelectClipRgn(dc_, clipRegion_);
  }
  const gdi::GdiObject oemFont = gdi::GetStockObject(gdi::OEM_FIXED_FONT);
  const gdi::GdiObject systemFont = gdi::GetStockObject(gdi::SYSTEM_FONT);
  for (int i = 1; i <= pointCount_; ++i) {
    // The sign of a code only marks an unjoined point. Glyph and curve membership use the absolute
    // value, so 3 and -3 belong to one curve.
    const int code = std::abs(static_cast<int>(input_.data.pointSymbols[i]));
    const auto symbol = static_cast<char>(code);
    gdi::SelectObject(dc_, IsOemSymbol(code) ? oemFont : systemFont);
    const bool sameCurve = i > 1 && std::abs(static_cast<int>(input_.data.pointSymbols[i - 1])) == code;
    if (i > 1 && !sameCurve) {
      ++curveIndex_;
      result_.activeColorSlots = static_cast<std::int16_t>(*result_.activeColorSlots + 1);
      // After ten curves the pens repeat: curve 10 uses pen 0 again, and the text colour slot
      // cycles the same way.
      gdi::SelectObject(dc_, curvePens_[curveIndex_ % kCurvePens]);
    }
    // Curve 0's symbols keep firstCurveColor; later curves take colorSlots[(index mod 10) + 1].
    if (curveIndex_ > 0)
      gdi::SetTextColor(dc_, PaletteColor(input_.colorSlots[(curveIndex_ % kCurvePens) + 1]));
    if (input_.showSymbols == 1) WriteSymbol(i, symbol);
    if (input_.connectLines == 1) {
      // A negative code writes its symbol (a second time if showSymbols already wrote it) and is
      // never joined. A point that starts a new curve is not joined either.
      if (input_.data.pointSymbols[i] < 0)
        WriteSymbol(i, symbol);
      else if (sameCurve)
        JoinToPrevious(i);
    }
  }
  // Widens the clip to the whole drawing, so later drawing is not cut at the frame.
  if (input_.autoScale == 0) gdi::SelectClipRgn(dc_, fullRegion_);
}

void XYGraph::WriteSymbol(int i, char symbol) {
  // The character cell starts half a character width left of the point's pixel and one width above
  // it.
  gdi::TextOut(dc_, result_.points.x[i] - charWidth_ / 2, result_.points.y[i] - charWidth_,
               std::string_view(&symbol, 1));
}

void XYGraph::JoinToPrevious(int i) {
  const gdi::Point from{result_.points.x[i], result_.points.y[i]};
  const gdi::Point to{result_.points.x[i - 1], result_.points.y[i - 1]};
  // When both exact positions fit the 16-bit range, the stored pixels are the true ends and are
  // joined directly.
  if (FitsPixelRange(ExactX(i), ExactY(i)) && FitsPixelRange(ExactX(i - 1), ExactY(i - 1))) {
    DrawLine(dc_, static_cast<std::int16_t>(from.x), static_cast<std::int16_t>(from.y),
             static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y));
    return;
  }
  // A point far outside the 16-bit pixel range: its stored pixel is held at the range's end,
  // which would bend the line; draw the part of the true segment near the drawing instead.
  const auto part =
      ClipSegment({ExactX(i), ExactY(i)}, {ExactX(i - 1), ExactY(i - 1)}, GuardRect(bounds_));
  // A segment that misses the guard rectangle draws nothing.
  if (!part) return;
  DrawLine(dc_, part->fromX, part->fromY, part->toX, part->toY);
}

// Only records placements; nothing is drawn here.
void XYGraph::PlaceTitles() {
  result_.title = TitlePlacement{true, width_, static_cast<std::int16_t>(topMargin_ / 4),
                                 input_.axisColor};
  AxisTitles& titles = result_.axisTitles;
  titles.color = input_.axisColor;
  titles.horizontal = std::string(input_.horizontalTitle);
  titles.vertical = std::string(input_.verticalTitle);
  const auto horizontalLength = static_cast<int>(titles.horizontal.size());
  // Lengths assume every character is charWidth_ wide: width 640, margin 88, width 8 and a
  // 10-character title give x = 640 - 44 - 80 = 516, half a top margin above the bottom.
  titles.horizontalAt = gdi::Point{width_ - leftMargin_ / 2 - horizontalLength * charWidth_,
                                   height_ - topMargin_ / 2};
  const auto verticalLength = static_cast<int>(titles.vertical.size());
  // The vertical title is shifted left of the frame edge by half of its length plus three
  // characters: 5 characters at width 8 give 88 - 32 = 56.
  titles.verticalAt =
      gdi::Point{leftMargin_ - ((verticalLength + 3) * charWidth_) / 2, topMargin_ / 2};
  // After any point this is the stock OEM or system font chosen for the last point's symbol.
  titles.font = dc_.GetState().font;
}

XYGraphResult DrawXYGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                          const XYGraphInput& input) {
  std::unique_ptr<XYGraph> graph;
  // Only construction is guarded; a bad_alloc gives a result with just the error set and
  // activeColorSlots unset.
  try {
    graph = std::make_unique<XYGraph>(dc, bounds, input);
  } catch (const std::bad_alloc&) {
    XYGraphResult refused;
    refused.error = "Insufficient Memory to Create XY Graph";
    return refused;
  }
  // The order matters: labels need the range, points need the margins DrawAxes sets, and curves
  // need the points.
  graph->ComputeRange();
  graph->DrawAxes();
  graph->DrawGrid();
  graph->ComputeScreenPoints();
  graph->DrawCurves();
  graph->PlaceTitles();
  // The result is moved out before the engine's destructor restores the context and deletes its
  // objects.
  return graph->TakeResult();
}

void DrawAxisTitles(gdi::DeviceContext& dc, const AxisTitles& titles) {
  gdi::SetTextColor(dc, PaletteColor(titles.color));
  // The recorded font is selected only if there is one, and the previous font is put back
  // afterwards; the text colour stays changed.
  const gdi::GdiObject previous =
      titles.font ? gdi::SelectObject(dc, titles.font) : gdi::GdiObject{};
  gdi::TextOut(dc, titles.horizontalAt.x, titles.horizontalAt.y, titles.horizontal);
  gdi::TextOut(dc, titles.verticalAt.x, titles.verticalAt.y, titles.vertical);
  if (previous) gdi::SelectObject(dc, previous);
}
