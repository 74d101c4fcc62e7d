/*
 * Holds the 64 RGB colours that palette indices name, in a fixed order, and looks up one entry
 * with a bounds check.
 */
#include "document/palette.h"

using gdi::RGB;

// Position is identity: every stored PaletteIndex, including the colour slots the configuration
// file keeps, selects by offset. Inserting or reordering entries would therefore change the colour
// of every saved setting.
const std::array<gdi::ColorRef, 64> paletteTable = {
    // 0..15: the sixteen standard display colours.
    RGB(0, 0, 0),
    RGB(0, 0, 128),
    RGB(0, 128, 0),
    RGB(0, 128, 128),  //
    RGB(128, 0, 0),
    RGB(128, 0, 128),
    RGB(128, 128, 0),
    RGB(192, 192, 192),
    RGB(128, 128, 128),
    RGB(0, 0, 255),
    RGB(0, 255, 0),
    RGB(0, 255, 255),
    RGB(255, 0, 0),
    RGB(255, 0, 255),
    RGB(255, 255, 0),
    RGB(255, 255, 255),
    // 16..31
    RGB(64, 64, 64),
    RGB(0, 0, 192),
    RGB(0, 192, 0),
    RGB(0, 192, 192),  //
    RGB(192, 0, 0),
    RGB(192, 0, 192),
    RGB(192, 192, 0),
    RGB(80, 80, 80),
    RGB(32, 32, 32),
    RGB(0, 0, 64),
    RGB(0, 64, 0),
    RGB(0, 64, 64),  //
    RGB(64, 0, 0),
    RGB(64, 0, 64),
    RGB(64, 64, 0),
    RGB(48, 48, 48),
    // 32..47
    RGB(96, 96, 96),
    RGB(64, 64, 128),
    RGB(64, 128, 64),
    RGB(64, 128, 128),
    RGB(128, 64, 64),
    RGB(192, 64, 192),
    RGB(128, 128, 64),
    RGB(112, 112, 112),
    RGB(160, 160, 160),
    RGB(128, 128, 192),
    RGB(128, 192, 128),
    RGB(128, 192, 192),
    RGB(192, 128, 128),
    RGB(192, 128, 192),
    RGB(192, 192, 128),
    RGB(144, 144, 144),
    // 48..63 (63 repeats 48)
    RGB(208, 208, 208),
    RGB(128, 128, 255),
    RGB(128, 255, 128),
    RGB(128, 255, 255),
    RGB(255, 128, 128),
    RGB(255, 128, 255),
    RGB(255, 255, 128),
    RGB(176, 176, 176),
    RGB(224, 224, 224),
    RGB(192, 192, 255),
    RGB(192, 255, 192),
    RGB(192, 255, 255),
    RGB(255, 192, 192),
    RGB(255, 192, 255),
    RGB(255, 255, 192),
    RGB(208, 208, 208),
};

gdi::ColorRef PaletteColor(std::int16_t index) {
  // Checking both ends keeps the cast below in range. A negative index such as -1 would otherwise
  // become a huge size_t. Either out-of-range case returns entry 0.
  if (index < 0 || index > 63) return paletteTable[0];
  return paletteTable[static_cast<std::size_t>(index)];
}
