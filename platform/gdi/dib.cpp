/*
 * Converts between device-independent bitmap bytes and the colour pixels of the program's bitmaps
 * and device contexts. LayoutOf checks a header and gives the row stride and row order. TableOf,
 * or StandardTable when writing, supplies the colour table. ReadPixel decodes one pixel, and
 * WritePixel with NearestIndex encodes one. SetDIBits and CreateDIBitmap decode rows into a
 * bitmap, GetDIBits encodes a bitmap's rows, and StretchDIBits decodes straight onto a context's
 * target through BeginPrimitive, also recording on a vector device. SerializeBitmapInfo and
 * ParseBitmapInfo move the header and colour table to and from little-endian bytes.
 */
#include "platform/gdi/dib.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/gdi/blit.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

namespace {

// Only uncompressed depths that ReadPixel and WritePixel decode are accepted; 16 bits and every
// other count make LayoutOf fail.
bool SupportedBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

ColorRef FromQuad(const RgbQuad& q) {
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}
// RgbQuad stores blue first, so the channels are reordered here and the reserved byte is zero.
RgbQuad ToQuad(ColorRef c) {
  return RgbQuad{GetBValue(c), GetGValue(c), GetRValue(c), 0};
}

// The sixteen standard display colours, in the program's palette order.
constexpr std::array<ColorRef, 16> kStandard16 = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

// The table GetDIBits writes and quantises against; depths above 8 bits get an empty table because
// their pixels are stored directly.
std::vector<ColorRef> StandardTable(int bitCount) {
  std::vector<ColorRef> t;
  if (bitCount == 1) {
    t = {kBlack, kWhite};
  } else if (bitCount == 4) {
    t.assign(kStandard16.begin(), kStandard16.end());
  } else if (bitCount == 8) {
    t.assign(kStandard16.begin(), kStandard16.end());
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          t.push_back(RGB(static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                          static_cast<std::uint8_t>(b * 51)));
    // The 16 standard colours plus the 6 x 6 x 6 cube make 232 entries, so this adds 24 greys,
    // from 8 up to 238 in steps of 10, to reach 256.
    for (int i = 0; t.size() < 256; ++i) {
      const auto v = static_cast<std::uint8_t>(8 + i * 10);
      t.push_back(RGB(v, v, v));
    }
  }
  return t;
}

// Nearest table entry, remembering answers in a direct-mapped table: a picture holds few
// distinct colours, so nearly every pixel is one compare away from its answer.
class NearestIndex {
 public:
  // Keeps a reference to `table`, which must outlive this object. Indices are stored in a byte, so
  // the table may hold at most 256 entries.
  explicit NearestIndex(const std::vector<ColorRef>& table) : table_(table) { keys_.fill(kEmpty); }
  int operator()(ColorRef c) {
    c = ColorOnly(c);
    // Hashes the colour into one of 4096 slots (bits 20 and up of the product, masked). A
    // collision simply overwrites the slot, so a result is never wrong, only recomputed.
    const std::size_t slot = (c * 2654435761u) >> 20 & (kSlots - 1);
    if (keys_[slot] != c) {
      keys_[slot] = c;
      indices_[slot] = static_cast<std::uint8_t>(Search(c));
    }
    return indices_[slot];
  }

 private:
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // colours never have the top byte set
  // Brute-force search by squared RGB distance. The strict comparison keeps the lowest index on a
  // tie, so an exact duplicate in a table always maps to its first occurrence.
  int Search(ColorRef c) const {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const long dr = GetRValue(c) - GetRValue(table_[i]);
      const long dg = GetGValue(c) - GetGValue(table_[i]);
      const long db = GetBValue(c) - GetBValue(table_[i]);
      const long d = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    return best;
  }

