#pragma once
// Writes any pixel buffer as an 8-bit RGB PNG file.

#include <string>

#include "platform/gdi/pixel_buffer.h"

namespace gdi {

struct PngResult {
  bool ok = false;
  std::string error;  // empty when ok
};

// Never throws; a file that cannot be written gives ok = false and the reason.
[[nodiscard]] PngResult WritePng(const PixelBuffer& pixels, const std::string& path);

}  // namespace gdi
