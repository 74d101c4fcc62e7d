#pragma once
// The G-3D graph: z = G(x, y) drawn as an oblique wire surface with hidden lines removed,
// optionally inside a dotted, labelled box and coloured in six bands by height.

#include <cstdint>
#include <optional>

#include "document/data_sets.h"
#include "document/graph_document.h"
#include "document/graph_drawing.h"
#include "document/recovery.h"
#include "platform/gdi/device_context.h"

// Grid of one accuracy command: ny curves' intervals along y, nx intervals along x.
struct G3DGrid {
  int nx = 0;
  int ny = 0;
};
// 530 low, 531 medium, 532 high; any other value draws at medium accuracy.
[[nodiscard]] G3DGrid GridOfAccuracy(std::int16_t accuracy);

struct G3DInput {
  FixedText<kExpressionSize> functionText{};  // G(x, y); the drawing works on its own copy
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
  PaletteIndex axisColor = 0;
  std::int16_t showFrame = 1;  // nonzero: the dotted, labelled box first
  std::int16_t accuracy = kAccuracyMedium;
  std::int16_t bandColoring = 1;  // 1: six colour bands by height
  ColorSlots colorSlots{};        // the pens' colours
};

// The horizons of the hidden-line test, as the drawing left them (see G3DHorizons).
struct G3DHorizonValues {
  PointValues bottom{};
  PointValues top{};
};

struct G3DResult {
  std::optional<std::int16_t> activeColorSlots;  // 6 with band colouring, else 1
  TitlePlacement title;
  DrawingError error;  // the syntax error that stopped the drawing
  std::optional<G3DHorizonValues> horizons;  // set once the drawing reached the surface
  // A math or arithmetic fault stopped the drawing: the paint raises it again (as
  // CalculationError) after taking the horizons.
  std::optional<CalculationErrorKind> fault;
};

// Computes and draws the surface of the function into `clientRect` (used up to 1024 x 1024
// pixels): the frame first when `showFrame` is nonzero, then the surface with fresh horizons.
// Escape stops the drawing silently; a syntax error stops it with an error. Ranges with equal
// ends throw CalculationError before anything is drawn; a math or arithmetic fault in the
// function later on ends the drawing with `fault` set. The pens are released on every path;
// the text colour and background mode of `dc` are left changed.
[[nodiscard]] G3DResult DrawG3DSurface(gdi::DeviceContext& dc, const gdi::Rect& clientRect,
                                       const G3DInput& input);
