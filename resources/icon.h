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

// The sizes of the desktop's icon theme the program installs.
inline constexpr int kThemeIconSizes[] = {16, 32, 48, 64, 128, 256};
// Fills the margin of a theme icon that is smaller than its square (written transparent).
inline constexpr gdi::ColorRef kIconMargin = gdi::RGB(1, 2, 3);

// The icon at a theme size, crisp: each pixel becomes a whole n x n block (n = size / 32), and
// below 32 each 2 x 2 block becomes one pixel of the block's most frequent colour (a tie goes
// to the darker, so one-pixel lines and the frame stay). What is left of the square (at 48)
// is a centred margin of kIconMargin.
[[nodiscard]] gdi::PixelBuffer ProgramIconAtSize(int size);
