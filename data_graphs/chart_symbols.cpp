#include "data_graphs/chart_symbols.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"

CurvePens MakeCurvePens(const GraphDocument& doc) {
  CurvePens pens;
  for (int k = 0; k < kCurvePenCount; ++k)
    pens[k] = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(doc.colorSlots[k + 1]));
  return pens;
}

bool IsOemSymbol(int code) {
  return (code >= 1 && code <= 31) || code > 126;
}

void SelectSymbolFont(gdi::DeviceContext& dc, int code) {
  gdi::SelectObject(
      dc, gdi::GetStockObject(IsOemSymbol(code) ? gdi::OEM_FIXED_FONT : gdi::SYSTEM_FONT));
}

void DrawSymbolCurves(GraphDocument& doc, gdi::DeviceContext& dc, const CurvePens& pens,
                      const SymbolCurves& curves) {
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SelectObject(dc, pens[0]);
  gdi::SetTextColor(dc, PaletteColor(curves.firstCurveColor));
  doc.activeColorSlots = 1;
  int curve = 0;
  const int count = std::clamp<int>(curves.pointCount, 0, kPointCapacity);
  for (int i = 1; i <= count; ++i) {
    const int code = std::abs(static_cast<int>(doc.pointSymbols[i]));
    SelectSymbolFont(dc, code);
    if (i > 1 && doc.pointSymbols[i - 1] != code) {
      ++curve;
      ++doc.activeColorSlots;
      gdi::SelectObject(dc, pens[curve % kCurvePenCount]);
    }
    if (curves.connectLines == 1 && i > 1 && doc.pointSymbols[i - 1] == code)
      DrawLine(dc, doc.screenX[i], doc.screenY[i], doc.screenX[i - 1], doc.screenY[i - 1]);
    if (curve > 0)
      gdi::SetTextColor(dc, PaletteColor(doc.colorSlots[(curve % kCurvePenCount) + 1]));
    const char symbol = static_cast<char>(code);
    gdi::TextOut(dc, doc.screenX[i] + curves.symbolDx, doc.screenY[i] + curves.symbolDy,
                 std::string_view(&symbol, 1));
  }
}
