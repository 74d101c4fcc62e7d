/*
 * Checks the palette lookup, which maps indices 0 to 63 to gdi colour values and any other index
 * to black, and the two rounding helpers used for pixel positions: a clamping round-half-down and
 * a logarithmic scaling built on it.
 */
#include "document/palette.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "document/pixel_rounding.h"

namespace {

TEST(Palette, EntriesAndOutOfRangeIndices) {
  EXPECT_EQ(PaletteColor(0), gdi::RGB(0, 0, 0));
  EXPECT_EQ(PaletteColor(7), gdi::RGB(192, 192, 192));
  EXPECT_EQ(PaletteColor(15), gdi::RGB(255, 255, 255));
  EXPECT_EQ(PaletteColor(23), gdi::RGB(80, 80, 80));
  EXPECT_EQ(PaletteColor(37), gdi::RGB(192, 64, 192));
  EXPECT_EQ(PaletteColor(48), gdi::RGB(208, 208, 208));
  EXPECT_EQ(PaletteColor(63), PaletteColor(48));
  for (std::int16_t outside : {64, -1, 70, 32767, -32768}) {
    EXPECT_EQ(PaletteColor(outside), gdi::kBlack) << outside;
  }
  // Red in the lowest byte, top byte zero.
  EXPECT_EQ(PaletteColor(12), 0x000000FFu);
  EXPECT_EQ(PaletteColor(9), 0x00FF0000u);
}

// Exact halves go toward minus infinity, so 2.5 gives 2 and -2.5 gives -3; values past the int
// range, infinity included, clamp to INT_MAX or INT_MIN, and NaN gives 0.
TEST(PixelRounding, RoundHalfDown) {
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {{0.5, 0},
                        {0.500001, 1},
                        {-0.5, -1},
                        {2.5, 2},
                        {-2.5, -3},
                        {2.51, 3},
                        {-2.49, -2},
                        {7.0, 7},
                        {-7.0, -7},
                        {0.0, 0},
                        {1e300, INT_MAX},
                        {-1e300, INT_MIN},
                        {std::numeric_limits<double>::infinity(), INT_MAX},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfDown(c.x), c.expected) << c.x;
}

// The cases fit log10(value) times the scale, rounded half down: log10(0.01)*10 = -20, and
// log10(1000)*0.5 = 1.5 gives 1; zero and negative values give 0.
TEST(PixelRounding, LogPixel) {
  EXPECT_EQ(LogPixel(100.0, 50.0), 100);
  EXPECT_EQ(LogPixel(0.0, 50.0), 0);
  EXPECT_EQ(LogPixel(-5.0, 50.0), 0);
  EXPECT_EQ(LogPixel(0.01, 10.0), -20);
  EXPECT_EQ(LogPixel(1000.0, 0.5), 1);  // exactly one half goes down
}

}  // namespace
