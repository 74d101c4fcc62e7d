#pragma once
// The log graph: the point set in a frame whose x axis, y axis or both are logarithmic
// (logStyle 1 = log y, 2 = log x, 3 = both). A logarithmic axis spans five decades from the
// power of ten at or below the smallest value, with grid lines at 1..9 times each power; a
// linear axis spans the data in five divisions. Symbols always, lines optionally; the range is
// the data's and nothing is clipped.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/data_sets.h"
#include "document/graph_drawing.h"
#include "platform/gdi/device_context.h"

// One axis of the log graph over the data's smallest and largest value.
struct LogAxis {
  bool logarithmic = false;
  double min = 0.0;
  double max = 0.0;
  double base = 0.0;  // 10^floor(log10(min)) when logarithmic, else min
  // The six label texts from the start of the axis to its end.
  [[nodiscard]] std::array<std::string, 6> Labels() const;
};
[[nodiscard]] LogAxis MakeLogAxis(double min, double max, bool logarithmic);

struct LogGraphInput {
  const DataSets& data;      // x, y and symbol of each point
  std::int16_t logStyle = 3;  // 1 log y, 2 log x, 3 both
  std::int16_t pointCount = 0;
  PaletteIndex axisColor = 0;
  PaletteIndex firstCurveColor = 0;
  std::int16_t markPoints = 1;  // 1 = draw the points and curves
  std::int16_t connectLines = 1;
  ColorSlots colorSlots{};
};

// A smallest value of 0 or less on a logarithmic axis is an error ("Illegal x-coord. ..." or
// "Illegal y-coord. ...") and nothing is drawn. A linear axis whose values are all equal puts
// every point in the middle of that axis.
[[nodiscard]] ChartResult DrawLogGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                       const LogGraphInput& input);
