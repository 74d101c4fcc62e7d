#include "platform/gdi/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace gdi {

namespace {

std::vector<std::uint8_t> RgbBytes(const PixelBuffer& pixels) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.Width()) *
                                static_cast<std::size_t>(pixels.Height()) * 3);
  std::size_t i = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (const ColorRef c : pixels.Row(y)) {
      rgb[i++] = GetRValue(c);
      rgb[i++] = GetGValue(c);
      rgb[i++] = GetBValue(c);
    }
  return rgb;
}

// The simplified libpng interface reports errors in the image record, without longjmp.
png_image ImageRecord(const PixelBuffer& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.Width());
  image.height = static_cast<png_uint_32>(pixels.Height());
  image.format = PNG_FORMAT_RGB;
  return image;
}

}  // namespace

std::optional<std::string> EncodePng(const PixelBuffer& pixels) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;
  try {
    const std::vector<std::uint8_t> rgb = RgbBytes(pixels);
    png_image image = ImageRecord(pixels);
    // First the size the file needs, then the file itself.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), pixels.Width() * 3,
                                   nullptr)) {
      png_image_free(&image);
      return std::nullopt;
    }
    std::string bytes(size, '\0');
    const int ok = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(),
                                             pixels.Width() * 3, nullptr);
    png_image_free(&image);
    if (!ok) return std::nullopt;
    bytes.resize(size);
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

PngResult WritePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {false, "empty image"};
  try {
    const std::vector<std::uint8_t> rgb = RgbBytes(pixels);
    png_image image = ImageRecord(pixels);
    const int ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), pixels.Width() * 3, nullptr);
    std::string message = image.message;
    png_image_free(&image);
    if (!ok) return {false, message.empty() ? "cannot write " + path : message};
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace gdi
