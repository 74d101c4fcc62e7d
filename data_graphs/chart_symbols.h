#pragma once
// The points of the polar and log graphs: each point's symbol character, and lines joining the
// points of a curve. A curve changes wherever the previous point's code, taken with its sign,
// differs from the current code's magnitude, so a negative code always starts a new curve.

#include <array>
#include <cstdint>

#include "platform/gdi/device_context.h"
#include "document/graph_drawing.h"

constexpr int kCurvePenCount = 10;
using CurvePens = std::array<gdi::Pen, kCurvePenCount>;

// Solid one-pixel pens, pen k in colorSlots[k + 1].
[[nodiscard]] CurvePens MakeCurvePens(const ColorSlots& colorSlots);

// Codes 1..31 and above 126 are drawn in the OEM font, the others in the system font.
[[nodiscard]] bool IsOemSymbol(int code);
void SelectSymbolFont(gdi::DeviceContext& dc, int code);

struct SymbolCurves {
  std::int16_t pointCount = 0;
  PaletteIndex firstCurveColor = 0;
  std::int16_t connectLines = 1;  // 1 = join the points of a curve
  // The symbol's top-left corner relative to the point's screen position.
  int symbolDx = 0;
  int symbolDy = 0;
};

// Draws points 1..pointCount with their `symbols` at `points`; curve m uses pen m mod 10 and,
// from the second curve on, the text colour colorSlots[(m mod 10) + 1]. Returns the number of
// curves drawn (the colour slots in use).
std::int16_t DrawSymbolCurves(gdi::DeviceContext& dc, const CurvePens& pens,
                              const SymbolCurves& curves, const PointSymbols& symbols,
                              const ScreenPoints& points, const ColorSlots& colorSlots);
