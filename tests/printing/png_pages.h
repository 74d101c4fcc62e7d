#pragma once
// Reading back the pages the png print driver wrote.

#include <png.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "platform/gdi/pixel_buffer.h"

namespace printing_testing {

inline std::optional<gdi::PixelBuffer> ReadPng(const std::filesystem::path& path) {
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
  gdi::PixelBuffer page(static_cast<int>(image.width), static_cast<int>(image.height));
  std::size_t i = 0;
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x, i += 3)
      page.At(x, y) = gdi::RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
  return page;
}

// The pages in `folder`, in the order they were written.
inline std::vector<std::filesystem::path> PagesIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("page-")) names.insert(entry.path());
  return {names.begin(), names.end()};
}

// The smallest rectangle holding every pixel that is not white.
inline gdi::Rect InkBounds(const gdi::PixelBuffer& page) {
  gdi::Rect r{page.Width(), page.Height(), 0, 0};
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      if (page.At(x, y) != gdi::kWhite) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r.IsEmpty() ? gdi::Rect{} : r;
}

inline std::set<gdi::ColorRef> ColorsOf(const gdi::PixelBuffer& page) {
  std::set<gdi::ColorRef> colors;
  for (int y = 0; y < page.Height(); ++y)
    for (gdi::ColorRef c : page.Row(y)) colors.insert(c);
  return colors;
}

}  // namespace printing_testing
