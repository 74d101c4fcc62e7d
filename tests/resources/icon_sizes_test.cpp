// The program's icon at the sizes of the desktop's icon theme: crisp, whole-pixel forms.
#include <gtest/gtest.h>

#include "resources/icon.h"

namespace {

TEST(ThemeIcon, EveryPixelBecomesAWholeBlockOfItsColour) {
  const gdi::PixelBuffer icon = ProgramIconImage();
  for (const int size : {32, 64, 128, 256}) {
    const gdi::PixelBuffer big = ProgramIconAtSize(size);
    ASSERT_EQ(big.Width(), size);
    ASSERT_EQ(big.Height(), size);
    const int n = size / kIconSize;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(big.Get(x, y), icon.Get(x / n, y / n)) << size << " at " << x << "," << y;
  }
}

TEST(ThemeIcon, SmallAndOddSizesKeepTheFrameAndStandInAMargin) {
  const gdi::PixelBuffer icon = ProgramIconImage();
  const gdi::ColorRef frame = icon.Get(0, 0);
  // 16: half size; the one-pixel frame survives on all four sides.
  const gdi::PixelBuffer small = ProgramIconAtSize(16);
  ASSERT_EQ(small.Width(), 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(small.Get(i, 0), frame) << i;
    EXPECT_EQ(small.Get(i, 15), frame) << i;
    EXPECT_EQ(small.Get(0, i), frame) << i;
    EXPECT_EQ(small.Get(15, i), frame) << i;
  }
  // 48: the 32-pixel icon unscaled in the middle, a margin of 8 around it.
  const gdi::PixelBuffer mid = ProgramIconAtSize(48);
  ASSERT_EQ(mid.Width(), 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const bool inside = x >= 8 && x < 40 && y >= 8 && y < 40;
      ASSERT_EQ(mid.Get(x, y), inside ? icon.Get(x - 8, y - 8) : kIconMargin) << x << "," << y;
    }
}

}  // namespace
