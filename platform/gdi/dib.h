#pragma once
// Device-independent bitmaps: a header, a colour table and pixel rows of 1, 4, 8, 24 or 32
// bits, rows bottom-up (a negative height means top-down), each padded to 4 bytes. Bits are
// passed as spans and checked against the size the header implies.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/device_context.h"

namespace gdi {

struct BitmapInfoHeader {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

struct RgbQuad {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

struct BitmapInfo {
  BitmapInfoHeader bmiHeader;
  std::vector<RgbQuad> bmiColors;
};

// Bytes in one padded row.
[[nodiscard]] int DibStride(int width, int bitCount);
// The colour table of a bitmap of 1, 4 or 8 bits per pixel when it names no count; else 0.
[[nodiscard]] int PaletteEntriesForBitCount(int bitCount);
// Entries the colour table has: biClrUsed when set, else 2, 16 or 256 by bit count, else 0.
[[nodiscard]] int DibColorEntries(const BitmapInfoHeader& header);

// The header and colour table as bytes (40-byte header, 4 bytes an entry) and back; parsing
// also takes the 12-byte core header with 3-byte entries. Short or malformed input: none.
[[nodiscard]] std::vector<std::uint8_t> SerializeBitmapInfo(const BitmapInfo& info);
[[nodiscard]] std::optional<BitmapInfo> ParseBitmapInfo(std::span<const std::uint8_t> bytes);

// A bitmap in the format of `dc`, initialised from `bits` when `init` has CBM_INIT.
[[nodiscard]] Bitmap CreateDIBitmap(const DeviceContext& dc, const BitmapInfoHeader& header,
                                    std::uint32_t init, std::span<const std::uint8_t> bits,
                                    const BitmapInfo& info, unsigned usage);
// Reads rows [startScan, startScan + scanLines) (counted from the bottom) of `bitmap` in the
// format info.bmiHeader asks for (1, 4, 8, 24 or 32 bits; 0 = the bitmap's own) and fills the
// colour table: 1 bit black and white, 4 bits the sixteen standard colours, 8 bits those and a
// colour cube; pixels take the nearest entry. With empty `bits` only the header (sizes) and
// the colour table are completed. Returns the rows copied (for empty bits: the bitmap height),
// 0 on failure.
int GetDIBits(const DeviceContext& dc, const Bitmap& bitmap, unsigned startScan, unsigned scanLines,
              std::span<std::uint8_t> bits, BitmapInfo& info, unsigned usage);
int SetDIBits(const DeviceContext& dc, const Bitmap& bitmap, unsigned startScan, unsigned scanLines,
              std::span<const std::uint8_t> bits, const BitmapInfo& info, unsigned usage);
// Copies the source rectangle (x from the left, y from the bottom row for bottom-up DIBs)
// scaled to the destination rectangle. Returns the source height, 0 on failure.
int StretchDIBits(DeviceContext& dc, int xDst, int yDst, int widthDst, int heightDst, int xSrc,
                  int ySrc, int widthSrc, int heightSrc, std::span<const std::uint8_t> bits,
                  const BitmapInfo& info, unsigned usage, RasterOp rop);

}  // namespace gdi
