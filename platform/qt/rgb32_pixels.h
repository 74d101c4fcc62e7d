#pragma once
// The drawing layer's pixels (bytes R, G, B, 0: RGBX8888) as the toolkit's RGB32 (0xffRRGGBB).

#include <cstddef>
#include <cstdint>

namespace win::qt {

void CopyAsRgb32(const std::uint32_t* from, std::uint32_t* to, std::size_t count);

}  // namespace win::qt
