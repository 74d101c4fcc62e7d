#include "platform/gdi/text.h"

#include <algorithm>

#include "platform/gdi/font_raster_face.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

const FontData& SelectedFont(const DeviceContext& dc) {
  const FontData* f = dc.GetState().font.AsFont();
  return f ? *f : *GetStockObject(SYSTEM_FONT).AsFont();
}

bool DrawText(DeviceContext& dc, int x, int y, unsigned options, const Rect* rect,
              std::string_view text) {
  State& s = dc.GetState();
  const FontData& font = SelectedFont(dc);
  const FontFace& face = font.Face();
  const TextMetrics& tm = CellMetrics(face);
  const bool updateCp = (s.textAlign & TA_UPDATECP) != 0;
  const Point ref = dc.ToDevice(updateCp ? s.currentPosition : Point{x, y});
  const int width = face.TextWidth(text);

  int left = ref.x;
  switch (s.textAlign & TA_CENTER) {
    case TA_RIGHT:
      left = ref.x - width;
      break;
    case TA_CENTER:
      left = ref.x - width / 2;
      break;
    default:
      break;
  }
  int baseline = ref.y + tm.tmAscent;
  switch (s.textAlign & TA_BASELINE) {
    case TA_BASELINE:
      baseline = ref.y;
      break;
    case TA_BOTTOM:
      baseline = ref.y - tm.tmDescent;
      break;
    default:
      break;
  }
  if (updateCp) {
    // The current position moves past the text in the direction the alignment writes.
    const int logicalWidth = dc.ToLogical({width, 0}).x - dc.ToLogical({0, 0}).x;
    if ((s.textAlign & TA_CENTER) == TA_LEFT) s.currentPosition.x += logicalWidth;
    if ((s.textAlign & TA_CENTER) == TA_RIGHT) s.currentPosition.x -= logicalWidth;
  }

  const Rect cell{left, baseline - tm.tmAscent, left + width, baseline - tm.tmAscent + tm.tmHeight};
  Rect deviceRect{};
  if (rect) deviceRect = dc.ToDeviceRect(*rect).Normalized();
  auto surface = dc.BeginPrimitive();
  if (!surface) return true;
  if ((options & ETO_OPAQUE) && rect)
    raster::FillRect(*surface, deviceRect, raster::SolidPaint(dc.DeviceColor(s.bkColor)));
  if ((options & ETO_CLIPPED) && rect) {
    surface->clip = surface->clip.Intersected(deviceRect);
    if (surface->clip.IsEmpty()) return true;
  }
  if (s.bkMode == OPAQUE)
    raster::FillRect(*surface, cell, raster::SolidPaint(dc.DeviceColor(s.bkColor)));

  const ColorRef ink = dc.DeviceColor(s.textColor);
  const Rect clip = surface->clip;
  PixelBuffer& px = surface->pixels;
  int penX = left;
  for (const char ch : text) {
    const GlyphBitmap& g = face.Glyph(static_cast<std::uint8_t>(ch));
    const int gx = penX + g.left, gy = baseline - g.top;
    const int y0 = std::max(gy, clip.top), y1 = std::min(gy + g.height, clip.bottom);
    const int x0 = std::max(gx, clip.left), x1 = std::min(gx + g.width, clip.right);
    for (int yy = y0; yy < y1; ++yy) {
      const std::uint8_t* bits = g.bits.data() + static_cast<std::size_t>(yy - gy) * g.width;
      ColorRef* row = &px.At(0, yy);
      for (int xx = x0; xx < x1; ++xx)
        if (bits[xx - gx]) row[xx] = ink;
    }
    penX += g.advance;
  }
  const int thickness = std::max(1, tm.tmHeight / 16);
  auto rule = [&](int top) {
    raster::FillRect(*surface, Rect{left, top, left + width, top + thickness},
                     raster::SolidPaint(ink));
  };
  // Faces that report the style draw the lines into their glyphs themselves.
  if (font.request.underline && !tm.tmUnderlined) rule(baseline + std::max(1, tm.tmDescent / 2));
  if (font.request.strikeOut && !tm.tmStruckOut) rule(baseline - tm.tmAscent / 3);
  return true;
}

}  // namespace

bool TextOut(DeviceContext& dc, int x, int y, std::string_view text) {
  return DrawText(dc, x, y, 0, nullptr, text);
}

bool ExtTextOut(DeviceContext& dc, int x, int y, unsigned options, const Rect* rect,
                std::string_view text) {
  return DrawText(dc, x, y, options, rect, text);
}

bool GetTextMetrics(const DeviceContext& dc, TextMetrics& out) {
  out = SelectedFont(dc).Face().Metrics();
  return true;
}

Size GetTextExtent(const DeviceContext& dc, std::string_view text) {
  const FontFace& face = SelectedFont(dc).Face();
  return Size{face.TextWidth(text), CellMetrics(face).tmHeight};
}

}  // namespace gdi
