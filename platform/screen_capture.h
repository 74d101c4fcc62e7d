#pragma once
// The screen as the window system would show it: the visible top-level windows, oldest at the
// bottom, each with a plain frame, a caption bar with its title, and its client pixels.

#include <optional>

#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_buffer.h"

namespace win {

// The whole screen.
[[nodiscard]] gdi::PixelBuffer ScreenPixels();
// The screen's pixels inside `screenRect`, clipped to the screen (a rectangle partly off the
// left or top edge starts at column or row 0). None when the clipped rectangle is empty.
[[nodiscard]] std::optional<gdi::PixelBuffer> CaptureScreen(const gdi::Rect& screenRect);

}  // namespace win