  const std::vector<ColorRef>& table_;
  std::array<std::uint32_t, kSlots> keys_;
  std::array<std::uint8_t, kSlots> indices_{};
};

struct DibLayout {
  int width = 0;
  int height = 0;  // rows, always positive
  bool topDown = false;
  int bitCount = 0;
  std::size_t stride = 0;
  [[nodiscard]] std::size_t Bytes() const { return stride * static_cast<std::size_t>(height); }
  // Offset of the row that shows at picture row `y` (0 = top).
  [[nodiscard]] std::size_t RowOffset(int y) const {
    // Bottom-up data stores picture row 0 last. With height 10, picture row 2 is at stride * 7.
    return stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
  }
};

// Width and height are each capped at 65536. This keeps width * bitCount in DibStride and stride *
// height in Bytes from overflowing int and size_t.
std::optional<DibLayout> LayoutOf(const BitmapInfoHeader& h) {
  if (h.biWidth <= 0 || h.biHeight == 0 || !SupportedBitCount(h.biBitCount) ||
      h.biCompression != BI_RGB || h.biWidth > 1 << 16 || std::abs(h.biHeight) > 1 << 16)
    return std::nullopt;
  DibLayout l;
  l.width = h.biWidth;
  l.height = std::abs(h.biHeight);
  l.topDown = h.biHeight < 0;
  l.bitCount = h.biBitCount;
  l.stride = static_cast<std::size_t>(DibStride(l.width, l.bitCount));
  return l;
}

std::vector<ColorRef> TableOf(const BitmapInfo& info, int bitCount) {
  std::vector<ColorRef> t;
  if (bitCount > 8) return t;
  for (const RgbQuad& q : info.bmiColors) t.push_back(FromQuad(q));
  // Resizing both pads a short table with black and drops entries past 2^bitCount, so any index a
  // pixel can hold is in range.
  t.resize(static_cast<std::size_t>(1) << bitCount, kBlack);  // missing entries read black
  return t;
}

ColorRef ReadPixel(const std::uint8_t* row, int x, int bitCount, const std::vector<ColorRef>& t) {
  switch (bitCount) {
    case 1:
      // Pixels are packed most significant bit first. For x = 10 this reads byte 1, bit 5.
      return t[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case 4:
      // An even x is the high nibble and an odd x the low one.
      return t[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
    case 8:
      return t[row[x]];
    case 24:
      // Direct pixels are stored blue, green, red; in 32-bit data the fourth byte is ignored.
      return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    case 32:
      return RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    default:
      return kBlack;
  }
}

void WritePixel(std::uint8_t* row, int x, int bitCount, ColorRef c, NearestIndex& nearest) {
  switch (bitCount) {
    case 1: {
      const auto mask = static_cast<std::uint8_t>(0x80u >> (x & 7));
      // For 1 bit the nearest index is 0 or 1 in the two-entry table, so the pixel's bit is set or
      // cleared and its neighbours stay untouched.
      if (nearest(c))
        row[x >> 3] |= mask;
      else
        row[x >> 3] &= static_cast<std::uint8_t>(~mask);
      break;
    }
    case 4: {
      const auto v = static_cast<std::uint8_t>(nearest(c));
      std::uint8_t& b = row[x >> 1];
      b = (x & 1) ? static_cast<std::uint8_t>((b & 0xF0) | v)
                  : static_cast<std::uint8_t>((b & 0x0F) | (v << 4));
      break;
    }
    case 8:
      row[x] = static_cast<std::uint8_t>(nearest(c));
      break;
    case 24:
    case 32: {
      const int n = bitCount / 8;
      row[x * n] = GetBValue(c);
      row[x * n + 1] = GetGValue(c);
      row[x * n + 2] = GetRValue(c);
      // The unused fourth byte of a 32-bit pixel is always written as zero.
      if (n == 4) row[x * n + 3] = 0;
      break;
    }
    default:
      break;
  }
}

void PutLE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Callers must check that `in` holds at + bytes bytes; this reads without bounds checks.
std::uint32_t GetLE(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
  return v;
}

}  // namespace

// Rounds bits up to a whole 32-bit word. Width 3 at 24 bits gives 72 bits, so 12 bytes; width 5 at
// 1 bit gives 4 bytes.
int DibStride(int width, int bitCount) {
  return ((width * bitCount + 31) / 32) * 4;
}

int PaletteEntriesForBitCount(int bitCount) {
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

int DibColorEntries(const BitmapInfoHeader& header) {
  // A set count wins for any bit count, including 24 or 32, but is capped at 256.
  if (header.biClrUsed != 0)
    return static_cast<int>(std::min<std::uint32_t>(header.biClrUsed, 256));
  return PaletteEntriesForBitCount(header.biBitCount);
}

std::vector<std::uint8_t> SerializeBitmapInfo(const BitmapInfo& info) {
  const BitmapInfoHeader& h = info.bmiHeader;
  std::vector<std::uint8_t> out;
  // The size field is always written as 40, whatever biSize holds, because this writer emits only
  // the 40-byte header.
  PutLE(out, 40, 4);
  PutLE(out, static_cast<std::uint32_t>(h.biWidth), 4);
  PutLE(out, static_cast<std::uint32_t>(h.biHeight), 4);
  PutLE(out, h.biPlanes, 2);
  PutLE(out, h.biBitCount, 2);
  PutLE(out, h.biCompression, 4);
  PutLE(out, h.biSizeImage, 4);
  PutLE(out, static_cast<std::uint32_t>(h.biXPelsPerMeter), 4);
  PutLE(out, static_cast<std::uint32_t>(h.biYPelsPerMeter), 4);
  PutLE(out, h.biClrUsed, 4);
  PutLE(out, h.biClrImportant, 4);
  for (const RgbQuad& q : info.bmiColors) {
    out.push_back(q.rgbBlue);
    out.push_back(q.rgbGreen);
    out.push_back(q.rgbRed);
    out.push_back(q.rgbReserved);
  }
  return out;
}

std::optional<BitmapInfo> ParseBitmapInfo(std::span<const std::uint8_t> in) {
  if (in.size() < 12) return std::nullopt;
  BitmapInfo info;
  BitmapInfoHeader& h = info.bmiHeader;
  const std::uint32_t size = GetLE(in, 0, 4);
  std::size_t entryBytes = 4;
  // A 12-byte core header has 16-bit width and height, keeps the BI_RGB default compression and
  // leaves biClrUsed zero, so its table size comes from the bit count.
  if (size == 12) {
    h.biWidth = static_cast<std::int16_t>(GetLE(in, 4, 2));
    h.biHeight = static_cast<std::int16_t>(GetLE(in, 6, 2));
    h.biPlanes = static_cast<std::uint16_t>(GetLE(in, 8, 2));
    h.biBitCount = static_cast<std::uint16_t>(GetLE(in, 10, 2));
    entryBytes = 3;
  } else if (size >= 40 && in.size() >= 40) {
    h.biWidth = static_cast<std::int32_t>(GetLE(in, 4, 4));
    h.biHeight = static_cast<std::int32_t>(GetLE(in, 8, 4));
    h.biPlanes = static_cast<std::uint16_t>(GetLE(in, 12, 2));
    h.biBitCount = static_cast<std::uint16_t>(GetLE(in, 14, 2));
    h.biCompression = GetLE(in, 16, 4);
    h.biSizeImage = GetLE(in, 20, 4);
    h.biXPelsPerMeter = static_cast<std::int32_t>(GetLE(in, 24, 4));
    h.biYPelsPerMeter = static_cast<std::int32_t>(GetLE(in, 28, 4));
    h.biClrUsed = GetLE(in, 32, 4);
    h.biClrImportant = GetLE(in, 36, 4);
  } else {
    return std::nullopt;
  }
  h.biSize = size;
  const std::size_t entries = static_cast<std::size_t>(DibColorEntries(h));
  // The table follows the header at offset `size`, so a header larger than 40 bytes skips its
  // extra fields.
  if (in.size() < size + entries * entryBytes) return std::nullopt;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t at = size + i * entryBytes;
    // Only the first three bytes of each entry are read, so the reserved byte is always zero,
    // including for 4-byte entries.
    info.bmiColors.push_back(RgbQuad{in[at], in[at + 1], in[at + 2], 0});
  }
  // The parsed result is always the 40-byte form, matching what SerializeBitmapInfo writes.
  h.biSize = 40;
  return info;
}

Bitmap CreateDIBitmap(const DeviceContext& dc, const BitmapInfoHeader& header, std::uint32_t init,
                      std::span<const std::uint8_t> bits, const BitmapInfo& info, unsigned usage) {
  const auto layout = LayoutOf(header);
  if (!layout) return {};
  // The pixels take the format of `dc`, not of the DIB; the DIB depth matters only for decoding
  // `bits`.
  Bitmap bitmap = CreateCompatibleBitmap(dc, layout->width, layout->height);
  if (bitmap && (init & CBM_INIT)) {
    BitmapInfo withHeader = info;
    // SetDIBits reads the layout from `header` and the colours from `info`'s table.
    withHeader.bmiHeader = header;
    if (SetDIBits(dc, bitmap, 0, static_cast<unsigned>(layout->height), bits, withHeader, usage) ==
        0)
      return {};
  }
  return bitmap;
}

int GetDIBits(const DeviceContext& /*dc*/, const Bitmap& bitmap, unsigned startScan,
              unsigned scanLines, std::span<std::uint8_t> bits, BitmapInfo& info,
              unsigned /*usage*/) {
  const BitmapData* bm = bitmap.AsBitmap();
  if (!bm) return 0;
  BitmapInfoHeader& h = info.bmiHeader;
  const PixelBuffer& px = bm->pixels;
  h.biSize = 40;
  h.biWidth = px.Width();
  // A requested height that does not match the bitmap becomes the positive (bottom-up) height. A
  // negative height of the right size stays, so the caller can ask for top-down rows.
  if (h.biHeight == 0 || std::abs(h.biHeight) != px.Height()) h.biHeight = px.Height();
  h.biPlanes = 1;
  // Zero asks for the bitmap's own depth; any depth LayoutOf rejects makes the call fail below.
  if (h.biBitCount == 0) h.biBitCount = static_cast<std::uint16_t>(bm->bitsPerPixel);
  h.biCompression = BI_RGB;
  const auto layout = LayoutOf(h);
  if (!layout) return 0;
  h.biSizeImage = static_cast<std::uint32_t>(layout->Bytes());
  const std::vector<ColorRef> table = StandardTable(layout->bitCount);
  info.bmiColors.clear();
  for (const ColorRef c : table) info.bmiColors.push_back(ToQuad(c));
  // A size query: the caller learns biSizeImage and the table and can allocate `bits` before
  // calling again.
  if (bits.empty()) return layout->height;

  if (startScan >= static_cast<unsigned>(layout->height)) return 0;
  const unsigned lines = std::min(scanLines, static_cast<unsigned>(layout->height) - startScan);
  // `bits` must hold only the rows copied, stored from its start, not the whole image.
  if (bits.size() < layout->stride * lines) return 0;
  NearestIndex nearest(table);
  for (unsigned i = 0; i < lines; ++i) {
    // Scan line k counts from the bottom for bottom-up DIBs, from the top for top-down ones.
    const int k = static_cast<int>(startScan + i);
    const int y = layout->topDown ? k : layout->height - 1 - k;
    std::uint8_t* row = bits.data() + layout->stride * i;
    // Zeroing first clears the padding bytes and any nibble or bit that the packing loops do not
    // write.
    std::fill_n(row, layout->stride, 0);
    const ColorRef* in = px.Row(y).data();
    if (layout->bitCount == 4) {
      // The common case (a capture for a 16-colour file): two pixels a byte.
      for (int x = 0; x + 1 < layout->width; x += 2)
        row[x >> 1] = static_cast<std::uint8_t>(nearest(in[x]) << 4 | nearest(in[x + 1]));
      // With an odd width the last pixel goes in a high nibble and the low nibble stays zero.
      if (layout->width & 1)
        row[layout->width >> 1] = static_cast<std::uint8_t>(nearest(in[layout->width - 1]) << 4);
    } else {
      for (int x = 0; x < layout->width; ++x) WritePixel(row, x, layout->bitCount, in[x], nearest);
    }
  }
  return static_cast<int>(lines);
}

int SetDIBits(const DeviceContext& dc, const Bitmap& bitmap, unsigned startScan, unsigned scanLines,
              std::span<const std::uint8_t> bits, const BitmapInfo& info, unsigned /*usage*/) {
  BitmapData* bm = bitmap.AsBitmap();
  const auto layout = LayoutOf(info.bmiHeader);
  // Rejects a null bitmap, an unsupported header and, below, a start row past the end or too few
  // bytes.
  if (!bm || !layout) return 0;
  if (startScan >= static_cast<unsigned>(layout->height)) return 0;
  const unsigned lines = std::min(scanLines, static_cast<unsigned>(layout->height) - startScan);
  if (bits.size() < layout->stride * lines) return 0;
  const std::vector<ColorRef> table = TableOf(info, layout->bitCount);
  PixelBuffer& px = bm->pixels;
  const bool mono = bm->bitsPerPixel == 1;
  for (unsigned i = 0; i < lines; ++i) {
    const int k = static_cast<int>(startScan + i);
    const int y = layout->topDown ? k : layout->height - 1 - k;
    // Rows and columns outside the bitmap are skipped, so a DIB bigger than the bitmap is cropped
    // rather than failing; the return value still counts every row in range of the DIB.
    if (y < 0 || y >= px.Height()) continue;
    const std::uint8_t* row = bits.data() + layout->stride * i;
    const int w = std::min(layout->width, px.Width());
    ColorRef* out = px.Row(y).data();
    // A 1-bit target takes the slow path because each colour has to be forced to black or white.
    if (!mono && layout->bitCount <= 8) {
      // Palette rows without a per-pixel switch: the common case of a decoded picture.
      const ColorRef* t = table.data();
      switch (layout->bitCount) {
        case 8:
          for (int x = 0; x < w; ++x) out[x] = t[row[x]];
          break;
        case 4: {
          int x = 0;
          for (; x + 1 < w; x += 2) {
            const std::uint8_t b = row[x >> 1];
            out[x] = t[b >> 4];
            out[x + 1] = t[b & 0x0F];
          }
          if (x < w) out[x] = t[row[x >> 1] >> 4];
          break;
        }
        default: {
          int x = 0;
          // Expands whole bytes eight pixels at a time, then the remaining pixels one by one.
          // Width 13 does one byte, then 5 single pixels.
          for (; x + 7 < w; x += 8) {
            const unsigned b = row[x >> 3];
            for (int j = 0; j < 8; ++j) out[x + j] = t[(b >> (7 - j)) & 1];
          }
          for (; x < w; ++x) out[x] = t[(row[x >> 3] >> (7 - (x & 7))) & 1];
          break;
        }
      }
      continue;
    }
    for (int x = 0; x < w; ++x) {
      const ColorRef c = ReadPixel(row, x, layout->bitCount, table);
      // Only exact white stays white in a monochrome bitmap; every other colour, however light,
      // becomes black.
      out[x] = mono ? (c == kWhite ? kWhite : kBlack) : c;
    }
  }
  (void)dc;
  return static_cast<int>(lines);
}

int StretchDIBits(DeviceContext& dc, int xDst, int yDst, int widthDst, int heightDst, int xSrc,
                  int ySrc, int widthSrc, int heightSrc, std::span<const std::uint8_t> bits,
                  const BitmapInfo& info, unsigned /*usage*/, RasterOp rop) {
  const auto layout = LayoutOf(info.bmiHeader);
  if (!layout || bits.size() < layout->Bytes()) return 0;
  // The signs of the source size are dropped, so a negative source width or height does not mirror
  // the picture.
  widthSrc = std::abs(widthSrc);
  heightSrc = std::abs(heightSrc);
  if (widthSrc == 0 || heightSrc == 0) return 0;
  const Point a = dc.ToDevice({xDst, yDst});
  const Point b = dc.ToDevice({xDst + widthDst, yDst + heightDst});
  const Rect dr = Rect{a.x, a.y, b.x, b.y}.Normalized();
  // Source rectangle in picture rows counted from the top.
  const int srcTop = layout->topDown ? ySrc : layout->height - (ySrc + heightSrc);
  auto surface = dc.BeginPrimitive(dr);
  // A fully clipped or empty destination still reports success with the source height.
  if (!surface || dr.IsEmpty()) return heightSrc;
  const Rect c = dr.Intersected(surface->clip);
  const std::vector<ColorRef> table = TableOf(info, layout->bitCount);
  const bool copy = ((rop >> 16) & 0xFF) == 0xCC;
  for (int y = c.top; y < c.bottom; ++y) {
    // Nearest-neighbour scaling with 64-bit products. With a destination 40 rows high and 20
    // source rows, destination row 5 reads source row srcTop + 2.
    const int sy =
        srcTop + static_cast<int>(static_cast<long long>(y - dr.top) * heightSrc / dr.Height());
    if (sy < 0 || sy >= layout->height) continue;
    const std::uint8_t* row = bits.data() + layout->RowOffset(sy);
    // `out` points at column 0 of device row y and is indexed by device x.
    ColorRef* out = &surface->pixels.At(0, y);
    for (int x = c.left; x < c.right; ++x) {
      const int sx =
          xSrc + static_cast<int>(static_cast<long long>(x - dr.left) * widthSrc / dr.Width());
      if (sx < 0 || sx >= layout->width) continue;
      const ColorRef s = ReadPixel(row, sx, layout->bitCount, table);
      // Any raster op other than a copy combines the source pixel with the pixel already on the
      // target through ApplyRop.
      const ColorRef v = copy ? s : ApplyRop(rop, kBlack, s, out[x]);
      // The result passes through DeviceColor, so monochrome and black-ink targets get only what
      // they can show.
      out[x] = dc.DeviceColor(v);
    }
  }
  if (surface->recording) {
    if (copy) {
      // A picture stays at its own resolution on a vector device; the writer scales it.
      PixelBuffer source(widthSrc, heightSrc);
      // The image is built at source size from unscaled rows, and DeviceColor is applied so it
      // matches the painted pixels.
      for (int y = 0; y < heightSrc; ++y) {
        const int sy = srcTop + y;
        if (sy < 0 || sy >= layout->height) continue;
        const std::uint8_t* row = bits.data() + layout->RowOffset(sy);
        for (int x = 0; x < widthSrc; ++x) {
          const int sx = xSrc + x;
          if (sx >= 0 && sx < layout->width)
            source.At(x, y) = dc.DeviceColor(ReadPixel(row, sx, layout->bitCount, table));
        }
      }
      // Records the whole destination rectangle, not the clipped part.
      vector::RecordImage(*surface, std::move(source), dr);
    } else {
      // A non-copy raster op is recorded as the pixels it actually painted inside the clip.
      vector::RecordPixels(*surface, c);
    }
  }
  return heightSrc;
}

}  // namespace gdi
