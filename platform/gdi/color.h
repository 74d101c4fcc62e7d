#pragma once
// Colour values as the program stores them: red in the lowest byte, then green, then blue,
// top byte zero. Pixel buffers hold the same layout, so a pixel compares equal to the colour
// that painted it.

#include <cstdint>

namespace gdi {

using ColorRef = std::uint32_t;

constexpr ColorRef RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
         (static_cast<ColorRef>(b) << 16);
}
constexpr std::uint8_t GetRValue(ColorRef c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GetGValue(ColorRef c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(ColorRef c) {
  return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}
// Only the three colour bytes count; a stray top byte never makes two equal colours differ.
constexpr ColorRef ColorOnly(ColorRef c) { return c & 0x00FFFFFFu; }

constexpr ColorRef kBlack = RGB(0, 0, 0);
constexpr ColorRef kWhite = RGB(255, 255, 255);

}  // namespace gdi
