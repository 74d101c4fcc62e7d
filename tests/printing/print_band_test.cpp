// Where the picture goes on the page, and drawing it band by band.

#include <gtest/gtest.h>

#include "platform/gdi/dib.h"
#include "printing/print_band.h"
#include "tests/printing/png_pages.h"

namespace {

// A w x h 24-bit picture whose every pixel is a colour other than white.
Dib Picture(int w, int h) {
  gdi::BitmapInfo info;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biBitCount = 24;
  Dib dib;
  dib.block = gdi::SerializeBitmapInfo(info);
  const int stride = gdi::DibStride(w, 24);
  const std::size_t at = dib.block.size();
  dib.block.resize(at + static_cast<std::size_t>(stride) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = dib.block.data() + at + static_cast<std::size_t>(y) * stride + 3 * x;
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 5);
      p[2] = 100;
    }
  return dib;
}

TEST(ComputePrintRect, ThreeScalings) {
  struct Case {
    int pageW, pageH, dpiX, dpiY, type, w, h;
    gdi::Rect expected;
  };
  const Case cases[] = {
      {2400, 3150, 300, 300, 1, 640, 480, {0, 0, 2400, 1800}},
      {2400, 3150, 300, 300, 2, 640, 480, {0, 0, 2400, 3150}},
      {2400, 3150, 300, 300, 3, 640, 480, {0, 0, 1920, 2880}},  // factors 3 and 6
      {2400, 3150, 300, 150, 1, 640, 480, {0, 0, 2400, 900}},
      {2400, 3150, 300, 300, 3, 2500, 480, {0, 0, 0, 2880}},  // wider than the page
      {2400, 1000, 300, 300, 1, 640, 480, {0, 0, 2400, 1800}},  // taller than the page
      {2400, 3150, 300, 300, 7, 640, 480, {0, 0, 2400, 3150}},
      {2400, 3150, 300, 300, 3, 0, 480, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.w << "x" << c.h << " dpi " << c.dpiY);
    auto page = gdi::CreatePageDC(c.pageW, c.pageH, c.dpiX, c.dpiY);
    EXPECT_EQ(ComputePrintRect(*page, c.type, c.w, c.h), c.expected);
    gdi::DeleteDC(page);
  }
}

TEST(PrintBand, DrawsOnlyThePartOfThePictureInTheBand) {
  const Dib dib = Picture(64, 48);
  const gdi::Rect dest{0, 0, 192, 288};  // factors 3 and 6
  struct Case {
    gdi::Rect band;
    bool graphics;
    gdi::Rect ink;
  };
  const Case cases[] = {
      {{0, 0, 400, 60}, true, {0, 0, 192, 60}},
      {{0, 60, 400, 120}, true, {0, 60, 192, 120}},
      {{0, 300, 400, 360}, true, {}},  // outside the destination: nothing, success
      {{0, 0, 400, 60}, false, {}},    // a text-only band is skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.band.top << " " << c.graphics);
    auto page = gdi::CreatePageDC(400, 400, 300, 300);
    EXPECT_EQ(PrintBand(*page, dest, c.band, c.graphics, dib), 0);
    EXPECT_EQ(printing_testing::InkBounds(page->Target()), c.ink);
    gdi::DeleteDC(page);
  }
  // The bands together give the picture drawn in one piece.
  auto whole = gdi::CreatePageDC(400, 400, 300, 300);
  auto banded = gdi::CreatePageDC(400, 400, 300, 300);
  EXPECT_EQ(PrintBand(*whole, dest, dest, true, dib), 0);
  for (int top = 0; top < 400; top += 60)
    EXPECT_EQ(PrintBand(*banded, dest, gdi::Rect{0, top, 400, top + 60}, true, dib), 0);
  EXPECT_EQ(whole->Target(), banded->Target());
  // The bottom picture row lands at the top of the page.
  EXPECT_EQ(whole->Target().At(0, 0), gdi::RGB(100, 47 * 5, 0));
  gdi::DeleteDC(whole);
  gdi::DeleteDC(banded);
}

TEST(DibHelpers, MeasureBothHeaderKinds) {
  struct Case {
    std::vector<std::uint8_t> header;
    int colors, paletteSize;
    std::size_t bits;
  };
  auto info = [](int bitCount, std::uint32_t used) {
    gdi::BitmapInfo i;
    i.bmiHeader.biWidth = 4;
    i.bmiHeader.biHeight = 2;
    i.bmiHeader.biBitCount = static_cast<std::uint16_t>(bitCount);
    i.bmiHeader.biClrUsed = used;
    std::vector<std::uint8_t> b = gdi::SerializeBitmapInfo(i);
    b.resize(40);
    return b;
  };
  // A 12-byte core header: size, width 16, height 16, planes 16, bit count 16.
  const std::vector<std::uint8_t> core{12, 0, 0, 0, 4, 0, 2, 0, 1, 0, 4, 0};
  const Case cases[] = {
      {info(1, 0), 2, 8, 48},     {info(4, 0), 16, 64, 104}, {info(8, 0), 256, 1024, 1064},
      {info(24, 0), 0, 0, 40},    {info(8, 20), 20, 80, 120}, {core, 16, 48, 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DibColorCount(c.header), c.colors);
    EXPECT_EQ(DibPaletteSize(c.header), c.paletteSize);
    EXPECT_EQ(DibBits(c.header), c.bits);
  }
  EXPECT_EQ(DibWidth(core), 4);
  EXPECT_EQ(DibHeight(core), 2);
}

}  // namespace
