#pragma once
// Reading back the pages the png print driver wrote.

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "platform/gdi/pixel_buffer.h"
#include "tests/support/png_file.h"

namespace printing_testing {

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
