#pragma once
// The area graph: each curve of the point set outlined down to the base line of the frame and
// the region under each of its segments flood-filled with the brush of its area number, so that
// stacked curves give coloured bands. Frame, labels, ticks and titles come from the XY graph
// engine; the range is the data's. Outlines are in the axis colour, which bounds every fill.

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/fill_brushes.h"
#include "document/graph_document.h"

// Area k is filled with brushes[k]; areas after the tenth take the brushes again from the first
// (area 11 as area 1). All y equal or all x equal is reported and only the background stays.
// Writes screenX, screenY and activeColorSlots (the number of areas).
void DrawAreaGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                   const BrushSet& brushes, std::int16_t pointCount, PaletteIndex axisColor,
                   std::int16_t showSymbols, std::string_view mainTitle,
                   std::string_view horizontalTitle, std::string_view verticalTitle);
