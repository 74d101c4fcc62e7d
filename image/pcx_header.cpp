/*
 * Converts between the 128-byte PCX header and PcxHeader, field by field at fixed offsets. It also
 * checks a parsed header's sizes before any memory is sized from them. ParsePcxHeader and
 * SerializePcxHeader use the same offsets, so every field survives a round trip, while bytes 70 to
 * 127 are written as 0.
 */
#include "image/pcx_header.h"

namespace {

std::int16_t Get16(std::span<const std::uint8_t, kPcxHeaderSize> b, int at) {
  // Little-endian: the bytes 0x34, 0x12 give 0x1234. A high byte of 0x80 or more gives a negative
  // value after the cast.
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
void Put16(std::array<std::uint8_t, kPcxHeaderSize>& b, int at, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

}  // namespace

PcxHeader ParsePcxHeader(std::span<const std::uint8_t, kPcxHeaderSize> b) {
  PcxHeader h;
  h.manufacturer = b[0];
  h.version = b[1];
  h.encoding = b[2];
  h.bitsPerPixel = b[3];
  h.windowXMin = Get16(b, 4);
  h.windowYMin = Get16(b, 6);
  h.windowXMax = Get16(b, 8);
  h.windowYMax = Get16(b, 10);
  h.horizontalResolution = Get16(b, 12);
  h.verticalResolution = Get16(b, 14);
  // Sixteen red, green, blue triplets fill bytes 16 to 63.
  for (int i = 0; i < 16; ++i)
    h.colorMap[i] = PcxColor{b[16 + 3 * i], b[17 + 3 * i], b[18 + 3 * i]};
  h.reserved = b[64];
  h.planes = b[65];
  h.bytesPerLine = Get16(b, 66);
  h.paletteInfo = Get16(b, 68);
  return h;
}

std::array<std::uint8_t, kPcxHeaderSize> SerializePcxHeader(const PcxHeader& h) {
  std::array<std::uint8_t, kPcxHeaderSize> b{};
  b[0] = h.manufacturer;
  b[1] = h.version;
  b[2] = h.encoding;
  b[3] = h.bitsPerPixel;
  Put16(b, 4, h.windowXMin);
  Put16(b, 6, h.windowYMin);
  Put16(b, 8, h.windowXMax);
  Put16(b, 10, h.windowYMax);
  Put16(b, 12, h.horizontalResolution);
  Put16(b, 14, h.verticalResolution);
  for (int i = 0; i < 16; ++i) {
    b[16 + 3 * i] = h.colorMap[i].red;
    b[17 + 3 * i] = h.colorMap[i].green;
    b[18 + 3 * i] = h.colorMap[i].blue;
  }
  b[64] = h.reserved;
  b[65] = h.planes;
  Put16(b, 66, h.bytesPerLine);
  Put16(b, 68, h.paletteInfo);
  return b;
}

std::optional<const char*> PcxSizeProblem(const PcxHeader& h) {
  // Widened to long long so that products of 16-bit sizes cannot overflow. Example: a width of 640
  // at 1 bit per pixel needs a bytesPerLine of at least 80.
  const long long width = h.Width();
  const long long height = h.Height();
  const long long bytesPerLine = h.bytesPerLine;
  if (width < 1 || height < 1) return "Bad PCX Image Size!";
  if (bytesPerLine < 1 || bytesPerLine * 8 < width * h.bitsPerPixel)
    return "Bad PCX Bytes Per Line!";
  if (width * height > kPcxMaxPixels || bytesPerLine * h.planes * height > kPcxMaxLineBytes)
    return "PCX Image Too Large!";
  return std::nullopt;
}
