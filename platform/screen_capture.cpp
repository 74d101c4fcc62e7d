/*
 * Builds a picture of the screen from the window system's own state, not from the toolkit. It
 * starts from a plain background colour. Each visible top-level window then gets a frame, a
 * caption bar with its title clipped to that bar, and a strip for a menu bar when it has one. Its
 * client buffer is copied over that, and its visible children's buffers are drawn over it
 * recursively. CaptureScreen cuts a clipped rectangle out of that picture.
 */
#include "platform/screen_capture.h"

#include <algorithm>

#include "platform/gdi/text.h"
#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

constexpr gdi::ColorRef kFrameColor = gdi::RGB(192, 192, 192);
constexpr gdi::ColorRef kCaptionColor = gdi::RGB(0, 0, 128);
constexpr gdi::ColorRef kMenuBarColor = gdi::RGB(255, 255, 255);

// A window with no client buffer adds nothing; otherwise its pixels are copied one by one at its
// client origin on the screen.
void CopyClient(gdi::PixelBuffer& screen, const Window& w) {
  if (!w.client) return;
  const POINT origin = ClientOriginOnScreen(w);
  const gdi::PixelBuffer& client = *w.client;
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x) screen.Set(origin.x + x, origin.y + y, client.At(x, y));
}

// Depth first: each child is drawn over its parent and before its own children, so deeper windows
// end up on top. An invisible child hides its whole subtree, and handles no longer found are
// skipped.
void PaintChildren(gdi::PixelBuffer& screen, const Window& w) {
  for (HWND child : w.children) {
    const Window* c = System().Find(child);
    if (!c || !c->visible) continue;
    CopyClient(screen, *c);
    PaintChildren(screen, *c);
  }
}

void PaintTopLevel(gdi::PixelBuffer& screen, const Window& w) {
  const gdi::Rect r = w.rect;
  screen.FillRect(r, kFrameColor);
  const gdi::Rect caption{r.left + kFrame, r.top + kFrame, r.right - kFrame,
                          r.top + kFrame + kCaption};
  screen.FillRect(caption, kCaptionColor);
  if (w.menu)
    screen.FillRect(gdi::Rect{caption.left, caption.bottom, caption.right, caption.bottom + kMenuBar},
                    kMenuBarColor);
  {
    // The block ends the device context before the client pixels are copied. The clip region keeps
    // a long title from running past the caption bar.
    gdi::DeviceContext dc(screen);
    gdi::SelectClipRgn(dc, gdi::CreateRectRgn(caption.left, caption.top, caption.right,
                                              caption.bottom));
    gdi::SetTextColor(dc, gdi::kWhite);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::TextOut(dc, caption.left + 4, caption.top + 2, w.text);
  }
  CopyClient(screen, w);
  PaintChildren(screen, w);
}

}  // namespace

gdi::PixelBuffer ScreenPixels() {
  const gdi::Size size = System().backend().ScreenSize();
  gdi::PixelBuffer screen(size.width, size.height, gdi::RGB(0, 128, 128));
  for (const auto& [id, w] : System().Windows()) {
    // Child windows are drawn through their top-level parent, not here.
    if (!w->visible || (w->style & WS_CHILD)) continue;
    PaintTopLevel(screen, *w);
  }
  return screen;
}

std::optional<gdi::PixelBuffer> CaptureScreen(const gdi::Rect& screenRect) {
  const gdi::PixelBuffer screen = ScreenPixels();
  // Example: the rect {-10, 5, 50, 20} on a 640x480 screen gives left 0, top 5, width 50 and
  // height 15. The part off the left edge is dropped, not padded.
  const int left = std::max(0, screenRect.left);
  const int top = std::max(0, screenRect.top);
  const int width = std::min(screen.Width(), screenRect.right) - left;
  const int height = std::min(screen.Height(), screenRect.bottom) - top;
  if (width <= 0 || height <= 0) return std::nullopt;
  gdi::PixelBuffer part(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) part.At(x, y) = screen.At(left + x, top + y);
  return part;
}

}  // namespace win
