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
#include "document/message_boxes.h"
#include "document/palette.h"

namespace {

constexpr int kFillBrushes = 10;

int SymbolMagnitude(const GraphDocument& doc, int i) {
  return std::abs(static_cast<int>(doc.pointSymbols[i]));
}

// Outlines areas and fills them, walking the points once. Everything here is in device units
// of the engine's frame; `base` is its bottom edge. The fills stop at the outlines (the frame,
// the labels and the lines drawn here) but never at an earlier area's fill.
class AreaPainter {
 public:
  AreaPainter(GraphDocument& doc, gdi::DeviceContext& dc, const XYGraph& graph,
              const BrushSet& brushes)
      : doc_(doc),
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
      if (SymbolMagnitude(doc_, i - 1) == SymbolMagnitude(doc_, i)) {
        Line(doc_.screenX[i], doc_.screenY[i], doc_.screenX[i - 1], doc_.screenY[i - 1]);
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
    Line(doc_.screenX[last], doc_.screenY[last], doc_.screenX[last], base_);
    Line(doc_.screenX[last], base_, left, base_);
    Line(left, base_, doc_.screenX[1], doc_.screenY[1]);
    // Brushes exist for ten areas; later areas use them again in turn, as the curve colours do.
    gdi::SelectObject(dc_, brushes_[((area - 1) % kFillBrushes) + 1]);
    for (int p = last; p > last - segments; --p)
      if (base_ - doc_.screenY[p] > 4) FillBelowSegment(p - 1, p);
    if (!firstClosed_ && count >= 2) FillBelowSegment(1, 2);
    firstClosed_ = true;
  }

  // A flood fill two pixels below the middle of the segment joining points a and b, unless the
  // segment is too narrow to have a middle apart from its ends or the middle is not above the
  // base line.
  void FillBelowSegment(int a, int b) {
    const int mx = (doc_.screenX[b] + doc_.screenX[a]) / 2;
    const int my = (doc_.screenY[b] + doc_.screenY[a]) / 2;
    if (mx != doc_.screenX[a] && mx != doc_.screenX[b] && my < base_) fill_.Fill(mx, my + 2);
  }

  GraphDocument& doc_;
  gdi::DeviceContext& dc_;
  const XYGraph& graph_;
  const BrushSet& brushes_;
  int base_;
  OutlineFill fill_;
  bool firstClosed_ = false;
};

void DrawSymbols(GraphDocument& doc, gdi::DeviceContext& dc, int count, int cw) {
  for (int i = 1; i <= count; ++i) {
    const int code = SymbolMagnitude(doc, i);
    SelectSymbolFont(dc, code);
    const char symbol = static_cast<char>(code);
    gdi::TextOut(dc, doc.screenX[i] - cw / 2, doc.screenY[i] - cw, std::string_view(&symbol, 1));
  }
}

}  // namespace

void DrawAreaGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                   const BrushSet& brushes, std::int16_t pointCount, PaletteIndex axisColor,
                   std::int16_t showSymbols, std::string_view mainTitle,
                   std::string_view horizontalTitle, std::string_view verticalTitle) {
  const SelectionRestorer selections(dc);
  const XYGraphSettings settings{.pointCount = pointCount,
                                 .axisColor = axisColor,
                                 .firstCurveColor = -1,
                                 .backgroundColor = -1,
                                 .mainTitle = mainTitle,
                                 .connectLines = -1,
                                 .showSymbols = showSymbols,
                                 .horizontalTitle = horizontalTitle,
                                 .verticalTitle = verticalTitle,
                                 .autoScale = 1};
  std::unique_ptr<XYGraph> graph;
  try {
    graph = std::make_unique<XYGraph>(doc, dc, bounds, settings);
  } catch (const std::bad_alloc&) {
    ReportError(doc, "Insufficient Memory to Create Area Graph");
    return;
  }
  graph->ComputeRange();
  const PlotRange& range = graph->Range();
  if (range.yMin == range.yMax) {
    ReportError(doc, "Illegal range of data:  ymin = ymax");
    return;
  }
  if (range.xMin == range.xMax) {
    ReportError(doc, "Illegal range of data:  xmin = xmax");
    return;
  }
  graph->DrawAxes();
  graph->ComputeScreenPoints();

  AreaPainter painter(doc, dc, *graph, brushes);
  const int areas = painter.Paint(graph->PointCount());
  if (graph->ShowSymbols() == 1) DrawSymbols(doc, dc, graph->PointCount(), graph->CharWidth());

  graph->DrawTitles();
  doc.activeColorSlots = static_cast<std::int16_t>(areas);
}
