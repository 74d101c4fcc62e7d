/*
 * Checks text output through a DeviceContext with BlockFont and with the stock system font:
 * alignment, opaque and transparent backgrounds, current-position updates, opaque rectangles with
 * clipping, underlines, extents and metrics. Results are read as painted bounds and colour counts.
 * From the numbers below, BlockFont cells are 4 pixels wide and 8 high with ascent 6, and "ab" has
 * 30 ink pixels.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/block_face.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::BlockFont;
using testing::CountColor;
using testing::PaintedBounds;

constexpr ColorRef kRed = RGB(255, 0, 0);
constexpr ColorRef kBlue = RGB(0, 0, 255);

TEST(Text, AlignmentPlacesTheReferencePoint) {
  struct Case {
    unsigned align;
    Rect ink;
  };
  // "ab" is 8 wide: TA_RIGHT puts its cell at 12 to 20, TA_CENTER at 16 to 24, TA_BASELINE puts
  // the cell top at 20 - 6 = 14, and TA_BOTTOM puts it at 12. Ink starts one row below the cell
  // top.
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {20, 21, 27, 26}},
      {TA_RIGHT | TA_TOP, {12, 21, 19, 26}},
      {TA_CENTER | TA_BASELINE, {16, 15, 23, 20}},
      {TA_LEFT | TA_BOTTOM, {20, 13, 27, 18}},
  };
  for (const Case& c : cases) {
    PixelBuffer b(40, 40);
    DeviceContext dc(b);
    SelectObject(dc, BlockFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kRed);
    SetTextAlign(dc, c.align);
    TextOut(dc, 20, 20, "ab");
    EXPECT_EQ(PaintedBounds(b), c.ink) << c.align;
    // The 30 ink pixels are the same whatever the alignment.
    EXPECT_EQ(CountColor(b, kRed), 30);
  }
}

TEST(Text, OpaqueModeFillsTheCellInTheBackgroundColour) {
  PixelBuffer b(40, 40);
  DeviceContext dc(b);
  SelectObject(dc, BlockFont());
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  // OPAQUE is the default mode, so the whole 12 by 8 cell of "a b" is filled.
  TextOut(dc, 20, 20, "a b");
  EXPECT_EQ(PaintedBounds(b), (Rect{20, 20, 32, 28}));
  EXPECT_EQ(CountColor(b, kRed), 30);
  EXPECT_EQ(CountColor(b, kBlue), 12 * 8 - 30);
}

TEST(Text, UpdateCpDrawsAtAndAdvancesTheCurrentPosition) {
  PixelBuffer b(60, 30);
  DeviceContext dc(b);
  SelectObject(dc, BlockFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_UPDATECP);
  MoveTo(dc, 10, 5);
  // With TA_UPDATECP the x and y arguments are ignored; drawing starts at the current position,
  // which moves by each string's width: 10 + 8 + 4 = 22.
  TextOut(dc, 0, 0, "ab");
  TextOut(dc, 0, 0, "c");
  EXPECT_EQ(dc.GetState().currentPosition, (Point{22, 5}));
  EXPECT_EQ(PaintedBounds(b), (Rect{10, 6, 21, 11}));
}

TEST(Text, ExtTextOutOpaqueRectAndClipping) {
  PixelBuffer b(40, 20);
  DeviceContext dc(b);
  SelectObject(dc, BlockFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  const Rect r{0, 0, 22, 12};
  // The opaque rectangle is filled in blue even in TRANSPARENT mode; clipping at x 22 keeps all 15
  // ink pixels of "a" and 10 of "b", from its first two columns.
  ExtTextOut(dc, 16, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "ab");
  EXPECT_EQ(PaintedBounds(b), (Rect{0, 0, 22, 12}));
  EXPECT_EQ(CountColor(b, kRed), 15 + 2 * 5);
  EXPECT_EQ(CountColor(b, kBlue), 22 * 12 - 25);
}

TEST(Text, UnderlineDrawnWhenTheFaceDoesNotDrawIt) {
  PixelBuffer b(40, 20);
  DeviceContext dc(b);
  SelectObject(dc, BlockFont(true));
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 0, 0, "a b");
  // Row 7 is below the baseline at ascent 6, and the rule spans the full 12-pixel width of "a b",
  // including the space.
  EXPECT_EQ(CountColor(b, kBlack, Rect{0, 7, 40, 8}), 12) << "one rule under the baseline";
}

TEST(Text, ExtentAndMetricsComeFromTheSelectedFont) {
  PixelBuffer b(10, 10);
  DeviceContext dc(b);
  Font font = BlockFont();
  SelectObject(dc, font);
  EXPECT_EQ(GetTextExtent(dc, "abc"), (Size{12, 8}));
  TextMetrics tm;
  ASSERT_TRUE(GetTextMetrics(dc, tm));
  EXPECT_EQ(tm.tmAscent, 6);
}

TEST(Text, StockSystemFontDrawsInsideItsExtent) {
  PixelBuffer b(200, 40);
  DeviceContext dc(b);
  TextMetrics tm;
  // A fresh context has the stock system font selected, with an average character width of 7.
  ASSERT_TRUE(GetTextMetrics(dc, tm));
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 10, 10, "Graph 123");
  const Size extent = GetTextExtent(dc, "Graph 123");
  const Rect ink = PaintedBounds(b);
  EXPECT_FALSE(ink.IsEmpty());
  // The ink must stay inside the extent box placed at 10,10, with one extra column allowed on the
  // right.
  EXPECT_EQ(ink.Intersected(Rect{10, 10, 10 + extent.width + 1, 10 + extent.height}), ink);
}

}  // namespace
}  // namespace gdi
