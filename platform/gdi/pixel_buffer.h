#pragma once
// A 32-bit pixel buffer: a window's client area, a memory bitmap or a printer page.
// Pixels use the ColorRef layout (R in the lowest byte); rows run top-down.

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/fill_pixels.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_storage.h"

namespace gdi {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, ColorRef fill = kWhite) { Resize(width, height, fill); }

  // Changes the size; the whole buffer is refilled (what was there is dropped).
  void Resize(int width, int height, ColorRef fill = kWhite) {
    Reshape(width, height);
    FillPixels(pixels_.data(), pixels_.size(), ColorOnly(fill));
  }
  // Changes the size keeping the overlapping top-left part; new pixels get `fill`.
  void ResizeKeeping(int width, int height, ColorRef fill = kWhite) {
    PixelBuffer next;
    next.Reshape(width, height);
    const int w = std::min(width_, next.width_);
    const int h = std::min(height_, next.height_);
    const ColorRef c = ColorOnly(fill);
    // Each pixel is written once: the kept part copied, the rest of its rows and the rows
    // below filled.
    for (int y = 0; w > 0 && y < h; ++y) {
      ColorRef* row = next.Row(y).data();
      std::copy_n(Row(y).data(), w, row);
      FillPixels(row + w, static_cast<std::size_t>(next.width_ - w), c);
    }
    const int filledRows = w > 0 ? h : 0;
    FillPixels(next.pixels_.data() +
                   static_cast<std::size_t>(filledRows) * static_cast<std::size_t>(next.width_),
               next.pixels_.size() -
                   static_cast<std::size_t>(filledRows) * static_cast<std::size_t>(next.width_),
               c);
    *this = std::move(next);
  }

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] Rect Bounds() const { return Rect{0, 0, width_, height_}; }
  [[nodiscard]] bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // Unchecked access; callers clip first.
  [[nodiscard]] ColorRef& At(int x, int y) {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  [[nodiscard]] ColorRef At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  // Checked access: reads outside give black, writes outside are dropped.
  [[nodiscard]] ColorRef Get(int x, int y) const { return Contains(x, y) ? At(x, y) : kBlack; }
  void Set(int x, int y, ColorRef c) {
    if (Contains(x, y)) At(x, y) = ColorOnly(c);
  }

  void Fill(ColorRef c) { std::fill(pixels_.begin(), pixels_.end(), ColorOnly(c)); }
  void FillRect(const Rect& r, ColorRef c) {
    const Rect clipped = r.Normalized().Intersected(Bounds());
    for (int y = clipped.top; y < clipped.bottom; ++y)
      std::fill_n(&At(clipped.left, y), clipped.Width(), ColorOnly(c));
  }

  [[nodiscard]] std::span<ColorRef> Row(int y) {
    return {pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
            static_cast<std::size_t>(width_)};
  }
  [[nodiscard]] std::span<const ColorRef> Row(int y) const {
    return {pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
            static_cast<std::size_t>(width_)};
  }
  [[nodiscard]] ColorRef* Data() { return pixels_.data(); }
  [[nodiscard]] const ColorRef* Data() const { return pixels_.data(); }

  friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

 private:
  // The new size with its pixels unset: the callers fill them.
  void Reshape(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.clear();
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<ColorRef, PixelAllocator<ColorRef>> pixels_;
};

}  // namespace gdi
