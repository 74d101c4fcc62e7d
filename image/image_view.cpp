/*
 * Keeps the image view's scroll state and turns scroll requests, keys and palette messages into
 * window calls. Attach starts a fresh state for a window, and UpdateScrollRanges derives the
 * ranges from the picture and client sizes and pulls the positions back into them. The scroll
 * functions move by a clamped step and keep it for LastXStep and LastYStep. LoadPcxCommand loads a
 * picture, then calls Home before UpdateScrollRanges for the first view.
 */
#include "image/image_view.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "document/format_text.h"
#include "platform/window.h"

namespace {

// The clamped step of one scroll request; `step` is the request's increment.
std::int16_t Clamp(int step, std::int16_t position, std::int16_t maximum) {
  // The step is kept within -position..maximum-position, so the new position stays in 0..maximum:
  // at position 10 with maximum 30, a step of 50 gives 20 and a step of -40 gives -10.
  return static_cast<std::int16_t>(std::max(-static_cast<int>(position),
                                            std::min(step, maximum - position)));
}

}  // namespace

// Assigning a default view clears the positions, ranges and last steps left from any earlier
// window.
void ImageView::Attach(win::HWND window) {
  *this = ImageView{};
  window_ = window;
  const gdi::Rect client = win::GetClientRect(window);
  clientWidth_ = static_cast<std::int16_t>(client.right);
  clientHeight_ = static_cast<std::int16_t>(client.bottom);
}

void ImageView::UpdateScrollRanges(std::int16_t imageWidth, std::int16_t imageHeight) {
  const gdi::Rect client = win::GetClientRect(window_);
  clientWidth_ = static_cast<std::int16_t>(client.right);
  clientHeight_ = static_cast<std::int16_t>(client.bottom);
  // With a picture 800 wide in a client 640 wide, the range is 0..160; a position past a shrunken
  // range is pulled back to its end.
  scrollXMax_ = imageWidth < clientWidth_ ? 0 : static_cast<std::int16_t>(imageWidth - clientWidth_);
  scrollX_ = std::min(scrollX_, scrollXMax_);
  win::SetScrollRange(window_, win::SB_HORZ, 0, scrollXMax_, false);
  win::SetScrollPos(window_, win::SB_HORZ, scrollX_, true);
  // Hiding the horizontal bar above may have sized the window again (and set both ranges
  // through this function); the client height is read afresh.
  clientHeight_ = static_cast<std::int16_t>(win::GetClientRect(window_).bottom);
  scrollYMax_ =
      imageHeight < clientHeight_ ? 0 : static_cast<std::int16_t>(imageHeight - clientHeight_);
  scrollY_ = std::min(scrollY_, scrollYMax_);
  win::SetScrollRange(window_, win::SB_VERT, 0, scrollYMax_, false);
  win::SetScrollPos(window_, win::SB_VERT, scrollY_, true);
}

void ImageView::ScrollVertical(int request, int thumbPosition) {
  int step = 0;
  switch (request) {
    case win::SB_LINEUP:
      step = -1;
      break;
    case win::SB_LINEDOWN:
      step = 1;
      break;
    case win::SB_PAGEUP:
      // A page is a quarter of the client size but at least one pixel, so a client 300 high pages
      // by 75 and one under 4 pixels high still moves.
      step = std::min(-1, -clientHeight_ / 4);
      break;
    case win::SB_PAGEDOWN:
      step = std::max(1, clientHeight_ / 4);
      break;
    case win::SB_THUMBPOSITION:
      step = thumbPosition - scrollY_;
      break;
    case win::SB_TOP:
      step = -scrollY_;
      break;
    case win::SB_BOTTOM:
      step = scrollYMax_ - scrollY_;
      break;
    default:  // SB_THUMBTRACK among others: the view follows only when the thumb is let go
      break;
  }
  // The clamped step is stored even when it is zero, so LastYStep reports 0 for a request that
  // moved nothing.
  lastYStep_ = Clamp(step, scrollY_, scrollYMax_);
  if (lastYStep_ == 0) return;
  scrollY_ = static_cast<std::int16_t>(scrollY_ + lastYStep_);
  // The contents move opposite to the view: scrolling down by 5 shifts the pixels up by 5.
  // UpdateWindow paints the uncovered strip at once.
  win::ScrollWindow(window_, 0, -lastYStep_);
  win::SetScrollPos(window_, win::SB_VERT, scrollY_, true);
  win::UpdateWindow(window_);
}

