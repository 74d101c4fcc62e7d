#include "platform/qt/rgb32_pixels.h"

namespace win::qt {

// Compiled with the vectoriser's full cost model (CMakeLists.txt): a plain loop of shifts then
// moves four pixels a step, a whole window in well under a millisecond.
void CopyAsRgb32(const std::uint32_t* __restrict from, std::uint32_t* __restrict to,
                 std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t c = from[i];
    to[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
}

}  // namespace win::qt
