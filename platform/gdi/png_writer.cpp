#include "platform/gdi/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace gdi {

PngResult WritePng(const PixelBuffer& pixels, const std::string& path,
                   std::optional<ColorRef> transparent) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {false, "empty image"};
  try {
    const int channels = transparent ? 4 : 3;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.Width()) *
                                  static_cast<std::size_t>(pixels.Height()) *
                                  static_cast<std::size_t>(channels));
    std::size_t i = 0;
    for (int y = 0; y < pixels.Height(); ++y)
      for (const ColorRef c : pixels.Row(y)) {
        rgb[i++] = GetRValue(c);
        rgb[i++] = GetGValue(c);
        rgb[i++] = GetBValue(c);
        if (transparent) rgb[i++] = c == *transparent ? 0 : 255;
      }
    // The simplified libpng interface reports errors in the image record, without longjmp.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width());
    image.height = static_cast<png_uint_32>(pixels.Height());
    image.format = transparent ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(),
                                           pixels.Width() * channels, nullptr);
    std::string message = image.message;
    png_image_free(&image);
    if (!ok) return {false, message.empty() ? "cannot write " + path : message};
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace gdi
