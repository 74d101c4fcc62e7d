/*
 * Draws text on a device context. It resolves the selected font and its face, places the text cell
 * from the reference point and the text alignment, then paints the optional opaque rectangle, the
 * background cell, the glyph pixels and any underline or strike-out bars the face does not draw
 * itself. When the surface records, the same text also goes into the recording, either as a text
 * op or as filled shapes, alongside the pixels. TextOut and ExtTextOut both go through DrawText,
 * and GetTextMetrics and GetTextExtent read the same face through SelectedFace, so measuring
 * matches drawing.
 */
#include "platform/gdi/text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

namespace {

const FontData& SelectedFont(const DeviceContext& dc) {
  const FontData* f = dc.GetState().font.AsFont();
  // Anything selected that is not a font falls back to the stock system font.
  return f ? *f : *GetStockObject(SYSTEM_FONT).AsFont();
}

// Stock fonts on a printer are the screen's at the same point size (their faces are cached
// for good, so the reference stays valid).
const FontFace& SelectedFace(const DeviceContext& dc) {
  const FontData& font = SelectedFont(dc);
  const DeviceCaps& caps = dc.Caps();
  // Only raster printers whose vertical resolution differs from kScreenDpi get a reloaded face;
  // screens, and printers at the screen's resolution, use the font's own face.
  if (font.stock && caps.technology == DT_RASPRINTER && caps.logPixelsY != kScreenDpi)
    return *LoadStockFontFace(*font.stock, caps.logPixelsY);
  return font.Face();
}

// The text on a vector device: characters with outlines as text, the rest (boxes, faces
// without font files) as the shapes of their glyph pixels, and the face's lines as bars.
void RecordGlyphs(const Surface& s, const FontFace& face, std::string_view text, int left,
                  int baseline, ColorRef ink) {
  TextOp op;
  // Each glyph's font field indexes this copied list, so an outline index outside its range sends
  // that character down the bitmap path instead.
  op.fonts.assign(face.OutlineFonts().begin(), face.OutlineFonts().end());
  op.baseline = baseline;
  op.color = ink;
  op.clip = s.clip;
  std::vector<PixelRun> bitmapRuns;
  int penX = left;
  for (const char ch : text) {
    const auto code = static_cast<std::uint8_t>(ch);
    const OutlineGlyph outline = face.Outline(code);
    const GlyphBitmap& g = face.Glyph(code);
    if (outline.font >= 0 && outline.font < static_cast<int>(op.fonts.size())) {
      op.glyphs.push_back(TextGlyph{outline.character, static_cast<double>(penX + outline.offset),
                                    outline.font});
    } else {
      // Each glyph row is scanned for runs of set bytes: row bytes 0,1,1,0,1 give runs [1,3) and
      // [4,5), shifted by the pen position plus the glyph's left bearing and placed at baseline
      // minus its top.
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width;) {
          const std::uint8_t* row = g.bits.data() + static_cast<std::size_t>(y) * g.width;
          if (!row[x]) {
            ++x;
            continue;
          }
          const int start = x;
          while (x < g.width && row[x]) ++x;
          const int gx = penX + g.left, gy = baseline - g.top;
          bitmapRuns.push_back(PixelRun{gy + y, gx + start, gx + x});
        }
    }
    // The pen always moves by the bitmap glyph's advance, so recorded outline positions line up
    // with the pixels the raster pass paints.
    penX += g.advance;
  }
  const raster::BrushPaint paint = raster::SolidPaint(ink);
  if (!op.glyphs.empty()) s.recording->Add(std::move(op));
  if (!bitmapRuns.empty()) vector::RecordFill(s, PathOfRuns(bitmapRuns), paint);
  const StyleLines lines = face.Lines();
  const int width = penX - left;
  // Both bars run from the start to the final pen x, at rows and thicknesses the face reports
  // relative to the baseline.
  if (lines.underline)
    vector::RecordFill(s, VectorPath().AddRect(Rect{left, baseline + lines.underlineRow, penX,
                                                    baseline + lines.underlineRow +
                                                        lines.underlineThickness}),
                       paint);
  if (lines.strikeOut && width > 0)
    vector::RecordFill(s, VectorPath().AddRect(Rect{left, baseline + lines.strikeRow, penX,
                                                    baseline + lines.strikeRow +
                                                        lines.strikeThickness}),
                       paint);
}

