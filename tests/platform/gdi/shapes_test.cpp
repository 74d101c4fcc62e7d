#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::CountColor;
using testing::PaintedBounds;
using testing::Picture;

constexpr ColorRef kRed = RGB(255, 0, 0);
constexpr ColorRef kBlue = RGB(0, 0, 255);

TEST(Shapes, FillRectWithTheSelectedBrushPaintsAndKeepsTheSelection) {
  PixelBuffer b(10, 10);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  FillRect(dc, Rect{1, 1, 4, 4}, dc.GetState().brush);
  EXPECT_EQ(CountColor(b, kBlue), 9);
  // The brush is still selected: a second fill paints too.
  FillRect(dc, Rect{5, 5, 7, 7}, dc.GetState().brush);
  EXPECT_EQ(CountColor(b, kBlue), 13);
}

TEST(Shapes, RectangleOutlineInsideAndExclusiveEdges) {
  PixelBuffer b(20, 20);
  DeviceContext dc(b);
  SelectObject(dc, CreatePen(PS_SOLID, 0, kRed));
  SelectObject(dc, CreateSolidBrush(kBlue));
  Rectangle(dc, 2, 3, 12, 10);
  EXPECT_EQ(PaintedBounds(b), (Rect{2, 3, 12, 10}));
  EXPECT_EQ(CountColor(b, kRed), 2 * 10 + 2 * 7 - 4);
  EXPECT_EQ(CountColor(b, kBlue), 8 * 5);
  // Swapped corners draw the same rectangle.
  PixelBuffer swapped(20, 20);
  DeviceContext dc2(swapped);
  SelectObject(dc2, CreatePen(PS_SOLID, 0, kRed));
  SelectObject(dc2, CreateSolidBrush(kBlue));
  Rectangle(dc2, 12, 10, 2, 3);
  EXPECT_EQ(swapped, b);
  // A one-pixel rectangle is its outline: one pixel.
  PixelBuffer dot(5, 5);
  DeviceContext dc3(dot);
  Rectangle(dc3, 2, 2, 3, 3);
  EXPECT_EQ(PaintedBounds(dot), (Rect{2, 2, 3, 3}));
}

TEST(Shapes, RectangleWithoutPenStopsShortOfRightAndBottom) {
  PixelBuffer b(20, 20);
  DeviceContext dc(b);
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, CreateSolidBrush(kBlue));
  Rectangle(dc, 2, 3, 12, 10);
  EXPECT_EQ(PaintedBounds(b), (Rect{2, 3, 11, 9}));
}

TEST(Shapes, PolygonFillModes) {
  // A five-pointed star drawn in one stroke: its centre is inside twice.
  const Point star[] = {{20, 2}, {32, 37}, {2, 15}, {38, 15}, {8, 37}};
  for (const int mode : {ALTERNATE, WINDING}) {
    PixelBuffer b(40, 40);
    DeviceContext dc(b);
    SetPolyFillMode(dc, mode);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, CreateSolidBrush(kBlue));
    Polygon(dc, star);
    EXPECT_EQ(b.At(20, 22), mode == WINDING ? kBlue : kWhite) << Picture(b, kBlue);
    EXPECT_EQ(b.At(20, 8), kBlue) << "a point of the star is always inside";
  }
}

TEST(Shapes, PolygonSquareMatchesRectangleWithPenThroughVertices) {
  PixelBuffer b(20, 20);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  const Point square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
  Polygon(dc, square);
  EXPECT_EQ(PaintedBounds(b), (Rect{2, 2, 11, 11}));
  EXPECT_EQ(CountColor(b, kBlue), 7 * 7);
}

// Angle on the screen, counter-clockwise from three o'clock, in degrees 0..360.
double ScreenAngle(int x, int y, double cx, double cy) {
  double a = std::atan2(cy - y, x - cx) * 180.0 / 3.14159265358979;
  return a < 0 ? a + 360 : a;
}

