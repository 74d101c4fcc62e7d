/*
 * Performs pattern fills and block transfers on a context's pixels. Each call maps its corners to
 * device pixels, gets a surface and clip from BeginPrimitive, combines pattern, source and
 * destination per pixel through ApplyRop, and records the changed area for vector devices. BitBlt
 * is StretchBlt with equal extents. Nothing to draw counts as success; only a needed but absent
 * source or an empty source rectangle returns false.
 */
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

namespace {

// Bits 16 to 23 hold the truth table: SRCCOPY 0x00CC0020 gives 0xCC.
std::uint8_t RopIndex(RasterOp rop) {
  return static_cast<std::uint8_t>((rop >> 16) & 0xFF);
}
// Table bit n takes pattern, source and destination from bits 2, 1 and 0 of n, so shifting by two
// lines the source-set entries up with the source-clear ones; equal means the source never
// matters. PATCOPY 0xF0 gives 0x30 both ways; SRCCOPY gives 0x33 against 0.
bool UsesSource(std::uint8_t i) {
  return ((i >> 2) & 0x33) != (i & 0x33);
}
// The same test for the pattern, high nibble against low; SRCCOPY has 0xC in both, so no brush is
// needed.
bool UsesPattern(std::uint8_t i) {
  return ((i >> 4) & 0x0F) != (i & 0x0F);
}

// The pattern colour at a device pixel for the brush selected in `dc`.
struct PatternSource {
  raster::BrushPaint brush;
  // Brush rows are 8 bits tiled from device pixel (0, 0) with the leftmost column in bit 7, so
  // shifting by x & 7 brings the wanted bit to 0x80; clear bits take the clear colour.
  [[nodiscard]] ColorRef At(int x, int y) const {
    switch (brush.kind) {
      case BrushKind::Solid:
        return brush.color;
      case BrushKind::Hatch:
        return (brush.rows[static_cast<std::size_t>(y & 7)] << (x & 7)) & 0x80u ? brush.color
                                                                                : brush.clear;
      case BrushKind::Pattern:
        return (brush.rows[static_cast<std::size_t>(y & 7)] << (x & 7)) & 0x80u ? brush.set
                                                                                : brush.clear;
      case BrushKind::Null:
        return kBlack;
    }
    return kBlack;
  }
};

Rect FromExtent(Point p, int width, int height) {
  return Rect{p.x, p.y, p.x + width, p.y + height}.Normalized();
}

}  // namespace

// Codes without a direct answer are evaluated bitwise: each set table bit ANDs p, s and d or their
// complements as its index dictates, and the results are ORed; PATINVERT 0x5A sets bits 1, 3, 4
// and 6, which reduce to p ^ d. Complements set the top byte, hence the final mask.
ColorRef ApplyRop(RasterOp rop, ColorRef p, ColorRef s, ColorRef d) {
  const std::uint8_t i = RopIndex(rop);
  switch (i) {
    case 0xCC:
      return s;
    case 0x66:
      return s ^ d;
    case 0x88:
      return s & d;
    case 0xEE:
      return s | d;
    case 0x55:
      return ~d & 0x00FFFFFFu;
    case 0xF0:
      return p;
    case 0x00:
      return kBlack;
    case 0xFF:
      return kWhite;
    default:
      break;
  }
  ColorRef r = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!((i >> bit) & 1)) continue;
    const ColorRef pp = (bit & 4) ? p : ~p;
    const ColorRef ss = (bit & 2) ? s : ~s;
    const ColorRef dd = (bit & 1) ? d : ~d;
    r |= pp & ss & dd;
  }
  return r & 0x00FFFFFFu;
}

// Mapping both corners lets negative extents and mirrored mappings normalise to one rectangle.
bool PatBlt(DeviceContext& dc, int x, int y, int width, int height, RasterOp rop) {
  const Point a = dc.ToDevice({x, y});
  const Point b = dc.ToDevice({x + width, y + height});
  const Rect r = Rect{a.x, a.y, b.x, b.y}.Normalized();
  auto surface = dc.BeginPrimitive(r);
  if (!surface) return true;
  const Rect c = r.Intersected(surface->clip);
  const std::uint8_t index = RopIndex(rop);
  // A block transfer paints the whole pattern: hatch gaps take the background colour in
  // either background mode.
  raster::BrushPaint brush = raster::BrushFor(dc);
  brush.paintGaps = true;
  // PATCOPY reads no destination, so it fills directly and is recorded as a vector fill instead of
  // pixels.
  if (index == 0xF0) {
    raster::FillRect(*surface, c, brush);
    if (!c.IsEmpty()) vector::RecordFill(*surface, VectorPath().AddRect(c), brush);
    return true;
  }
  const PatternSource pattern{brush};
  // Black ink turns what the transfer leaves black too, as on a monochrome surface.
  const bool deviceColors = surface->monochrome || dc.BlackInk();
  for (int yy = c.top; yy < c.bottom; ++yy) {
    ColorRef* row = &surface->pixels.At(0, yy);
    for (int xx = c.left; xx < c.right; ++xx) {
      ColorRef v = ApplyRop(rop, pattern.At(xx, yy), 0, row[xx]);
      row[xx] = deviceColors ? dc.DeviceColor(v) : v;
    }
  }
  // The result depends on what was there: on a vector device it goes as the pixels it left.
  vector::RecordPixels(*surface, c);
  return true;
}

