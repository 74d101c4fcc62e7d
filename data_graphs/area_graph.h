#pragma once
// The area graph: each curve of the point set outlined down to the base line of the frame and
// the region under each of its segments flood-filled with the brush of its area number, so that
// stacked curves give coloured bands. Frame, labels, ticks and title places come from the XY
// graph engine; the range is the data's. Outlines are in the axis colour, which bounds every fill.

#include <cstdint>
#include <string_view>

#include "data_graphs/xy_graph.h"
#include "document/data_sets.h"
#include "document/fill_brushes.h"
#include "platform/gdi/device_context.h"

struct AreaGraphInput {
  const DataSets& data;  // x, y and symbol of each point; a new symbol starts a new area
  std::int16_t pointCount = 0;
  PaletteIndex axisColor = 0;    // outlines, frame, labels and titles
  std::int16_t showSymbols = 0;  // 1 = write each point's symbol character
  std::string_view horizontalTitle;
  std::string_view verticalTitle;
  ColorSlots colorSlots{};
};

// Area k is filled with brushes[k]; areas after the tenth take the brushes again from the first
// (area 11 as area 1). All y equal or all x equal is an error and only the background stays.
// The result's activeColorSlots is the number of areas.
[[nodiscard]] XYGraphResult DrawAreaGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                          const BrushSet& brushes, const AreaGraphInput& input);
