#pragma once
// Filling runs of pixels with one colour, the most common write of every picture.

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/gdi/color.h"

namespace gdi {

// Fills `count` pixels with `c`. A plain fill of 32-bit values stays a loop of single stores;
// copying the filled start onward lets memcpy move wide words.
inline void FillPixels(ColorRef* to, std::size_t count, ColorRef c) {
  constexpr std::size_t kSeed = 16;
  constexpr std::size_t kLargestCopy = 8192;  // pixels: the source stays in the cache
  std::fill_n(to, std::min(count, kSeed), c);
  for (std::size_t done = std::min(count, kSeed); done < count;) {
    const std::size_t step = std::min({done, count - done, kLargestCopy});
    std::memcpy(to + done, to, step * sizeof(ColorRef));
    done += step;
  }
}

}  // namespace gdi
