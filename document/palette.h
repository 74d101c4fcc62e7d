#pragma once
// The fixed 64-colour palette behind every PaletteIndex.

#include <array>
#include <cstdint>

#include "platform/gdi/color.h"

extern const std::array<gdi::ColorRef, 64> paletteTable;

// The colour of entry `index`; an index outside 0..63 gives black.
[[nodiscard]] gdi::ColorRef PaletteColor(std::int16_t index);
