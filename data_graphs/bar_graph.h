#pragma once
// The bar graph: the chart values as vertical bars, samples side by side along the base line,
// each sample a block of one to three adjacent bars (one per group), plain rectangles or 3-D
// boxes; a value axis with six labels, item titles below the base line and a legend for two or
// three groups.

#include <cstdint>
#include <optional>
#include <utility>

#include "data_graphs/chart_values.h"
#include "document/fill_brushes.h"
#include "document/graph_drawing.h"
#include "platform/gdi/device_context.h"

struct BarGraphInput {
  ChartValues chartValues{};  // sample s of group g is element (g - 1) x samples + s
  ItemTitles itemTitles{};    // below the samples (the first 10 characters are shown)
  LegendTitles legendTitles{};  // beside the legend boxes (the first 15 characters)
  std::int16_t samplesPerGroup = 0;
  std::int16_t barGroupCount = 1;
  std::int16_t style3D = 1;
  PaletteIndex borderColor = 0;
  std::int16_t autoScaling = 1;  // nonzero: the value range is the data's; 0: yMin..yMax
  double yMin = 0.0;
  double yMax = 0.0;
};

struct BarGraphResult : ChartResult {
  // Under auto scaling with at least one value: the data's range, which becomes the program's
  // yMin and yMax.
  std::optional<std::pair<double, double>> scaledRange;
};

// Group g (1..3) is filled with brushes[g]. The result's activeColorSlots is the group count.
// No samples draw the axes and labels only.
[[nodiscard]] BarGraphResult DrawBarGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                          const BrushSet& brushes, const BarGraphInput& input);
