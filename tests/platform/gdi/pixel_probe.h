#pragma once
// Small readers of a pixel buffer for the drawing tests.

#include <string>

#include "platform/gdi/pixel_buffer.h"

namespace gdi::testing {

inline int CountColor(const PixelBuffer& b, ColorRef c, Rect area = Rect{0, 0, 1 << 20, 1 << 20}) {
  area = area.Intersected(b.Bounds());
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += b.At(x, y) == c;
  return n;
}

// The smallest rectangle holding every pixel that differs from `background`.
inline Rect PaintedBounds(const PixelBuffer& b, ColorRef background = kWhite) {
  Rect r{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.At(x, y) != background) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r.right < 0 ? Rect{} : r;
}

// Rows of characters, '#' where the pixel has colour `c`, for readable failure messages.
inline std::string Picture(const PixelBuffer& b, ColorRef c) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) s += b.At(x, y) == c ? '#' : '.';
    s += '\n';
  }
  return s;
}

}  // namespace gdi::testing
