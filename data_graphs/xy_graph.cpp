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
#include "document/message_boxes.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"
#include "text/titles.h"

namespace {

constexpr int kGridColumns = 20;  // 21 dotted columns, 20 dotted rows

// A pixel position kept to the 16 bits the point set stores, truncating toward zero.
std::int16_t StoredPixel(double v) {
  return static_cast<std::int16_t>(ClampToPixelRange(v));
}

bool IsOemSymbol(int code) {
  return (code >= 1 && code <= 31) || code > 126;
}

}  // namespace

XYGraph::XYGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                 const XYGraphSettings& settings)
    : doc_(doc), dc_(dc), bounds_(bounds), settings_(settings) {
  // The point arrays hold points 1..kPointCapacity.
  pointCount_ = std::clamp<std::int16_t>(settings.pointCount, 0, kPointCapacity);
  gdi::GetTextMetrics(dc, textMetrics_);
  charWidth_ = static_cast<std::int16_t>(textMetrics_.tmAveCharWidth);
  originalPen_ = dc.GetState().pen;
  originalFont_ = dc.GetState().font;
  axisPen_ = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(settings.axisColor));
  for (int k = 0; k < kCurvePens; ++k)
    curvePens_[k] = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(doc.colorSlots[k + 1]));
}

XYGraph::~XYGraph() {
  // Nothing of the drawing stays selected, so every object made here really goes.
  if (originalPen_) gdi::SelectObject(dc_, originalPen_);
  if (originalFont_) gdi::SelectObject(dc_, originalFont_);
  gdi::DeleteObject(axisPen_);
  for (auto& pen : curvePens_) gdi::DeleteObject(pen);
  if (clipRegion_) gdi::DeleteObject(clipRegion_);
  if (fullRegion_) gdi::DeleteObject(fullRegion_);
}

void XYGraph::ComputeRange() {
  if (settings_.autoScale == 0) {
    range_ = PlotRange{doc_.xMin, doc_.xMax, doc_.yMin, doc_.yMax};
    return;
  }
  range_ = PlotRange{doc_.xValues[1], doc_.xValues[1], doc_.yValues[1], doc_.yValues[1]};
  for (int i = 1; i <= pointCount_; ++i) {
    range_.xMin = std::min(range_.xMin, doc_.xValues[i]);
    range_.xMax = std::max(range_.xMax, doc_.xValues[i]);
    range_.yMin = std::min(range_.yMin, doc_.yValues[i]);
    range_.yMax = std::max(range_.yMax, doc_.yValues[i]);
  }
}

void XYGraph::DrawAxes() {
  curveIndex_ = 0;
  width_ = static_cast<std::int16_t>(bounds_.right);
  height_ = static_cast<std::int16_t>(bounds_.bottom);
  leftMargin_ = static_cast<std::int16_t>(11 * charWidth_);
  topMargin_ = static_cast<std::int16_t>((3 * leftMargin_) / 4);

  gdi::SetTextColor(dc_, PaletteColor(settings_.axisColor));
  gdi::SelectObject(dc_, axisPen_);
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
  if (range_.yMin == range_.yMax) {
    gdi::TextOut(dc_, labelRight, height_ / 2, FormatAxisLabel(range_.yMin));
    return;
  }
  const double dy = (range_.yMax - range_.yMin) / kDivisions;
  const auto sy = static_cast<std::int16_t>(
      RoundHalfDown(static_cast<double>(height_ - 2 * topMargin_) / kDivisions));
  const int limit = height_ - topMargin_ + sy / 2;
  std::int16_t y = topMargin_;
  // A window too small for one pixel per division would never leave the loop: it then writes
  // the six labels and stops.
  for (int k = 0; y <= limit && (sy > 0 || k <= kDivisions); ++k) {
    const double value = range_.yMax - k * dy;
    const double shown = k < kDivisions ? value : range_.yMin;
    if (k == kDivisions) y = static_cast<std::int16_t>(y - charWidth_ / 2);
    gdi::TextOut(dc_, labelRight, y - 6, DivisionLabel(value, shown));
    y = static_cast<std::int16_t>(y + sy);
  }
}

