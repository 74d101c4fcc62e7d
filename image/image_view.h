#pragma once
// The image view: the loaded picture at its natural size in the main window's client area,
// scrolled by the window's scroll bars and the keyboard. The main window owns one view and one
// picture for its whole life and hands them sizing, scrolling, keys and painting while the
// display state is the image view.

#include <cstdint>
#include <filesystem>

#include "document/graph_document.h"
#include "image/pcx_image.h"
#include "platform/handles.h"
#include "platform/messages.h"

class ImageView {
 public:
  // The window whose client area shows the picture; its client size is read now.
  void Attach(win::HWND window);

  // Scroll ranges from the picture's size and the client size (on entering the view and on
  // every sizing); a picture no larger than the client area gets the range 0..0.
  void UpdateScrollRanges(std::int16_t imageWidth, std::int16_t imageHeight);
  // WM_VSCROLL and WM_HSCROLL: the view moves by the request, clamped to the ranges, and the
  // uncovered strip is painted before the call returns.
  void ScrollVertical(int request, int thumbPosition);
  void ScrollHorizontal(int request, int thumbPosition);
  // The first view after a load shows the picture's top-left corner.
  void Home() {
    scrollX_ = 0;
    scrollY_ = 0;
  }

  [[nodiscard]] gdi::Point Origin() const { return {scrollX_, scrollY_}; }
  [[nodiscard]] std::int16_t ScrollXMax() const { return scrollXMax_; }
  [[nodiscard]] std::int16_t ScrollYMax() const { return scrollYMax_; }
  [[nodiscard]] std::int16_t LastXStep() const { return lastXStep_; }
  [[nodiscard]] std::int16_t LastYStep() const { return lastYStep_; }

 private:
  win::HWND window_;
  std::int16_t scrollX_ = 0;
  std::int16_t scrollY_ = 0;
  std::int16_t scrollXMax_ = 0;
  std::int16_t scrollYMax_ = 0;
  std::int16_t lastXStep_ = 0;
  std::int16_t lastYStep_ = 0;
  std::int16_t clientWidth_ = 0;
  std::int16_t clientHeight_ = 0;
};

// Load PCX file, once the open dialog has chosen `file` (and kept its name in filePath): the
// load, the caption with the name upper-cased (also in filePath), the first view.
void LoadPcxCommand(GraphDocument& doc, win::HWND window, const std::filesystem::path& file,
                    PcxImage& image, ImageView& view);

// WM_KEYDOWN in the image view: Page Up/Down, Home, End and the arrows become scroll messages
// to the window itself. Every key stops here (F1 opens no help in the view). Returns 0.
win::LRESULT ImageKeyDown(win::HWND window, int virtualKey);

// WM_QUERYNEWPALETTE: realises the picture's palette in the window; 1 (after invalidating the
// client area) when that changed system colours, else 0.
win::LRESULT RealizeImagePalette(win::HWND window, const PcxImage& image);
