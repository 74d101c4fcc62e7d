#pragma once
// Writes any pixel buffer as an 8-bit RGB (or RGBA) PNG file.

#include <optional>
#include <string>

#include "platform/gdi/pixel_buffer.h"

namespace gdi {

struct PngResult {
  bool ok = false;
  std::string error;  // empty when ok
};

// Never throws; a file that cannot be written gives ok = false and the reason. Pixels of the
// colour `transparent`, when given, are written fully transparent (an RGBA file).
[[nodiscard]] PngResult WritePng(const PixelBuffer& pixels, const std::string& path,
                                 std::optional<ColorRef> transparent = std::nullopt);

// A PNG file of the same pixels as bytes in memory, for a caller that saves it its own way:
// indexed colour when the picture has at most 256 colours (as the program's pictures do), else
// 8-bit RGB; fast compression. Nothing for an empty buffer or when encoding fails.
[[nodiscard]] std::optional<std::string> EncodePng(const PixelBuffer& pixels);

}  // namespace gdi