void XYGraph::DrawXLabels() {
  const double dx = (range_.xMax - range_.xMin) / kDivisions;
  const auto sx = static_cast<std::int16_t>(
      RoundHalfDown(static_cast<double>(width_ - 2 * leftMargin_) / kDivisions));
  auto x = static_cast<std::int16_t>(leftMargin_ - charWidth_);
  for (int k = 0; k <= kDivisions; ++k) {
    const double value = range_.xMin + k * dx;
    const double shown = k < kDivisions ? value : range_.xMax;
    gdi::TextOut(dc_, x, height_ - topMargin_ + 5, DivisionLabel(value, shown));
    x = static_cast<std::int16_t>(x + sx);
  }
}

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
  if (doc_.showGrid == 0) return;
  const int plotWidth = width_ - 2 * leftMargin_;
  const int plotHeight = height_ - 2 * topMargin_;
  const gdi::ColorRef color = PaletteColor(settings_.axisColor);
  for (int i = 0; i <= kGridColumns; ++i) {
    const int x = leftMargin_ + RoundHalfDown(static_cast<double>(plotWidth) * i / kGridColumns);
    for (int j = 1; j <= kGridColumns; ++j) {
      const int y =
          height_ - topMargin_ - RoundHalfDown(static_cast<double>(plotHeight) * j / kGridColumns);
      gdi::SetPixel(dc_, x, y, color);
    }
  }
}

void XYGraph::ComputeScreenPoints() {
  flat_ = range_.yMax == range_.yMin;
  if (flat_) {
    // A flat data set is one horizontal line across the plot at mid-height.
    for (int i = 1; i <= pointCount_; ++i) {
      doc_.screenX[i] = leftMargin_;
      doc_.screenY[i] = static_cast<std::int16_t>(height_ / 2);
    }
    if (pointCount_ > 0)
      doc_.screenX[pointCount_] = static_cast<std::int16_t>(width_ - leftMargin_);
    return;
  }
  const double plotWidth = width_ - 2 * leftMargin_;
  if (range_.xMax == range_.xMin) {
    // No x span to divide by: every point stands on the vertical middle of the plot.
    ax_ = 0.0;
    bx_ = leftMargin_ + plotWidth / 2;
  } else {
    ax_ = plotWidth / (range_.xMax - range_.xMin);
    bx_ = leftMargin_ - ax_ * range_.xMin;
  }
  ay_ = (height_ - 2 * topMargin_) / (range_.yMin - range_.yMax);
  by_ = topMargin_ - ay_ * range_.yMax;
  for (int i = 1; i <= pointCount_; ++i) {
    doc_.screenX[i] = StoredPixel(ExactX(i));
    doc_.screenY[i] = StoredPixel(ExactY(i));
  }
}

double XYGraph::ExactX(int i) const {
  if (flat_) return doc_.screenX[i];
  return ax_ * doc_.xValues[i] + bx_;
}

double XYGraph::ExactY(int i) const {
  if (flat_) return doc_.screenY[i];
  return ay_ * doc_.yValues[i] + by_;
}

