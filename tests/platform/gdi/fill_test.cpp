/*
 * Tests flood fills and brushes by painting into small PixelBuffers and counting colours with
 * CountColor, while Picture turns one colour into a text grid for failure messages. Framed
 * supplies a shared fixture whose inside, x and y 3..11, is 81 white pixels enclosed by black.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::CountColor;
using testing::Picture;

constexpr ColorRef kRed = RGB(255, 0, 0);
constexpr ColorRef kGreen = RGB(0, 255, 0);
constexpr ColorRef kBlue = RGB(0, 0, 255);

// A 20 x 20 white buffer with a black frame from (2, 2) to (12, 12) inclusive.
PixelBuffer Framed() {
  PixelBuffer b(20, 20);
  // Rect right and bottom are exclusive, so {2, 2, 13, 3} is row 2 from x 2 to 12, and the four
  // calls draw one-pixel-wide sides.
  b.FillRect(Rect{2, 2, 13, 3}, kBlack);
  b.FillRect(Rect{2, 12, 13, 13}, kBlack);
  b.FillRect(Rect{2, 2, 3, 13}, kBlack);
  b.FillRect(Rect{12, 2, 13, 13}, kBlack);
  return b;
}

TEST(FloodFill, FillsUpToTheBoundaryAndNoFurther) {
  PixelBuffer b = Framed();
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kRed));
  EXPECT_TRUE(FloodFill(dc, 6, 6, kBlack));
  // The frame interior is 9 x 9, and the second count confirms all 81 red pixels lie inside it.
  EXPECT_EQ(CountColor(b, kRed), 9 * 9);
  EXPECT_EQ(CountColor(b, kRed, Rect{3, 3, 12, 12}), 81);
}

TEST(FloodFill, IsFourConnected) {
  // A diagonal wall of single pixels stops a 4-connected fill.
  PixelBuffer b(10, 10);
  // The wall holds the pixels with x + y = 9; a 4-connected fill from (0, 0) reaches only x + y <
  // 9, which is 1 + 2 + ... + 9 = 45 pixels.
  for (int i = 0; i < 10; ++i) b.At(i, 9 - i) = kBlack;
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kRed));
  FloodFill(dc, 0, 0, kBlack);
  EXPECT_EQ(CountColor(b, kRed), 45) << Picture(b, kRed);
}

TEST(FloodFill, SeedOnBoundaryOrOutsideFillsNothing) {
  // (2, 6) sits on the black frame and the other three lie outside the 20 x 20 buffer; in each
  // case the fill must report failure and leave the buffer unchanged.
  const Point seeds[] = {{2, 6}, {-1, 5}, {20, 5}, {5, 25}};
  for (const Point s : seeds) {
    PixelBuffer b = Framed();
    const PixelBuffer before = b;
    DeviceContext dc(b);
    SelectObject(dc, CreateSolidBrush(kRed));
    EXPECT_FALSE(FloodFill(dc, s.x, s.y, kBlack));
    EXPECT_EQ(b, before);
  }
}

TEST(FloodFill, StaysInsideTheTargetAndTheClip) {
  PixelBuffer b(30, 30);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kRed));
  SelectClipRgn(dc, CreateRectRgn(5, 5, 15, 25));
  FloodFill(dc, 10, 10, kBlack);  // no boundary at all: the clip is the limit
  // With no black anywhere, the 10 x 20 clip allows exactly 200 red pixels.
  EXPECT_EQ(CountColor(b, kRed), 10 * 20);
  EXPECT_EQ(CountColor(b, kRed, Rect{5, 5, 15, 25}), 200);
}

TEST(FloodFill, BrushInTheBoundaryOrRegionColourEnds) {
  // Brush = boundary colour, and a region already holding the brush colour.
  for (const ColorRef brush : {kBlack, kGreen}) {
    PixelBuffer b = Framed();
    b.At(6, 6) = kGreen;
    DeviceContext dc(b);
    SelectObject(dc, CreateSolidBrush(brush));
    FloodFill(dc, 5, 5, kBlack);
    EXPECT_EQ(CountColor(b, brush, Rect{3, 3, 12, 12}), 81);
    EXPECT_EQ(b.At(15, 15), kWhite);
  }
}

TEST(FloodFill, SurfaceModeFillsTheSeedColour) {
  PixelBuffer b = Framed();
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kRed));
  // In surface mode the fill spreads over pixels of the given colour from the seed: the frame's
  // four sides of 11 pixels share 4 corners, giving 40, and a white seed is refused.
  EXPECT_TRUE(ExtFloodFill(dc, 2, 2, kBlack, FLOODFILLSURFACE));
  EXPECT_EQ(CountColor(b, kRed), 40);
  EXPECT_FALSE(ExtFloodFill(dc, 6, 6, kBlack, FLOODFILLSURFACE));
}

TEST(Brushes, HatchLinesInBrushColourGapsByBackgroundMode) {
  // OPAQUE fills the gaps with the blue background colour and TRANSPARENT leaves the green buffer
  // showing; either way red and the gap colour together must cover all 256 pixels, while the
  // bounds on the red count only check that the hatch is neither missing nor solid.
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
      PixelBuffer b(16, 16, kGreen);
      DeviceContext dc(b);
      SetBkMode(dc, mode);
      SetBkColor(dc, kBlue);
      SelectObject(dc, GetStockObject(NULL_PEN));
      SelectObject(dc, CreateHatchBrush(style, kRed));
      Rectangle(dc, 0, 0, 17, 17);
      const int lines = CountColor(b, kRed);
      EXPECT_GT(lines, 16) << style;
      EXPECT_LT(lines, 128) << style;
      EXPECT_EQ(CountColor(b, kBlue), mode == OPAQUE ? 256 - lines : 0) << style;
      EXPECT_EQ(CountColor(b, kGreen), mode == OPAQUE ? 0 : 256 - lines) << style;
    }
  }
}

TEST(Brushes, HatchDirections) {
  struct Case {
    int style;
    Point a, b;  // two pixels that lie on one hatch line
  };
  const Case cases[] = {{HS_HORIZONTAL, {1, 7}, {6, 7}},
                        {HS_VERTICAL, {4, 1}, {4, 6}},
                        {HS_FDIAGONAL, {1, 1}, {5, 5}},
                        {HS_BDIAGONAL, {6, 1}, {2, 5}}};
  for (const Case& c : cases) {
    PixelBuffer b(8, 8);
    DeviceContext dc(b);
    FillRect(dc, Rect{0, 0, 8, 8}, CreateHatchBrush(c.style, kRed));
    EXPECT_EQ(b.At(c.a.x, c.a.y), kRed) << c.style << "\n" << Picture(b, kRed);
    EXPECT_EQ(b.At(c.b.x, c.b.y), kRed) << c.style;
  }
}

TEST(Brushes, PatternSetBitsTakeBackgroundClearBitsTextColourAlignedToOrigin) {
  // Each 8-pixel row takes two bytes, so sixteen bytes hold eight rows and 0x80 sets only the
  // first pixel of the first row.
  const std::uint8_t bits[16] = {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Bitmap bm = CreateBitmap(8, 8, 1, 1, bits);
  PixelBuffer b(24, 24);
  DeviceContext dc(b);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, CreatePatternBrush(bm));
  // The pattern repeats every 8 pixels from the device origin, so the only set pixels inside x and
  // y 3..21 are (8, 8), (8, 16), (16, 8) and (16, 16), the 4 blue ones.
  Rectangle(dc, 3, 3, 22, 22);  // starts off the 8-pixel grid
  EXPECT_EQ(CountColor(b, kBlue), 4) << Picture(b, kBlue);
  EXPECT_EQ(b.At(8, 8), kBlue);
  EXPECT_EQ(b.At(16, 16), kBlue);
  EXPECT_EQ(b.At(9, 8), kRed);
}

TEST(Brushes, MonochromePatternBrushesFromFillPatterns) {
  // Vertical stripes two pixels wide (CC in every row), as the program's pattern 3.
  std::uint8_t bits[16];
  // 0xCC sets pixels 0, 1, 4 and 5 of a row, which take the white background colour, and leaves 2,
  // 3, 6 and 7 clear for the black text colour; the odd bytes are row padding.
  for (int i = 0; i < 16; ++i) bits[i] = i % 2 == 0 ? 0xCC : 0;
  Bitmap bm = CreateBitmap(8, 8, 1, 1, bits);
  Brush brush = CreatePatternBrush(bm);
  // Deleting the bitmap right after making the brush checks that the brush still paints its
  // pattern afterwards.
  DeleteObject(bm);
  PixelBuffer b(8, 1);
  DeviceContext dc(b);
  SetTextColor(dc, kBlack);
  SetBkColor(dc, kWhite);
  FillRect(dc, Rect{0, 0, 8, 1}, brush);
  EXPECT_EQ(Picture(b, kBlack), "..##..##\n");
}

}  // namespace
}  // namespace gdi
