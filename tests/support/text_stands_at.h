#pragma once
// Whether a text stands exactly where a test expects it in a drawn picture.

#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/text.h"

namespace testing_support {

// True when every pixel that `text` paints alone at (x, y) with `align` in the system font, on
// a picture of `paper`, is painted in `picture` in `color`: the text stands exactly there.
[[nodiscard]] inline bool TextStandsAt(const gdi::PixelBuffer& picture, gdi::ColorRef paper, int x,
                                       int y, unsigned align, std::string_view text,
                                       gdi::ColorRef color) {
  gdi::PixelBuffer alone(picture.Width(), picture.Height(), paper);
  gdi::DeviceContext dc(alone);
  gdi::SetTextAlign(dc, align);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, color);
  gdi::TextOut(dc, x, y, text);
  int inked = 0;
  for (int py = 0; py < picture.Height(); ++py)
    for (int px = 0; px < picture.Width(); ++px)
      if (alone.At(px, py) != paper) {
        ++inked;
        if (picture.At(px, py) != color) return false;
      }
  return inked > 0;
}

}  // namespace testing_support
