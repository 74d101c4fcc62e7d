#pragma once
// The G-3D graph: z = G(x, y) drawn as an oblique wire surface with hidden lines removed,
// optionally inside a dotted, labelled box and coloured in six bands by height.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// Grid of one accuracy command: ny curves' intervals along y, nx intervals along x.
struct G3DGrid {
  int nx = 0;
  int ny = 0;
};
// 530 low, 531 medium, 532 high; any other value draws at medium accuracy.
[[nodiscard]] G3DGrid GridOfAccuracy(std::int16_t accuracy);

// Computes and draws the surface of `functionText` (upper-cased in place by the evaluator)
// into `clientRect` (used up to 1024 x 1024 pixels): the frame first when `showFrame` is
// nonzero, then the surface with fresh horizons, then the main title and the annotations.
// The horizons overwrite the point set's x and y values. Escape stops the drawing silently; a
// syntax error is reported and stops it. A math or arithmetic fault in the function (or ranges
// with equal ends) throws CalculationError. The pens are released on every path; the text
// colour and background mode of `dc` are left changed. `plotColor` is not used: the pens take
// their colours from the colour slots. Returns 0.
std::int16_t DrawG3DSurface(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& clientRect,
                            std::span<char> functionText, double xMin, double xMax, double yMin,
                            double yMax, double zMin, double zMax, PaletteIndex axisColor,
                            PaletteIndex plotColor, std::int16_t showFrame,
                            std::string_view mainTitle, std::int16_t accuracy,
                            std::int16_t bandColoring);
