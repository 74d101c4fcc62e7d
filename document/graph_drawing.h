#pragma once
// What the renderers share: the screen positions a drawing gave its points, and where its main
// title belongs. The paint draws the title and the annotations after the renderer returns; a
// drawing abandoned before its end (an error or Escape) has neither.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/data_sets.h"
#include "document/saved_settings.h"

using ScreenCoordinates = std::array<std::int16_t, kPointCapacity + 1>;

// The plotted range of an XY or area drawing.
struct PlotRange {
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
};

// Device positions of points 1..n of the point set, as one drawing placed them.
struct ScreenPoints {
  ScreenCoordinates x{};
  ScreenCoordinates y{};
};

// The main title centred across 0..width with its top at y, in `color`.
struct TitlePlacement {
  bool drawn = false;  // false: the drawing ended early, so no title and no annotations
  std::int16_t width = 0;
  std::int16_t y = 0;
  PaletteIndex color = 0;
};

// A renderer's error, reported by the paint after the drawing stopped ("" when none).
using DrawingError = std::string;

using ColorSlots = std::array<PaletteIndex, 11>;

// What the log, polar and pie graphs hand back.
struct ChartResult {
  ScreenPoints points;                // log and polar: where each point was drawn
  std::optional<std::int16_t> activeColorSlots;  // the curves, slices or groups drawn
  TitlePlacement title;
  DrawingError error;
};

// What the paint keeps of the last drawing of the point set (XY line, F-2D, area, log, polar).
struct DrawnPoints {
  PlotRange range;  // XY line, F-2D and area only
  ScreenPoints points;
};