void XYGraph::DrawCurves() {
  gdi::SetBkMode(dc_, gdi::TRANSPARENT);
  gdi::SetTextColor(dc_, PaletteColor(settings_.firstCurveColor));
  gdi::SelectObject(dc_, curvePens_[0]);
  doc_.activeColorSlots = 1;
  if (settings_.autoScale == 0) {
    clipRegion_ =
        gdi::CreateRectRgn(leftMargin_, topMargin_, width_ - leftMargin_, height_ - topMargin_);
    fullRegion_ = gdi::CreateRectRgn(0, 0, width_, height_);
    gdi::SelectClipRgn(dc_, clipRegion_);
  }
  const gdi::GdiObject oemFont = gdi::GetStockObject(gdi::OEM_FIXED_FONT);
  const gdi::GdiObject systemFont = gdi::GetStockObject(gdi::SYSTEM_FONT);
  for (int i = 1; i <= pointCount_; ++i) {
    const int code = std::abs(static_cast<int>(doc_.pointSymbols[i]));
    const auto symbol = static_cast<char>(code);
    gdi::SelectObject(dc_, IsOemSymbol(code) ? oemFont : systemFont);
    const bool sameCurve = i > 1 && std::abs(static_cast<int>(doc_.pointSymbols[i - 1])) == code;
    if (i > 1 && !sameCurve) {
      ++curveIndex_;
      ++doc_.activeColorSlots;
      gdi::SelectObject(dc_, curvePens_[curveIndex_ % kCurvePens]);
    }
    if (curveIndex_ > 0)
      gdi::SetTextColor(dc_, PaletteColor(doc_.colorSlots[(curveIndex_ % kCurvePens) + 1]));
    if (settings_.showSymbols == 1) WriteSymbol(i, symbol);
    if (settings_.connectLines == 1) {
      if (doc_.pointSymbols[i] < 0)
        WriteSymbol(i, symbol);
      else if (sameCurve)
        JoinToPrevious(i);
    }
  }
  if (settings_.autoScale == 0) gdi::SelectClipRgn(dc_, fullRegion_);
}

void XYGraph::WriteSymbol(int i, char symbol) {
  gdi::TextOut(dc_, doc_.screenX[i] - charWidth_ / 2, doc_.screenY[i] - charWidth_,
               std::string_view(&symbol, 1));
}

void XYGraph::JoinToPrevious(int i) {
  const gdi::Point from{doc_.screenX[i], doc_.screenY[i]};
  const gdi::Point to{doc_.screenX[i - 1], doc_.screenY[i - 1]};
  if (FitsPixelRange(ExactX(i), ExactY(i)) && FitsPixelRange(ExactX(i - 1), ExactY(i - 1))) {
    DrawLine(dc_, static_cast<std::int16_t>(from.x), static_cast<std::int16_t>(from.y),
             static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y));
    return;
  }
  // A point far outside the 16-bit pixel range: its stored pixel is held at the range's end,
  // which would bend the line; draw the part of the true segment near the drawing instead.
  const auto part =
      ClipSegment({ExactX(i), ExactY(i)}, {ExactX(i - 1), ExactY(i - 1)}, GuardRect(bounds_));
  if (!part) return;
  DrawLine(dc_, part->fromX, part->fromY, part->toX, part->toY);
}

void XYGraph::DrawTitles() {
  gdi::SetTextColor(dc_, PaletteColor(settings_.axisColor));
  DrawMainTitle(doc_, dc_, bounds_, width_, static_cast<std::int16_t>(topMargin_ / 4),
                settings_.mainTitle, settings_.axisColor);
  const auto horizontalLength = static_cast<int>(settings_.horizontalTitle.size());
  gdi::TextOut(dc_, width_ - leftMargin_ / 2 - horizontalLength * charWidth_,
               height_ - topMargin_ / 2, settings_.horizontalTitle);
  const auto verticalLength = static_cast<int>(settings_.verticalTitle.size());
  gdi::TextOut(dc_, leftMargin_ - ((verticalLength + 3) * charWidth_) / 2, topMargin_ / 2,
               settings_.verticalTitle);
  DrawAnnotations(doc_, AnnotationMode::RedrawAll, dc_, 0, 0);
}

void DrawXYGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                 const XYGraphSettings& settings) {
  std::unique_ptr<XYGraph> graph;
  try {
    graph = std::make_unique<XYGraph>(doc, dc, bounds, settings);
  } catch (const std::bad_alloc&) {
    ReportError(doc, "Insufficient Memory to Create XY Graph");
    return;
  }
  graph->ComputeRange();
  graph->DrawAxes();
  graph->DrawGrid();
  graph->ComputeScreenPoints();
  graph->DrawCurves();
  graph->DrawTitles();
}
