/*
 * Writes a pixel buffer to a PNG file through libpng's simplified interface. The pixels are first
 * unpacked into a tightly packed RGB or RGBA byte array, a zeroed image record describes that
 * layout, and one call writes the file. The record is then freed, and the result is success or a
 * failure message.
 */
#include "platform/gdi/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace gdi {

namespace {

// RGB bytes, or RGBA with the pixels of `transparent` fully transparent.
std::vector<std::uint8_t> RgbBytes(const PixelBuffer& pixels, std::optional<ColorRef> transparent) {
  const std::size_t channels = transparent ? 4 : 3;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.Width()) *
                                static_cast<std::size_t>(pixels.Height()) * channels);
  std::size_t i = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (const ColorRef c : pixels.Row(y)) {
      rgb[i++] = GetRValue(c);
      rgb[i++] = GetGValue(c);
      rgb[i++] = GetBValue(c);
      // A pixel exactly equal to the transparent colour gets alpha 0, any other gets 255; for
      // example, such a pixel becomes the bytes R, G, B, 0.
      if (transparent) rgb[i++] = c == *transparent ? 0 : 255;
    }
  return rgb;
}

// The simplified libpng interface reports errors in the image record, without longjmp.
png_image ImageRecord(const PixelBuffer& pixels, bool alpha = false) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.Width());
  image.height = static_cast<png_uint_32>(pixels.Height());
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return image;
}

}  // namespace

PngResult WritePng(const PixelBuffer& pixels, const std::string& path,
                   std::optional<ColorRef> transparent) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {false, "empty image"};
  try {
    const std::vector<std::uint8_t> rgb = RgbBytes(pixels, transparent);
    png_image image = ImageRecord(pixels, transparent.has_value());
    // The row stride is width times channels: a width of 10 with alpha gives 40 bytes.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(),
                                           pixels.Width() * (transparent ? 4 : 3), nullptr);
    // The message is copied before the record is freed; a failure without one gets a message
    // naming the path.
    std::string message = image.message;
    png_image_free(&image);
    if (!ok) return {false, message.empty() ? "cannot write " + path : message};
    return {true, {}};
  } catch (const std::exception& e) {
    // Exceptions, such as a failed byte-array allocation, become the failure message.
    return {false, e.what()};
  }
}

}  // namespace gdi
