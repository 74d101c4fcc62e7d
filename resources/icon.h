#pragma once
// The program's icon "VRTL_ICON": 32 x 32 pixels in the sixteen standard display colours.

#include <array>
#include <cstdint>

#include "platform/gdi/pixel_buffer.h"

inline constexpr const char* kIconName = "VRTL_ICON";
inline constexpr int kIconSize = 32;

// Colour numbers 0..15 of each pixel, rows top-down.
using IconIndices = std::array<std::array<std::uint8_t, kIconSize>, kIconSize>;

[[nodiscard]] IconIndices ProgramIconIndices();
[[nodiscard]] gdi::PixelBuffer ProgramIconImage();
