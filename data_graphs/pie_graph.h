#pragma once
// The pie graph: the first sliceCount chart values as slices of a circle, each filled with the
// brush of its slice number, a 3-D rim on the right, a column of legend boxes with the item
// titles at the left, the main title and the annotations. The pie is drawn in an isotropic
// logical system (y up, origin at the pie's centre); the legend in device units.

#include <cstdint>
#include <string_view>

#include "data_graphs/chart_values.h"
#include "platform/gdi/device_context.h"
#include "document/fill_brushes.h"
#include "document/graph_document.h"

// On the screen (printPhase 1) slices are outlined in the border colour and flood-filled; while
// a direct print runs (printPhase 2) each is drawn with Pie, 0.6 times smaller and without the
// rim. Also reads style3D, printPhase and itemTitles (cut to 15 characters in place); leaves
// activeColorSlots = the slice count and the context's mapping as it was (MM_TEXT, origin 0).
// A total that is not positive (no slices, all zero, or negative) draws the empty circle.
void DrawPieGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                  const BrushSet& brushes, const ChartValues& chartValues, PaletteIndex borderColor,
                  std::int16_t sliceCount, std::string_view mainTitle, double pieRadius,
                  std::int16_t showPercentages);
