#include "shell/graph_renderers.h"

#include <span>

#include "data_graphs/area_graph.h"
#include "data_graphs/bar_graph.h"
#include "data_graphs/log_graph.h"
#include "data_graphs/pie_graph.h"
#include "data_graphs/polar_graph.h"
#include "data_graphs/xy_graph.h"
#include "function_plots/g3d_surface.h"

GraphColors ScreenColors(const GraphDocument& doc) {
  return GraphColors{doc.colorSlots[0], doc.colorSlots[1], doc.backgroundColor, doc.colorSlots[0]};
}

bool UsesFillBrushes(DisplayState drawId) {
  return drawId == display::kDrawArea || drawId == display::kDrawPie || drawId == display::kDrawBar;
}

namespace {

void DrawLineChart(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                   const GraphColors& colors, std::int16_t connectLines, std::int16_t showSymbols) {
  XYGraphSettings settings;
  settings.pointCount = doc.plotPointCount;
  settings.axisColor = colors.axis;
  settings.firstCurveColor = colors.plot;
  settings.backgroundColor = colors.background;
  settings.mainTitle = TextOf(doc.mainTitle);
  settings.connectLines = connectLines;
  settings.showSymbols = showSymbols;
  settings.horizontalTitle = TextOf(doc.horizontalTitle);
  settings.verticalTitle = TextOf(doc.verticalTitle);
  settings.autoScale = doc.autoScaling;
  DrawXYGraph(doc, dc, rect, settings);
}

}  // namespace

void DrawGraphOfKind(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                     const BrushSet& brushes, DisplayState drawId, const GraphColors& colors) {
  switch (drawId) {
    case display::kDrawArea:
      DrawAreaGraph(doc, dc, rect, brushes, doc.pointCount, colors.outline, doc.showSymbols,
                    TextOf(doc.mainTitle), TextOf(doc.horizontalTitle), TextOf(doc.verticalTitle));
      break;
    case display::kDrawF2D:
      DrawLineChart(doc, dc, rect, colors, 1, 0);
      break;
    case display::kDrawXYLine:
      DrawLineChart(doc, dc, rect, colors, doc.connectLines, doc.showSymbols);
      break;
    case display::kDrawPolar:
      DrawPolarGraph(doc, dc, rect, colors.axis, colors.plot, 1, TextOf(doc.mainTitle),
                     doc.connectLines, doc.pointCount, doc.showGrid, doc.polarInputFormat);
      break;
    case display::kDrawPie:
      DrawPieGraph(doc, dc, rect, brushes, doc.chartValues, colors.outline, doc.sliceCount,
                   TextOf(doc.mainTitle), doc.pieRadius, doc.showPercentages);
      break;
    case display::kDrawLog:
      DrawLogGraph(doc, dc, rect, doc.logStyle, doc.pointCount, colors.axis, colors.plot, 1,
                   TextOf(doc.mainTitle), doc.connectLines);
      break;
    case display::kDrawG3D:
      DrawG3DSurface(doc, dc, rect, std::span<char>(doc.expressions[0]), doc.xMin, doc.xMax,
                     doc.yMin, doc.yMax, doc.zMin, doc.zMax, colors.axis, colors.plot, doc.showGrid,
                     TextOf(doc.mainTitle), doc.g3dAccuracy, doc.bandColoring);
      break;
    case display::kDrawBar:
      DrawBarGraph(doc, dc, rect, brushes, doc.chartValues, doc.samplesPerGroup,
                   TextOf(doc.mainTitle), doc.itemTitles, doc.legendTitles, doc.barGroupCount,
                   doc.style3D, colors.outline, doc.autoScaling);
      break;
    default:
      break;
  }
}
