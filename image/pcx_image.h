#pragma once
// The picture of the image view: a PCX file read into a bitmap of the window's format (and,
// for 256 colours, its logical palette), drawn by block copies. The main window owns one for
// its whole life; each load discards the previous picture first.

#include <cstdint>
#include <string_view>

#include "image/pcx_decoder.h"
#include "platform/gdi/device_context.h"

class PcxImage {
 public:
  explicit PcxImage(PcxReport report) : report_(std::move(report)) {}

  // Reads the file into a bitmap made for `dc` (a 256-colour palette is realised in it).
  // True when a bitmap was made; every failure has been reported.
  bool Load(std::string_view fileName, gdi::DeviceContext& dc);
  // Copies the part of the picture from `origin` that the rectangle's right and bottom cover
  // to the rectangle's top-left corner. Only pixels of the picture are copied: beside and
  // below a small picture the target keeps what it had (the window's background). Returns 0
  // when there is no picture.
  int Draw(gdi::DeviceContext& dc, gdi::Point origin, const gdi::Rect& rect) const;
  // Drops the picture and its palette.
  void Clear();

  [[nodiscard]] std::int16_t Width() const { return width_; }
  [[nodiscard]] std::int16_t Height() const { return height_; }
  // 256, 16, or 1 for a monochrome file, as of the last accepted header.
  [[nodiscard]] std::int16_t ColorCount() const { return colorCount_; }
  [[nodiscard]] const gdi::Palette& Palette() const { return palette_; }
  [[nodiscard]] const gdi::Bitmap& Bitmap() const { return bitmap_; }

 private:
  PcxReport report_;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  gdi::Bitmap bitmap_;
  gdi::Palette palette_;
  std::int16_t colorCount_ = 0;
};
