#pragma once
// The pie graph: the first sliceCount chart values as slices of a circle, each filled with the
// brush of its slice number, a 3-D rim on the right, a column of legend boxes with the item
// titles at the left. The pie is drawn in an isotropic logical system (y up, origin at the pie's
// centre); the legend in device units. Its main title is drawn before the pie (a large pie
// reaches up to the title, and the flood fills stop at the title's pixels).

#include <cstdint>
#include <string_view>

#include "data_graphs/chart_values.h"
#include "document/fill_brushes.h"
#include "document/graph_drawing.h"
#include "platform/gdi/device_context.h"

struct PieGraphInput {
  ChartValues chartValues{};  // slice k is chartValues[k]
  ItemTitles itemTitles{};    // the legend texts (the first 15 characters are shown)
  std::int16_t sliceCount = 1;
  PaletteIndex borderColor = 0;
  double pieRadius = 5.0;
  std::int16_t showPercentages = 1;
  std::int16_t style3D = 1;
  std::int16_t printPhase = 1;  // 2 while a direct print runs
};

// Where the main title of a pie in `bounds` goes.
[[nodiscard]] TitlePlacement PieTitlePlacement(const gdi::Rect& bounds, PaletteIndex borderColor);

// On the screen (printPhase 1) slices are outlined in the border colour and flood-filled; while
// a direct print runs (printPhase 2) each is drawn with Pie, 0.6 times smaller and without the
// rim. The context's mapping is left as it was (MM_TEXT, origin 0); the result's
// activeColorSlots is the slice count. A total that is not positive (no slices, all zero, or
// negative) draws the empty circle.
[[nodiscard]] ChartResult DrawPieGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                       const BrushSet& brushes, const PieGraphInput& input);
