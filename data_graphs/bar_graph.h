#pragma once
// The bar graph: the chart values as vertical bars, samples side by side along the base line,
// each sample a block of one to three adjacent bars (one per group), plain rectangles or 3-D
// boxes; a value axis with six labels, item titles below the base line, a legend for two or
// three groups, the main title and the annotations.

#include <cstdint>
#include <string_view>

#include "data_graphs/chart_values.h"
#include "platform/gdi/device_context.h"
#include "document/fill_brushes.h"
#include "document/graph_document.h"

// Group g (1..3) is filled with brushes[g]. Under auto scaling (nonzero) the value range is the
// data's and is stored into yMin and yMax; otherwise it is yMin..yMax. Item titles are cut to
// 10 characters and legend titles to 15 in place. Leaves activeColorSlots = the group count.
// No samples draw the axes and labels only.
void DrawBarGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                  const BrushSet& brushes, const ChartValues& chartValues,
                  std::int16_t samplesPerGroup, std::string_view mainTitle, ItemTitles& itemTitles,
                  LegendTitles& legendTitles, std::int16_t barGroupCount, std::int16_t style3D,
                  PaletteIndex borderColor, std::int16_t autoScaling);
