/*
 * Tests the gdi drawing calls on PixelBuffer memory through DeviceContext. It covers PatBlt with
 * the selected brush, BitBlt between screen and memory contexts with copy and invert ops,
 * conversions between monochrome and colour bitmaps, and StretchBlt. Gradient fills a buffer whose
 * colours vary by column and row, so a moved or changed pixel shows up. CountColor counts pixels
 * of one colour in the whole buffer or in a Rect given as left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/block_face.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::CountColor;

constexpr ColorRef kRed = RGB(255, 0, 0);

// Red grows by 9 per column and green by 7 per row, while blue stays at 77.
PixelBuffer Gradient(int w, int h) {
  PixelBuffer b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.At(x, y) = RGB(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 77);
  return b;
}

TEST(PatBlt, RasterOperations) {
  struct Case {
    RasterOp rop;
    ColorRef expect;
  };
  // On red with a blue brush, DSTINVERT flips red to (0,255,255), PATCOPY paints blue, and
  // PATINVERT XORs red with blue to give (255,0,255); WHITENESS and BLACKNESS ignore both colours.
  const Case cases[] = {{DSTINVERT, RGB(0, 255, 255)},
                        {PATCOPY, RGB(0, 0, 255)},
                        {WHITENESS, kWhite},
                        {BLACKNESS, kBlack},
                        {PATINVERT, RGB(255, 0, 255)}};
  for (const Case& c : cases) {
    PixelBuffer b(10, 10, kRed);
    DeviceContext dc(b);
    SelectObject(dc, CreateSolidBrush(RGB(0, 0, 255)));
    PatBlt(dc, 2, 3, 4, 5, c.rop);
    // The 4 by 5 area at (2, 3) is the Rect from 2,3 to 6,8, which holds 20 pixels; the other 80
    // of the 100 stay red.
    EXPECT_EQ(CountColor(b, c.expect, Rect{2, 3, 6, 8}), 20) << std::hex << c.rop;
    EXPECT_EQ(CountColor(b, kRed), 80) << std::hex << c.rop;
  }
}

TEST(PatBlt, NegativeExtentsAndInvertTwiceRestores) {
  PixelBuffer b = Gradient(20, 20);
  const PixelBuffer before = b;
  DeviceContext dc(b);
  PatBlt(dc, 10, 15, 1, -10, DSTINVERT);  // the strip above row 15
  EXPECT_NE(b.At(10, 5), before.At(10, 5));
  EXPECT_NE(b.At(10, 14), before.At(10, 14));
  // Rows 5 to 14 change, while row 15, where the call starts, and row 4 do not.
  EXPECT_EQ(b.At(10, 15), before.At(10, 15));
  EXPECT_EQ(b.At(10, 4), before.At(10, 4));
  PatBlt(dc, 10, 15, 1, -10, DSTINVERT);
  EXPECT_EQ(b, before);
}

TEST(BitBlt, CopyThroughAMemoryContextAndBack) {
  PixelBuffer screen = Gradient(30, 20);
  const PixelBuffer before = screen;
  DeviceContext dc(screen);
  auto mem = CreateCompatibleDC(&dc);
  Bitmap bm = CreateCompatibleBitmap(dc, 30, 20);
  SelectObject(*mem, bm);
  ASSERT_TRUE(BitBlt(*mem, 0, 0, 30, 20, &dc, 0, 0, SRCCOPY));
  // The screen is wiped so that only the memory copy can restore it.
  screen.Fill(kWhite);
  ASSERT_TRUE(BitBlt(dc, 0, 0, 30, 20, mem.get(), 0, 0, SRCCOPY));
  EXPECT_EQ(screen, before);
}

TEST(BitBlt, SrcInvertTwiceRestoresAndOverlapCopiesTheOriginal) {
  PixelBuffer screen = Gradient(30, 20);
  const PixelBuffer before = screen;
  PixelBuffer other = Gradient(10, 10);
  DeviceContext dc(screen);
  DeviceContext src(other);
  BitBlt(dc, 5, 5, 10, 10, &src, 0, 0, SRCINVERT);
  EXPECT_NE(screen, before);
  // XORing the same source a second time cancels the first.
  BitBlt(dc, 5, 5, 10, 10, &src, 0, 0, SRCINVERT);
  EXPECT_EQ(screen, before);
  // Shifting right by 3 within one buffer reads the pixels as they were.
  BitBlt(dc, 3, 0, 20, 1, &dc, 0, 0, SRCCOPY);
  // Each pixel must equal the one 3 places to its left before the copy, so the overlap behaves as
  // if the source were read first.
  for (int x = 0; x < 20; ++x) EXPECT_EQ(screen.At(x + 3, 0), before.At(x, 0)) << x;
}

TEST(BitBlt, MonochromeAndColourConversions) {
  PixelBuffer screen(8, 2, RGB(0, 255, 0));
  DeviceContext dc(screen);
  auto mem = CreateCompatibleDC(&dc);
  // A fresh memory context is monochrome, and so is a bitmap compatible with it.
  Bitmap mono = CreateCompatibleBitmap(*mem, 8, 2);
  BitmapDescription d;
  ASSERT_TRUE(GetObject(mono, d));
  EXPECT_EQ(d.bmBitsPixel, 1);
  SelectObject(*mem, mono);
  PatBlt(*mem, 0, 0, 8, 2, BLACKNESS);
  // Black over the whole bitmap, then white on the left 4 columns, gives 8 white and 8 black
  // pixels.
  PatBlt(*mem, 0, 0, 4, 2, WHITENESS);
  // Monochrome to colour: white -> background colour, black -> text colour.
  SetTextColor(dc, kRed);
  SetBkColor(dc, RGB(0, 0, 255));
  BitBlt(dc, 0, 0, 8, 2, mem.get(), 0, 0, SRCCOPY);
  // The white half comes out blue, the background colour, and the black half red, the text colour.
  EXPECT_EQ(CountColor(screen, RGB(0, 0, 255), Rect{0, 0, 4, 2}), 8);
  EXPECT_EQ(CountColor(screen, kRed, Rect{4, 0, 8, 2}), 8);
  // Colour to monochrome: the source's background colour -> white, the rest black.
  SetBkColor(dc, kRed);
  // The left half is blue and the right half red; with red as the background colour, only the
  // right 8 pixels turn white.
  BitBlt(*mem, 0, 0, 8, 2, &dc, 0, 0, SRCCOPY);
  EXPECT_EQ(CountColor(mono.AsBitmap()->pixels, kWhite), 8);
  EXPECT_EQ(mono.AsBitmap()->pixels.At(5, 0), kWhite);
}

TEST(BitBlt, MonochromeTextLabelInvertsAndRestores) {
  // The zoom frame's size label: text drawn white on black into a monochrome bitmap, then
  // combined into the screen with SRCINVERT, twice.
  PixelBuffer screen = Gradient(30, 20);
  const PixelBuffer before = screen;
  DeviceContext dc(screen);
  auto mem = CreateCompatibleDC(&dc);
  Bitmap label = CreateBitmap(8, 8, 1, 1, nullptr);
  // old keeps the previously selected object so it can be put back at the end.
  const GdiObject old = SelectObject(*mem, label);
  SelectObject(*mem, testing::BlockFont());
  SetTextColor(*mem, kWhite);
  SetBkColor(*mem, kBlack);
  const Rect r{0, 0, 8, 8};
  ExtTextOut(*mem, 0, 0, ETO_OPAQUE, &r, "ab");
  // 30 is the number of pixels the test's block font draws for "ab" in 8 by 8.
  EXPECT_EQ(CountColor(label.AsBitmap()->pixels, kWhite), 30);
  // Under SRCINVERT, black label pixels leave the screen unchanged and white ones invert it.
  BitBlt(dc, 4, 4, 8, 8, mem.get(), 0, 0, SRCINVERT);
  int changed = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) changed += screen.At(x, y) != before.At(x, y);
  EXPECT_EQ(changed, 30) << "only the glyph pixels invert";
  BitBlt(dc, 4, 4, 8, 8, mem.get(), 0, 0, SRCINVERT);
  EXPECT_EQ(screen, before);
  SelectObject(*mem, old);
}

TEST(StretchBlt, DoublesEachPixel) {
  PixelBuffer small = Gradient(3, 2);
  PixelBuffer big(6, 4);
  DeviceContext src(small), dst(big);
  // Each source pixel fills a 2 by 2 block, so pixel (x, y) in big comes from (x/2, y/2).
  StretchBlt(dst, 0, 0, 6, 4, &src, 0, 0, 3, 2, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(big.At(x, y), small.At(x / 2, y / 2));
}

}  // namespace
}  // namespace gdi
