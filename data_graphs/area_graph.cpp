#include "data_graphs/area_graph.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "data_graphs/chart_helpers.h"
#include "data_graphs/chart_outline_fill.h"
#include "data_graphs/chart_symbols.h"
#include "data_graphs/xy_graph.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/palette.h"

namespace {

constexpr int kFillBrushes = 10;

int SymbolMagnitude(const DataSets& data, int i) {
  return std::abs(static_cast<int>(data.pointSymbols[i]));
}

// Outlines areas and fills them, walking the points once. Everything here is in device units
// of the engine's frame; `base` is its bottom edge. The fills stop at the outlines (the frame,
// the labels and the lines drawn here) but never at an earlier area's fill.
class AreaPainter {
 public:
  AreaPainter(gdi::DeviceContext& dc, const XYGraph& graph, const BrushSet& brushes)
      : data_(graph.Data()),
        points_(graph.Points()),
        dc_(dc),
        graph_(graph),
        brushes_(brushes),
        base_(graph.Height() - graph.TopMargin()),
        fill_(dc, PaletteColor(graph.AxisColor())) {}

  // Returns the number of areas.
  int Paint(int count) {
    gdi::SelectObject(dc_, graph_.AxisPen());
    int segments = 0;
    int area = 1;
    for (int i = 2; i <= count; ++i) {
      if (SymbolMagnitude(data_, i - 1) == SymbolMagnitude(data_, i)) {
        Line(points_.x[i], points_.y[i], points_.x[i - 1], points_.y[i - 1]);
        ++segments;
      } else {
        Close(i - 1, segments, area, count);
        segments = 0;
        ++area;
      }
    }
    if (count > 0) Close(count, segments, area, count);
    return area;
  }

 private:
  void Line(int x1, int y1, int x2, int y2) {
    fill_.Line(HoldToPixel(x1), HoldToPixel(y1), HoldToPixel(x2), HoldToPixel(y2));
  }

  // The area ending at point `last` with `segments` segments: down to the base line, along it to
  // the left frame edge and back up to the first point of the data, then the fills.
  void Close(int last, int segments, int area, int count) {
    const int left = graph_.LeftMargin();
    gdi::SelectObject(dc_, graph_.AxisPen());
    Line(points_.x[last], points_.y[last], points_.x[last], base_);
    Line(points_.x[last], base_, left, base_);
    Line(left, base_, points_.x[1], points_.y[1]);
    // Brushes exist for ten areas; later areas use them again in turn, as the curve colours do.
    gdi::SelectObject(dc_, brushes_[((area - 1) % kFillBrushes) + 1]);
    for (int p = last; p > last - segments; --p)
      if (base_ - points_.y[p] > 4) FillBelowSegment(p - 1, p);
    if (!firstClosed_ && count >= 2) FillBelowSegment(1, 2);
    firstClosed_ = true;
  }

  // A flood fill two pixels below the middle of the segment joining points a and b, unless the
  // segment is too narrow to have a middle apart from its ends or the middle is not above the
  // base line.
  void FillBelowSegment(int a, int b) {
    const int mx = (points_.x[b] + points_.x[a]) / 2;
    const int my = (points_.y[b] + points_.y[a]) / 2;
    if (mx != points_.x[a] && mx != points_.x[b] && my < base_) fill_.Fill(mx, my + 2);
  }

  const DataSets& data_;
  const ScreenPoints& points_;
  gdi::DeviceContext& dc_;
  const XYGraph& graph_;
  const BrushSet& brushes_;
  int base_;
  OutlineFill fill_;
  bool firstClosed_ = false;
};

void DrawSymbols(gdi::DeviceContext& dc, const XYGraph& graph) {
  const int cw = graph.CharWidth();
  const ScreenPoints& points = graph.Points();
  for (int i = 1; i <= graph.PointCount(); ++i) {
    const int code = SymbolMagnitude(graph.Data(), i);
    SelectSymbolFont(dc, code);
    const char symbol = static_cast<char>(code);
    gdi::TextOut(dc, points.x[i] - cw / 2, points.y[i] - cw, std::string_view(&symbol, 1));
  }
}

XYGraphResult Refused(const char* error) {
  XYGraphResult refused;
  refused.error = error;
  return refused;
}

}  // namespace

XYGraphResult DrawAreaGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                            const BrushSet& brushes, const AreaGraphInput& input) {
  const SelectionRestorer selections(dc);
  const XYGraphInput engineInput{.data = input.data,
                                 .pointCount = input.pointCount,
                                 .axisColor = input.axisColor,
                                 .firstCurveColor = -1,
                                 .connectLines = -1,
                                 .showSymbols = input.showSymbols,
                                 .showGrid = 0,
                                 .horizontalTitle = input.horizontalTitle,
                                 .verticalTitle = input.verticalTitle,
                                 .autoScale = 1,
                                 .range = {},
                                 .colorSlots = input.colorSlots};
  std::unique_ptr<XYGraph> graph;
  try {
    graph = std::make_unique<XYGraph>(dc, bounds, engineInput);
  } catch (const std::bad_alloc&) {
    return Refused("Insufficient Memory to Create Area Graph");
  }
  graph->ComputeRange();
  const PlotRange& range = graph->Range();
  if (range.yMin == range.yMax) return Refused("Illegal range of data:  ymin = ymax");
  if (range.xMin == range.xMax) return Refused("Illegal range of data:  xmin = xmax");
  graph->DrawAxes();
  graph->ComputeScreenPoints();

  AreaPainter painter(dc, *graph, brushes);
  const int areas = painter.Paint(graph->PointCount());
  if (graph->ShowSymbols() == 1) DrawSymbols(dc, *graph);

  graph->PlaceTitles();
  XYGraphResult result = graph->TakeResult();
  result.activeColorSlots = static_cast<std::int16_t>(areas);
  return result;
}