TEST(Shapes, ArcRunsCounterClockwiseBetweenRadials) {
  struct Case {
    Point start, end;
    double from, to;  // painted angles lie in [from, to] (degrees, may wrap)
  };
  const Case cases[] = {
      {{40, 20}, {20, 0}, 0, 90},     // three o'clock to twelve
      {{20, 0}, {40, 20}, 90, 360},   // the other three quarters
      {{0, 20}, {40, 20}, 180, 360},  // lower half
  };
  for (const Case& c : cases) {
    PixelBuffer b(41, 41);
    DeviceContext dc(b);
    Arc(dc, 0, 0, 41, 41, c.start.x, c.start.y, c.end.x, c.end.y);
    int painted = 0;
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) {
        if (b.At(x, y) != kBlack) continue;
        ++painted;
        const double a = ScreenAngle(x, y, 20, 20);
        const double along = std::fmod(a - c.from + 360.0, 360.0);  // from the start radial
        EXPECT_TRUE(along <= c.to - c.from + 3 || along >= 357)
            << "pixel " << x << "," << y << " at " << a;
      }
    EXPECT_GT(painted, static_cast<int>((c.to - c.from) / 360.0 * 2 * 3.14159 * 20 * 0.7));
  }
}

TEST(Shapes, ArcWithEqualPointsIsAClosedEllipseInsideItsBox) {
  PixelBuffer b(50, 50);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  Arc(dc, 5, 10, 45, 30, 25, 10, 25, 10);
  EXPECT_EQ(PaintedBounds(b), (Rect{5, 10, 45, 30}));
  EXPECT_EQ(CountColor(b, kBlue), 0) << "an arc fills nothing";
  // Closed against a 4-connected fill: the inside fills, the outside stays white.
  SelectObject(dc, CreateSolidBrush(kRed));
  FloodFill(dc, 25, 20, kBlack);
  EXPECT_EQ(b.At(1, 1), kWhite);
  EXPECT_EQ(b.At(25, 20), kRed);
  EXPECT_EQ(b.At(25, 11), kRed);
}

TEST(Shapes, CircleOfRadiusZeroPaintsAtMostOnePixel) {
  PixelBuffer b(10, 10);
  DeviceContext dc(b);
  Arc(dc, 5, 5, 5, 5, 5, 5, 5, 5);
  EXPECT_LE(CountColor(b, kBlack), 1);
}

TEST(Shapes, PieFillsItsWedgeOnly) {
  PixelBuffer b(41, 41);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  // Upper-left quarter: from twelve o'clock counter-clockwise to nine o'clock.
  Pie(dc, 0, 0, 41, 41, 20, 0, 0, 20);
  EXPECT_EQ(b.At(12, 12), kBlue);
  EXPECT_EQ(b.At(28, 12), kWhite);
  EXPECT_EQ(b.At(12, 28), kWhite);
  EXPECT_EQ(b.At(28, 28), kWhite);
  // Both radials are drawn from the centre.
  EXPECT_EQ(b.At(20, 5), kBlack);
  EXPECT_EQ(b.At(5, 20), kBlack);
}

TEST(Shapes, HugePieFarPastTheTargetStaysInside) {
  PixelBuffer b(50, 50);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  // Counter-clockwise from six o'clock to three o'clock: the lower-right quarter, which holds
  // the whole target.
  Pie(dc, -32000, -32000, 32000, 32000, 0, 32000, 32000, 0);
  EXPECT_EQ(CountColor(b, kBlue), 50 * 50 - 50 - 49) << Picture(b, kBlue);
  b.Fill(kWhite);
  Pie(dc, -32000, -32000, 32000, 32000, 32000, 0, 0, 32000);  // the other three quarters
  EXPECT_EQ(CountColor(b, kBlue), 0);
}

TEST(Shapes, EllipseIsSymmetricAndFilled) {
  PixelBuffer b(31, 21);
  DeviceContext dc(b);
  SelectObject(dc, CreateSolidBrush(kBlue));
  Ellipse(dc, 0, 0, 31, 21);
  EXPECT_EQ(PaintedBounds(b), (Rect{0, 0, 31, 21}));
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 31; ++x) {
      EXPECT_EQ(b.At(x, y), b.At(30 - x, y));
      EXPECT_EQ(b.At(x, y), b.At(x, 20 - y));
    }
  EXPECT_EQ(b.At(15, 10), kBlue);
  EXPECT_EQ(b.At(0, 0), kWhite);
}

}  // namespace
}  // namespace gdi
