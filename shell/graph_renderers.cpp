/*
 * Draws the chosen graph kind onto a device context and keeps what the drawing reports in the
 * document. DrawGraphOfKind picks one drawer by display state; each drawer fills an input struct
 * from the document, calls the graph module, then stores the drawn points for the paint tools, the
 * active colour slot count and any error, and ends with the main title, axis titles and
 * annotations. The same path serves screen and print; printPhase changes where the title goes and
 * is passed on to the polar, pie and bar drawers.
 */
#include "shell/graph_renderers.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "data_graphs/area_graph.h"
#include "data_graphs/bar_graph.h"
#include "data_graphs/log_graph.h"
#include "data_graphs/pie_graph.h"
#include "data_graphs/polar_graph.h"
#include "data_graphs/xy_graph.h"
#include "document/message_boxes.h"
#include "document/recovery.h"
#include "function_plots/g3d_projection.h"
#include "function_plots/g3d_surface.h"
#include "text/titles.h"

// Slot 0 appears twice, so two of the four colour roles always share one colour on screen.
GraphColors ScreenColors(const GraphDocument& doc) {
  return GraphColors{doc.colorSlots[0], doc.colorSlots[1], doc.backgroundColor, doc.colorSlots[0]};
}

// Only these three kinds take a BrushSet among the drawers below.
bool UsesFillBrushes(DisplayState drawId) {
  return drawId == display::kDrawArea || drawId == display::kDrawPie || drawId == display::kDrawBar;
}