bool StretchBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext* src,
                int xSrc, int ySrc, int widthSrc, int heightSrc, RasterOp rop) {
  const std::uint8_t index = RopIndex(rop);
  const bool needSource = UsesSource(index);
  if (needSource && !src) return false;
  const Rect dr = FromExtent(dst.ToDevice({x, y}), std::abs(width), std::abs(height));
  auto surface = dst.BeginPrimitive(dr);
  if (!surface) return true;
  const Rect c = dr.Intersected(surface->clip);
  if (c.IsEmpty()) return true;

  Rect sr{};
  const PixelBuffer* sp = nullptr;
  Point offset{};        // where sp's pixel (0, 0) lies in source device units
  PixelBuffer snapshot;  // the source, when source and target are one buffer
  bool srcMono = false;
  ColorRef srcBk = kWhite;
  if (needSource) {
    sr = FromExtent(src->ToDevice({xSrc, ySrc}), std::abs(widthSrc), std::abs(heightSrc));
    if (sr.IsEmpty()) return false;
    sp = &src->Target();
    srcMono = src->IsMonochrome();
    srcBk = ColorOnly(src->GetState().bkColor);
    // A shared buffer is copied first so that an overlapping transfer reads the original pixels,
    // not ones this call already wrote; offset maps source coordinates into the copy.
    if (sp == &surface->pixels) {
      const Rect in = sr.Intersected(sp->Bounds());
      if (in.IsEmpty()) return true;
      snapshot.Resize(in.Width(), in.Height());
      for (int yy = in.top; yy < in.bottom; ++yy)
        std::copy_n(sp->Row(yy).data() + in.left, in.Width(), &snapshot.At(0, yy - in.top));
      sp = &snapshot;
      offset = Point{in.left, in.top};
    }
  }
  const ColorRef monoBlack = ColorOnly(dst.GetState().textColor);
  const ColorRef monoWhite = ColorOnly(dst.GetState().bkColor);
  const bool dstMono = surface->monochrome;
  const bool convert = needSource && srcMono != dstMono;
  const bool sameSize = sr.Width() == dr.Width() && sr.Height() == dr.Height();
  const PatternSource pattern{UsesPattern(index) ? raster::BrushFor(dst) : raster::BrushPaint{}};
  for (int yy = c.top; yy < c.bottom; ++yy) {
    ColorRef* row = &surface->pixels.At(0, yy);
    int syy = 0;
    if (needSource) {
      // Nearest row, scaled in 64 bits: with source height 5 and destination height 10,
      // destination row 7 reads source row 3. Rows off the source buffer leave the destination
      // unchanged.
      syy = sr.top +
            static_cast<int>(static_cast<long long>(yy - dr.top) * sr.Height() / dr.Height()) -
            offset.y;
      if (syy < 0 || syy >= sp->Height()) continue;
    }
    if (index == 0xCC && sameSize && !convert && !dst.BlackInk()) {
      // Plain copy of one row: the common case of window capture and image drawing.
      const int sx0 = sr.left + (c.left - dr.left) - offset.x;
      // a and b clamp the span to the source's columns: with sx0 = -3 the first three destination
      // pixels are skipped.
      const int a = std::max(c.left, c.left - sx0);
      const int b = std::min(c.right, c.left + (sp->Width() - sx0));
      if (a < b) std::copy_n(sp->Row(syy).data() + sx0 + (a - c.left), b - a, row + a);
      continue;
    }
    for (int xx = c.left; xx < c.right; ++xx) {
      ColorRef s = 0;
      if (needSource) {
        const int sxx =
            sr.left +
            static_cast<int>(static_cast<long long>(xx - dr.left) * sr.Width() / dr.Width()) -
            offset.x;
        if (sxx < 0 || sxx >= sp->Width()) continue;
        s = sp->At(sxx, syy);
        if (convert) {
          if (srcMono) {
            s = s == kWhite ? monoWhite : monoBlack;
          } else {
            // A colour source turns white only where it equals its context's background colour.
            s = ColorOnly(s) == srcBk ? kWhite : kBlack;
          }
        }
      }
      const ColorRef v = ApplyRop(rop, pattern.At(xx, yy), s, row[xx]);
      // Monochrome targets and black ink reduce each result to device colours.
      row[xx] = dstMono || dst.BlackInk() ? dst.DeviceColor(v) : v;
    }
  }
  vector::RecordPixels(*surface, c);
  return true;
}

bool BitBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext* src,
            int xSrc, int ySrc, RasterOp rop) {
  return StretchBlt(dst, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

}  // namespace gdi
