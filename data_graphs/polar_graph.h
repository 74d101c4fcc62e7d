#pragma once
// The polar graph: the point set around a centre, each point a radius and an angle (given so,
// or converted from x and y), with a cross of axes, optional grid circles, a column of radius
// labels at the left, every point's symbol and lines joining the points of a curve.

#include <cstdint>
#include <string_view>

#include "document/data_sets.h"
#include "document/graph_drawing.h"
#include "platform/gdi/device_context.h"

struct PolarGraphInput {
  const DataSets& data;  // radius (or x) and angle (or y) and symbol of each point
  std::int16_t pointCount = 0;
  std::int16_t polarInputFormat = 1;  // 1 angle and radius, 2 x and y
  PaletteIndex axisColor = 0;
  PaletteIndex firstCurveColor = 0;
  std::int16_t markPoints = 1;  // 1 = draw the points and curves
  std::int16_t connectLines = 1;
  std::int16_t showGrid = 1;
  std::int16_t printPhase = 1;  // symbols stand above their points only in phase 1 (the screen)
  ColorSlots colorSlots{};
};

// polarInputFormat 2: the values are x and y and are turned into radius and angle for the
// drawing (on copies; the point set stays as it is). Without a positive radius every point
// stands at the centre.
[[nodiscard]] ChartResult DrawPolarGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                         const PolarGraphInput& input);
