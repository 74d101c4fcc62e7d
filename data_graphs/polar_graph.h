#pragma once
// The polar graph: the point set around a centre, each point a radius and an angle (given so,
// or converted from x and y), with a cross of axes, optional grid circles, a column of radius
// labels at the left, every point's symbol, lines joining the points of a curve, the main title
// and the annotations.

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// polarInputFormat 2: xValues/yValues hold x and y; they are turned into radius and angle for
// the drawing and back afterwards. markPoints 1 draws the points and curves. Writes screenX,
// screenY and activeColorSlots. Without a positive radius every point stands at the centre.
void DrawPolarGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                    PaletteIndex axisColor, PaletteIndex firstCurveColor, std::int16_t markPoints,
                    std::string_view mainTitle, std::int16_t connectLines, std::int16_t pointCount,
                    std::int16_t showGrid, std::int16_t polarInputFormat);