void ImageView::ScrollHorizontal(int request, int thumbPosition) {
  int step = 0;
  switch (request) {
    case win::SB_LINEUP:
      step = -1;
      break;
    case win::SB_LINEDOWN:
      step = 1;
      break;
    case win::SB_PAGEUP:
      step = std::min(-1, -clientWidth_ / 4);
      break;
    case win::SB_PAGEDOWN:
      step = std::max(1, clientWidth_ / 4);
      break;
    case win::SB_THUMBPOSITION:
      step = thumbPosition - scrollX_;
      break;
    default:  // also SB_TOP and SB_BOTTOM: the horizontal bar ignores its edge requests
      break;
  }
  lastXStep_ = Clamp(step, scrollX_, scrollXMax_);
  if (lastXStep_ == 0) return;
  scrollX_ = static_cast<std::int16_t>(scrollX_ + lastXStep_);
  win::ScrollWindow(window_, -lastXStep_, 0);
  win::SetScrollPos(window_, win::SB_HORZ, scrollX_, true);
  win::UpdateWindow(window_);
}

void LoadPcxCommand(GraphDocument& doc, win::HWND window, const std::filesystem::path& file,
                    PcxImage& image, ImageView& view) {
  bool loaded = false;
  {
    // The window DC is released at the end of this block, before the caption is set and the window
    // invalidated.
    win::WindowDC scope = win::GetDC(window);
    if (scope.Valid()) loaded = image.Load(file.string(), scope.dc());
  }
  if (loaded) {
    // Only the caption shows the name in capitals: filePath keeps the real name, which Save
    // PCX proposes (on Linux PIC.PCX is another file than pic.pcx).
    std::string path(TextOf(doc.filePath));
    for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // %.40s limits the name to 40 characters in the caption.
    win::SetWindowText(window, FormatText("VORTELIN - %.40s (%u x %u), %d Colors", path.c_str(),
                                          static_cast<unsigned>(image.Width()),
                                          static_cast<unsigned>(image.Height()),
                                          image.ColorCount()));
    // The positions are zeroed first, so the bars are set to the picture's top-left corner.
    view.Home();
    view.UpdateScrollRanges(image.Width(), image.Height());
    win::InvalidateRect(window, nullptr, true);
  } else {
    // After a failed load only the caption changes; the view's positions and ranges stay as they
    // were.
    win::SetWindowText(window, "VORTELIN");
  }
}

win::LRESULT ImageKeyDown(win::HWND window, int virtualKey) {
  struct KeyScroll {
    int key;
    win::UINT message;
    int request;
  };
  static constexpr KeyScroll kKeys[] = {
      {win::VK_PRIOR, win::WM_VSCROLL, win::SB_PAGEUP},
      {win::VK_NEXT, win::WM_VSCROLL, win::SB_PAGEDOWN},
      {win::VK_END, win::WM_VSCROLL, win::SB_BOTTOM},
      {win::VK_HOME, win::WM_VSCROLL, win::SB_TOP},
      {win::VK_LEFT, win::WM_HSCROLL, win::SB_PAGEUP},
      {win::VK_RIGHT, win::WM_HSCROLL, win::SB_PAGEDOWN},
      {win::VK_UP, win::WM_VSCROLL, win::SB_LINEUP},
      {win::VK_DOWN, win::WM_VSCROLL, win::SB_LINEDOWN},
  };
  // The first entry with a matching key sends its message; the left and right arrows page the
  // horizontal bar by a quarter of the client width.
  for (const KeyScroll& k : kKeys)
    if (k.key == virtualKey) {
      win::SendMessage(window, k.message, static_cast<win::WPARAM>(k.request), 0);
      break;
    }
  return 0;
}

win::LRESULT RealizeImagePalette(win::HWND window, const PcxImage& image) {
  if (!image.Palette()) return 0;
  int changed = 0;
  {
    win::WindowDC scope = win::GetDC(window);
    if (!scope.Valid()) return 0;
    gdi::SelectPalette(scope.dc(), image.Palette(), false);
    changed = gdi::RealizePalette(scope.dc());
  }
  // RealizePalette returns how many entries it changed; a count of zero or less needs no repaint.
  if (changed <= 0) return 0;
  win::InvalidateRect(window, nullptr, true);
  return 1;
}
