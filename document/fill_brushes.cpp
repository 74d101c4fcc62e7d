/*
 * Creates the ten fill brushes, one per colour slot, in the document's fill style, and fills a
 * window's client area with a solid background colour.
 */
#include "document/fill_brushes.h"

#include "platform/gdi/shapes.h"
#include "platform/window.h"
#include "document/palette.h"

namespace {

gdi::Brush MonochromePatternBrush(const std::array<std::uint8_t, 16>& bits) {
  // One plane, one bit a pixel, rows of two bytes: exactly the layout fillPatternBits keeps.
  gdi::Bitmap bitmap = gdi::CreateBitmap(8, 8, 1, 1, bits.data());
  gdi::Brush brush = gdi::CreatePatternBrush(bitmap);
  gdi::DeleteObject(bitmap);
  return brush;
}

}  // namespace

void MakeFillBrushes(const GraphDocument& doc, BrushSet& brushes) {
  for (int k = 1; k <= 10; ++k) {
    const gdi::ColorRef color = PaletteColor(doc.colorSlots[k]);
    switch (doc.fillStyle) {
      case kFillHatch:
        // Hatch styles cycle through six: brush k takes style k mod 6, so slots 1 and 7 share a
        // style and slot 6 takes style 0.
        brushes[k] = gdi::CreateHatchBrush(k % 6, color);
        break;
      case kFillMonoPattern:
        // Patterns are indexed from 0 while brushes and colour slots start at 1; a pattern brush
        // does not use the slot colour.
        brushes[k] = MonochromePatternBrush(doc.fillPatternBits[k - 1]);
        break;
      default:  // kFillSolid and any unknown style
        brushes[k] = gdi::CreateSolidBrush(color);
        break;
    }
  }
}

// The new brush is stored in the caller's slot and left selected in dc, and the background colour
// is set to the same colour.
void FillBackground(win::HWND window, gdi::DeviceContext& dc, gdi::Rect& rect, gdi::Brush& slot,
                    PaletteIndex color) {
  rect = win::GetClientRect(window);
  const gdi::ColorRef rgb = PaletteColor(color);
  slot = gdi::CreateSolidBrush(rgb);
  gdi::SelectObject(dc, slot);
  gdi::FillRect(dc, rect, slot);
  gdi::SetBkColor(dc, rgb);
}
