/*
 * Checks line drawing through MoveTo and LineTo on a DeviceContext that wraps a PixelBuffer.
 * Buffers start white and the default pen draws black. Results are read with CountColor and At,
 * and Picture attaches the drawing to failure messages.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::CountColor;
using testing::Picture;

TEST(Lines, EndPointIsNotPaintedAndEachStepPaintsOnePixel) {
  struct Case {
    Point from, to;
  };
  // The cases cover horizontal lines in both directions, vertical, diagonal, shallow and steep
  // lines, and a zero-length line that must paint nothing.
  const Case cases[] = {{{2, 2}, {17, 2}},  {{17, 5}, {2, 5}},   {{3, 1}, {3, 18}},
                        {{2, 2}, {17, 17}}, {{17, 3}, {5, 18}},  {{1, 10}, {18, 4}},
                        {{4, 4}, {5, 15}},  {{10, 10}, {10, 10}}};
  for (const Case& c : cases) {
    PixelBuffer b(20, 20);
    DeviceContext dc(b);
    MoveTo(dc, c.from.x, c.from.y);
    LineTo(dc, c.to.x, c.to.y);
    // Each step moves one pixel along the longer axis, so (2,2) to (17,17) paints 15 pixels: the
    // start is painted and the end is not.
    const int steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
    SCOPED_TRACE(Picture(b, kBlack));
    EXPECT_EQ(CountColor(b, kBlack), steps);
    EXPECT_EQ(b.At(c.to.x, c.to.y), kWhite);
    if (steps > 0) {
      EXPECT_EQ(b.At(c.from.x, c.from.y), kBlack);
    }
    // LineTo leaves the current position at its end point, so a following LineTo carries on from
    // there.
    EXPECT_EQ(dc.GetState().currentPosition, c.to);
  }
}

TEST(Lines, ClosedFrameHasEveryCorner) {
  PixelBuffer b(12, 12);
  DeviceContext dc(b);
  MoveTo(dc, 1, 1);
  LineTo(dc, 10, 1);
  LineTo(dc, 10, 10);
  LineTo(dc, 1, 10);
  LineTo(dc, 1, 1);
  // Each of the four 9-step sides paints its start but not its end, and each end is the next
  // side's start, so 4 * 9 = 36 and every corner is covered.
  EXPECT_EQ(CountColor(b, kBlack), 36);
  for (const Point p : {Point{1, 1}, Point{10, 1}, Point{10, 10}, Point{1, 10}})
    EXPECT_EQ(b.At(p.x, p.y), kBlack);
}

TEST(Lines, WidePenCoversItsWidthAcrossTheLine) {
  PixelBuffer b(30, 30);
  DeviceContext dc(b);
  SelectObject(dc, CreatePen(PS_SOLID, 5, kBlack));
  MoveTo(dc, 5, 15);
  LineTo(dc, 25, 15);
  // A width-5 pen centred on row 15 covers rows 13 to 17 and nothing more.
  for (int y = 13; y <= 17; ++y) EXPECT_EQ(b.At(15, y), kBlack) << y;
  EXPECT_EQ(b.At(15, 12), kWhite);
  EXPECT_EQ(b.At(15, 18), kWhite);
}

TEST(Lines, DottedPenGapsFollowBackgroundMode) {
  for (const int mode : {TRANSPARENT, OPAQUE}) {
    // A green background keeps dot gaps left untouched apart from gaps filled in blue.
    PixelBuffer b(40, 3, RGB(0, 255, 0));
    DeviceContext dc(b);
    SetBkMode(dc, mode);
    SetBkColor(dc, RGB(0, 0, 255));
    SelectObject(dc, CreatePen(PS_DOT, 0, kBlack));
    MoveTo(dc, 0, 1);
    LineTo(dc, 30, 1);
    const int ink = CountColor(b, kBlack);
    EXPECT_GT(ink, 5);
    EXPECT_LT(ink, 25);
    // In OPAQUE mode every gap of the 30-step line gets the background colour, so ink plus blue
    // makes 30; TRANSPARENT leaves the gaps green.
    EXPECT_EQ(CountColor(b, RGB(0, 0, 255)), mode == OPAQUE ? 30 - ink : 0);
  }
}

TEST(Lines, SetPixelAndGetPixelStayInsideTarget) {
  PixelBuffer b(5, 5);
  DeviceContext dc(b);
  EXPECT_EQ(SetPixel(dc, 2, 3, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 2, 3), RGB(1, 2, 3));
  // Column 5 is one past the last column of a 5-wide buffer; out-of-range calls return CLR_INVALID
  // and paint nothing.
  EXPECT_EQ(SetPixel(dc, 5, 0, kBlack), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, -1, 0, kBlack), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 0, 5), CLR_INVALID);
  EXPECT_EQ(CountColor(b, kBlack), 0);
}

TEST(Lines, FarOffTargetLinesPaintOnlyWhatIsInside) {
  PixelBuffer b(10, 10);
  DeviceContext dc(b);
  // Far-off endpoints still paint exactly the 10 pixels of row 5; the second line lies entirely
  // above the target, so the count stays at 10.
  MoveTo(dc, -30000, 5);
  LineTo(dc, 30000, 5);
  EXPECT_EQ(CountColor(b, kBlack), 10);
  MoveTo(dc, -32768, -32768);
  LineTo(dc, 32767, -32768);
  EXPECT_EQ(CountColor(b, kBlack), 10);
}

}  // namespace
}  // namespace gdi
