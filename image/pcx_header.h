#pragma once
// The 128-byte header of a PCX file and the run-length code of its image data. Multi-byte
// fields are 16-bit little-endian. The image data follows the header: for every scan line, top
// to bottom, `planes` plane lines of `bytesPerLine` bytes each, all one stream of codes: a byte
// below 0xC0 stands for itself, a byte of 0xC0 or more repeats the next byte (its low six bits)
// times, and a run may go on into the next plane line or scan line. A 256-colour file ends
// with the byte 12 and 256 red, green, blue triplets.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr int kPcxHeaderSize = 128;
inline constexpr std::uint8_t kPcxManufacturer = 10;
inline constexpr std::uint8_t kPcxRunMarker = 0xC0;
inline constexpr std::uint8_t kPcxPaletteMarker = 12;
inline constexpr int kPcxPaletteTrailerSize = 769;

struct PcxColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

struct PcxHeader {
  std::uint8_t manufacturer = 0;
  std::uint8_t version = 0;
  std::uint8_t encoding = 0;
  std::uint8_t bitsPerPixel = 0;
  std::int16_t windowXMin = 0;
  std::int16_t windowYMin = 0;
  std::int16_t windowXMax = 0;
  std::int16_t windowYMax = 0;
  std::int16_t horizontalResolution = 0;
  std::int16_t verticalResolution = 0;
  std::array<PcxColor, 16> colorMap{};
  std::uint8_t reserved = 0;
  std::uint8_t planes = 0;
  std::int16_t bytesPerLine = 0;
  std::int16_t paletteInfo = 0;

  // Image width and height, computed as 16-bit integers (a reversed window gives 0 or less).
  [[nodiscard]] std::int16_t Width() const {
    return static_cast<std::int16_t>(windowXMax - windowXMin + 1);
  }
  [[nodiscard]] std::int16_t Height() const {
    return static_cast<std::int16_t>(windowYMax - windowYMin + 1);
  }
};

[[nodiscard]] PcxHeader ParsePcxHeader(std::span<const std::uint8_t, kPcxHeaderSize> bytes);
// The header as written: reserved and filler bytes are 0.
[[nodiscard]] std::array<std::uint8_t, kPcxHeaderSize> SerializePcxHeader(const PcxHeader& header);

// Why a header that names a supported kind still cannot be read, or none when it can: the
// sizes must be positive, `bytesPerLine` must hold the width, and the picture must stay within
// kPcxMaxPixels (and its decoded lines within kPcxMaxLineBytes), so that a hostile header
// cannot make the reader ask for more memory than a real picture needs.
inline constexpr long long kPcxMaxPixels = 64LL * 1024 * 1024;
inline constexpr long long kPcxMaxLineBytes = 128LL * 1024 * 1024;
[[nodiscard]] std::optional<const char*> PcxSizeProblem(const PcxHeader& header);