namespace {

// The printPhase of a direct print; any other value draws the title where the drawing placed it.
constexpr std::int16_t kDirectPrintPhase = 2;

// The main title where the drawing placed it, or on a direct print in the band above the
// drawing that the page keeps for it.
void DrawTitleOfKind(const GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                     const TitlePlacement& title) {
  // E.g. printPhase 2 puts the title at PrintedTitleTop of the device, printPhase 0 or 1 at
  // title.y.
  const auto y = static_cast<std::int16_t>(doc.printPhase == kDirectPrintPhase
                                               ? PrintedTitleTop(dc)
                                               : title.y);
  DrawMainTitle(doc, dc, rect, title.width, y, TextOf(doc.mainTitle), title.color);
}

void DrawAllAnnotations(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect) {
  // Passes the rectangle's size with origin 0,0; e.g. a rectangle from (10,20) to (410,320) gives
  // a size of 400 by 300.
  DrawAnnotations(doc, AnnotationMode::RedrawAll, dc, 0, 0,
                  gdi::Size{rect.right - rect.left, rect.bottom - rect.top});
}

// What every kind ends with: the main title, the XY kinds' axis titles, then the annotations.
// A drawing that stopped early has none of them.
void DrawTitles(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                const TitlePlacement& title, const AxisTitles* axisTitles = nullptr) {
  if (!title.drawn) return;
  DrawTitleOfKind(doc, dc, rect, title);
  if (axisTitles) DrawAxisTitles(dc, *axisTitles);
  DrawAllAnnotations(doc, dc, rect);
}

// The parts of a result the rest of the program keeps.
void Keep(GraphDocument& doc, const DrawingError& error, std::optional<std::int16_t> slots) {
  // Only a result that reports a slot count replaces the document's; an empty optional leaves the
  // previous count.
  if (slots) doc.activeColorSlots = *slots;
  // The error text goes in as a "%s" argument, so a percent sign in it is shown and not read as a
  // format.
  if (!error.empty()) ReportError(doc, "%s", error.c_str());
}

// The end of a polar or log drawing: the paint tools get the points of a drawing that was not
// stopped by an error (a polar drawing has no error), then the result is kept and the titles
// drawn.
void FinishPointChart(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                      const ChartResult& result) {
  // Polar and log drawers report no plot range, so an empty PlotRange is stored with their points.
  if (result.error.empty()) doc.lastDrawing = DrawnPoints{PlotRange{}, result.points};
  Keep(doc, result.error, result.activeColorSlots);
  DrawTitles(doc, dc, rect, result.title);
}

void DrawLineChart(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                   const GraphColors& colors, std::int16_t connectLines, std::int16_t showSymbols) {
  // Line charts count plotPointCount, while the area, polar and log charts count pointCount.
  const XYGraphInput input{.data = doc,
                           .pointCount = doc.plotPointCount,
                           .axisColor = colors.axis,
                           .firstCurveColor = colors.plot,
                           .connectLines = connectLines,
                           .showSymbols = showSymbols,
                           .showGrid = doc.showGrid,
                           .horizontalTitle = TextOf(doc.horizontalTitle),
                           .verticalTitle = TextOf(doc.verticalTitle),
                           .autoScale = doc.autoScaling,
                           .range = PlotRange{doc.xMin, doc.xMax, doc.yMin, doc.yMax},
                           .colorSlots = doc.colorSlots};
  const XYGraphResult result = DrawXYGraph(dc, rect, input);
  // A failed drawing leaves lastDrawing as it was, so the paint tools keep the previous drawing's
  // points.
  if (result.error.empty()) doc.lastDrawing = DrawnPoints{result.range, result.points};
  Keep(doc, result.error, result.activeColorSlots);
  DrawTitles(doc, dc, rect, result.title, &result.axisTitles);
}

void DrawArea(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
              const BrushSet& brushes, const GraphColors& colors) {
  // The area chart draws its axes in the outline colour, not the axis colour, and has no
  // connect-lines setting.
  const AreaGraphInput input{.data = doc,
                             .pointCount = doc.pointCount,
                             .axisColor = colors.outline,
                             .showSymbols = doc.showSymbols,
                             .horizontalTitle = TextOf(doc.horizontalTitle),
                             .verticalTitle = TextOf(doc.verticalTitle),
                             .colorSlots = doc.colorSlots};
  const XYGraphResult result = DrawAreaGraph(dc, rect, brushes, input);
  if (result.error.empty()) doc.lastDrawing = DrawnPoints{result.range, result.points};
  Keep(doc, result.error, result.activeColorSlots);
  DrawTitles(doc, dc, rect, result.title, &result.axisTitles);
}

void DrawPolar(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
               const GraphColors& colors) {
  // Polar and log charts always mark their points, whatever the document's symbol setting.
  const PolarGraphInput input{.data = doc,
                              .pointCount = doc.pointCount,
                              .polarInputFormat = doc.polarInputFormat,
                              .axisColor = colors.axis,
                              .firstCurveColor = colors.plot,
                              .markPoints = 1,
                              .connectLines = doc.connectLines,
                              .showGrid = doc.showGrid,
                              .printPhase = doc.printPhase,
                              .colorSlots = doc.colorSlots};
  FinishPointChart(doc, dc, rect, DrawPolarGraph(dc, rect, input));
}

void DrawLog(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
             const GraphColors& colors) {
  const LogGraphInput input{.data = doc,
                            .logStyle = doc.logStyle,
                            .pointCount = doc.pointCount,
                            .axisColor = colors.axis,
                            .firstCurveColor = colors.plot,
                            .markPoints = 1,
                            .connectLines = doc.connectLines,
                            .colorSlots = doc.colorSlots};
  FinishPointChart(doc, dc, rect, DrawLogGraph(dc, rect, input));
}

// The title comes first here: the slices' flood fills stop at its pixels.
void DrawPie(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
             const BrushSet& brushes, const GraphColors& colors) {
  DrawTitleOfKind(doc, dc, rect, PieTitlePlacement(rect, colors.outline));
  const PieGraphInput input{.chartValues = doc.chartValues,
                            .itemTitles = doc.itemTitles,
                            .sliceCount = doc.sliceCount,
                            .borderColor = colors.outline,
                            .pieRadius = doc.pieRadius,
                            .showPercentages = doc.showPercentages,
                            .style3D = doc.style3D,
                            .printPhase = doc.printPhase};
  const ChartResult result = DrawPieGraph(dc, rect, brushes, input);
  // A pie chart never updates lastDrawing and has no axis titles; its annotations are drawn after
  // the slices.
  Keep(doc, result.error, result.activeColorSlots);
  DrawAllAnnotations(doc, dc, rect);
}

void DrawBar(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
             const BrushSet& brushes, const GraphColors& colors) {
  const BarGraphInput input{.chartValues = doc.chartValues,
                            .itemTitles = doc.itemTitles,
                            .legendTitles = doc.legendTitles,
                            .samplesPerGroup = doc.samplesPerGroup,
                            .barGroupCount = doc.barGroupCount,
                            .style3D = doc.style3D,
                            .borderColor = colors.outline,
                            .autoScaling = doc.autoScaling,
                            .yMin = doc.yMin,
                            .yMax = doc.yMax};
  const BarGraphResult result = DrawBarGraph(dc, rect, brushes, input);
  // When the bar drawer reports the range it chose, that range overwrites the document's yMin and
  // yMax.
  if (result.scaledRange) std::tie(doc.yMin, doc.yMax) = *result.scaledRange;
  Keep(doc, result.error, result.activeColorSlots);
  DrawTitles(doc, dc, rect, result.title);
}

// The surface's horizons take the place of the point set's values, as they always have.
void DrawG3D(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
             const GraphColors& colors) {
  // Only the first expression is drawn as a surface, over the document's x, y and z ranges.
  const G3DInput input{.functionText = doc.expressions[0],
                       .xMin = doc.xMin,
                       .xMax = doc.xMax,
                       .yMin = doc.yMin,
                       .yMax = doc.yMax,
                       .zMin = doc.zMin,
                       .zMax = doc.zMax,
                       .axisColor = colors.axis,
                       .showFrame = doc.showGrid,
                       .accuracy = doc.g3dAccuracy,
                       .bandColoring = doc.bandColoring,
                       .colorSlots = doc.colorSlots};
  const G3DResult result = DrawG3DSurface(dc, rect, input);
  if (result.horizons) {
    // Copies kLastHorizonColumn + 1 values of the bottom horizon into xValues and of the top
    // horizon into yValues.
    const auto columns = static_cast<std::ptrdiff_t>(kLastHorizonColumn + 1);
    std::copy_n(result.horizons->bottom.begin(), columns, doc.xValues.begin());
    std::copy_n(result.horizons->top.begin(), columns, doc.yValues.begin());
  }
  // The horizons and slot count are stored before a fault is thrown, so they stay in the document
  // even then; after the throw no error is reported and no titles are drawn.
  if (result.activeColorSlots) doc.activeColorSlots = *result.activeColorSlots;
  if (result.fault) throw CalculationError(*result.fault);
  Keep(doc, result.error, std::nullopt);
  DrawTitles(doc, dc, rect, result.title);
}

}  // namespace

void DrawGraphOfKind(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                     const BrushSet& brushes, DisplayState drawId, const GraphColors& colors) {
  switch (drawId) {
    case display::kDrawArea:
      DrawArea(doc, dc, rect, brushes, colors);
      break;
    case display::kDrawF2D:
      // A function plot always connects its points and shows no symbols, whatever the document's
      // settings.
      DrawLineChart(doc, dc, rect, colors, 1, 0);
      break;
    case display::kDrawXYLine:
      DrawLineChart(doc, dc, rect, colors, doc.connectLines, doc.showSymbols);
      break;
    case display::kDrawPolar:
      DrawPolar(doc, dc, rect, colors);
      break;
    case display::kDrawPie:
      DrawPie(doc, dc, rect, brushes, colors);
      break;
    case display::kDrawLog:
      DrawLog(doc, dc, rect, colors);
      break;
    case display::kDrawG3D:
      DrawG3D(doc, dc, rect, colors);
      break;
    case display::kDrawBar:
      DrawBar(doc, dc, rect, brushes, colors);
      break;
    // Any other display state draws nothing and leaves the document unchanged.
    default:
      break;
  }
}
