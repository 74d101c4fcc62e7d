#pragma once
// A PDF file of one page that shows a picture: the pixels as one RGB image, compressed with
// zlib, filling the page at 96 pixels per inch.

#include <optional>
#include <string>

#include "platform/gdi/pixel_buffer.h"

// Nothing for an empty buffer or when compression fails.
[[nodiscard]] std::optional<std::string> EncodePdfPage(const gdi::PixelBuffer& pixels);
