/*
 * Builds ten curve pens from the colour slots and draws polar and log points as one-character
 * symbols. Each symbol is drawn in the OEM or system stock font. A new curve takes the next pen
 * and text colour whenever the symbol code changes. With connectLines set to 1, consecutive points
 * of one curve are joined.
 */
#include "data_graphs/chart_symbols.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"

CurvePens MakeCurvePens(const ColorSlots& colorSlots) {
  CurvePens pens;
  for (int k = 0; k < kCurvePenCount; ++k)
    pens[k] = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(colorSlots[k + 1]));
  return pens;
}

bool IsOemSymbol(int code) {
  return (code >= 1 && code <= 31) || code > 126;
}

void SelectSymbolFont(gdi::DeviceContext& dc, int code) {
  gdi::SelectObject(
      dc, gdi::GetStockObject(IsOemSymbol(code) ? gdi::OEM_FIXED_FONT : gdi::SYSTEM_FONT));
}

std::int16_t DrawSymbolCurves(gdi::DeviceContext& dc, const CurvePens& pens,
                              const SymbolCurves& curves, const PointSymbols& symbols,
                              const ScreenPoints& points, const ColorSlots& colorSlots) {
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SelectObject(dc, pens[0]);
  gdi::SetTextColor(dc, PaletteColor(curves.firstCurveColor));
  std::int16_t activeSlots = 1;
  int curve = 0;
  // The point count is held within 0..kPointCapacity, so a negative count draws nothing.
  const int count = std::clamp<int>(curves.pointCount, 0, kPointCapacity);
  for (int i = 1; i <= count; ++i) {
    const int code = std::abs(static_cast<int>(symbols[i]));
    SelectSymbolFont(dc, code);
    // Symbols -5 then 5: symbols[1] is -5 and code is 5, so point 2 starts curve 1, while 5 then
    // -5 stays one curve.
    if (i > 1 && symbols[i - 1] != code) {
      ++curve;
      ++activeSlots;
      gdi::SelectObject(dc, pens[curve % kCurvePenCount]);
    }
    if (curves.connectLines == 1 && i > 1 && symbols[i - 1] == code)
      DrawLine(dc, points.x[i], points.y[i], points.x[i - 1], points.y[i - 1]);
    // Curve 0 keeps firstCurveColor; curve 12, for example, uses pen 2 and colour slot 3.
    if (curve > 0)
      gdi::SetTextColor(dc, PaletteColor(colorSlots[(curve % kCurvePenCount) + 1]));
    const char symbol = static_cast<char>(code);
    gdi::TextOut(dc, points.x[i] + curves.symbolDx, points.y[i] + curves.symbolDy,
                 std::string_view(&symbol, 1));
  }
  return activeSlots;
}
