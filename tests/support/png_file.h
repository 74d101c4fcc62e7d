#pragma once
// PNG files read back to pixels (R in the lowest byte, as in the pixel buffers), for the tests
// that check what was written.

#include <png.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/gdi/pixel_buffer.h"

namespace picture_testing {

inline std::optional<gdi::PixelBuffer> ReadPngFile(const std::filesystem::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  gdi::PixelBuffer picture(static_cast<int>(image.width), static_cast<int>(image.height));
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x, i += 3)
      picture.At(x, y) = gdi::RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
  return picture;
}

}  // namespace picture_testing