bool DrawText(DeviceContext& dc, int x, int y, unsigned options, const Rect* rect,
              std::string_view text) {
  State& s = dc.GetState();
  const FontData& font = SelectedFont(dc);
  const FontFace& face = SelectedFace(dc);
  const TextMetrics& tm = face.Metrics();
  // With TA_UPDATECP the x and y arguments are ignored and the text starts at the current
  // position.
  const bool updateCp = (s.textAlign & TA_UPDATECP) != 0;
  const Point ref = dc.ToDevice(updateCp ? s.currentPosition : Point{x, y});
  const int width = face.TextWidth(text);

  int left = ref.x;
  // The cell is placed from the text width: with width 50 and reference x 100, TA_RIGHT gives left
  // 50, TA_CENTER gives 75, and anything else keeps 100.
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
  // The top-aligned default puts the baseline one ascent below the reference. With ascent 12,
  // descent 3 and reference y 40, the baseline is 52 for top, 40 for TA_BASELINE and 37 for
  // TA_BOTTOM.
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
    // Centred text leaves the current position unchanged.
    if ((s.textAlign & TA_CENTER) == TA_LEFT) s.currentPosition.x += logicalWidth;
    if ((s.textAlign & TA_CENTER) == TA_RIGHT) s.currentPosition.x -= logicalWidth;
  }

  // The cell is the text width across by the font height down, starting at the top of the ascent.
  const Rect cell{left, baseline - tm.tmAscent, left + width, baseline - tm.tmAscent + tm.tmHeight};
  Rect deviceRect{};
  // Normalizing lets a rectangle given with swapped corners, as a flipped mapping can produce,
  // still fill and clip.
  if (rect) deviceRect = dc.ToDeviceRect(*rect).Normalized();
  auto surface = dc.BeginPrimitive();
  // With no surface there is nothing to paint, and the call still reports success.
  if (!surface) return true;
  // The opaque fill comes before ETO_CLIPPED narrows the clip; an empty rectangle is painted but
  // not recorded.
  if ((options & ETO_OPAQUE) && rect) {
    const raster::BrushPaint back = raster::SolidPaint(dc.DeviceColor(s.bkColor));
    raster::FillRect(*surface, deviceRect, back);
    if (!deviceRect.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(deviceRect), back);
  }
  if ((options & ETO_CLIPPED) && rect) {
    // The narrowed clip bounds the background cell, glyphs and bars below; an empty intersection
    // ends drawing early with success.
    surface->clip = surface->clip.Intersected(deviceRect);
    if (surface->clip.IsEmpty()) return true;
  }
  if (s.bkMode == OPAQUE) {
    const raster::BrushPaint back = raster::SolidPaint(dc.DeviceColor(s.bkColor));
    raster::FillRect(*surface, cell, back);
    if (!cell.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(cell), back);
  }

  const ColorRef ink = dc.DeviceColor(s.textColor);
  // A recording surface gets the vector form here, and the raster loop below still paints the same
  // glyphs as pixels.
  if (surface->recording) RecordGlyphs(*surface, face, text, left, baseline, ink);
  const Rect clip = surface->clip;
  PixelBuffer& px = surface->pixels;
  int penX = left;
  for (const char ch : text) {
    const GlyphBitmap& g = face.Glyph(static_cast<std::uint8_t>(ch));
    const int gx = penX + g.left, gy = baseline - g.top;
    // The glyph box is cut to the clip: a glyph at gy 10 with height 8 under a clip top of 14
    // paints only rows 14 to 17, and a glyph fully outside gives empty loops.
    const int y0 = std::max(gy, clip.top), y1 = std::min(gy + g.height, clip.bottom);
    const int x0 = std::max(gx, clip.left), x1 = std::min(gx + g.width, clip.right);
    for (int yy = y0; yy < y1; ++yy) {
      // Bitmap bytes are indexed relative to the glyph's own origin, while the pixel row is
      // indexed in device x.
      const std::uint8_t* bits = g.bits.data() + static_cast<std::size_t>(yy - gy) * g.width;
      ColorRef* row = &px.At(0, yy);
      for (int xx = x0; xx < x1; ++xx)
        if (bits[xx - gx]) row[xx] = ink;
    }
    penX += g.advance;
  }
  // Synthetic bars are one sixteenth of the font height thick but at least one pixel: height 16
  // gives 1 and height 40 gives 2.
  const int thickness = std::max(1, tm.tmHeight / 16);
  // Bars span the full text width; the underline sits max(1, descent / 2) below the baseline, so
  // descent 3 puts it 1 pixel down.
  auto rule = [&](int top) {
    const Rect bar{left, top, left + width, top + thickness};
    raster::FillRect(*surface, bar, raster::SolidPaint(ink));
    if (!bar.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(bar), raster::SolidPaint(ink));
  };
  // Faces that report the style draw the lines into their glyphs themselves.
  if (font.request.underline && !tm.tmUnderlined) rule(baseline + std::max(1, tm.tmDescent / 2));
  // Strike-out sits a third of the ascent above the baseline: ascent 12 puts it 4 pixels up.
  if (font.request.strikeOut && !tm.tmStruckOut) rule(baseline - tm.tmAscent / 3);
  return true;
}

}  // namespace

bool TextOut(DeviceContext& dc, int x, int y, std::string_view text) {
  // TextOut is ExtTextOut with no options and no rectangle.
  return DrawText(dc, x, y, 0, nullptr, text);
}

bool ExtTextOut(DeviceContext& dc, int x, int y, unsigned options, const Rect* rect,
                std::string_view text) {
  return DrawText(dc, x, y, options, rect, text);
}

bool GetTextMetrics(const DeviceContext& dc, TextMetrics& out) {
  // The metrics come from SelectedFace, so on a printer they are those of the reloaded
  // printer-resolution face.
  out = SelectedFace(dc).Metrics();
  return true;
}

Size GetTextExtent(const DeviceContext& dc, std::string_view text) {
  const FontFace& face = SelectedFace(dc);
  // The height is the font's full height whatever the text, matching the cell DrawText paints.
  return Size{face.TextWidth(text), face.Metrics().tmHeight};
}

}  // namespace gdi
