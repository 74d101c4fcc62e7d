#include "document/drawing_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"

namespace {

using gdi::kBlack;
using gdi::kWhite;

constexpr gdi::ColorRef kPen = gdi::RGB(255, 0, 0);
constexpr gdi::ColorRef kFill = gdi::RGB(0, 0, 255);

// A white canvas with a one-pixel red pen and a blue brush selected.
struct Canvas {
  gdi::PixelBuffer pixels{60, 60, kWhite};
  gdi::DeviceContext dc{pixels};
  Canvas() {
    gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 0, kPen));
    gdi::SelectObject(dc, gdi::CreateSolidBrush(kFill));
  }
  [[nodiscard]] gdi::ColorRef At(int x, int y) const { return pixels.Get(x, y); }
  [[nodiscard]] int Count(gdi::ColorRef c) const {
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) n += pixels.Get(x, y) == c;
    return n;
  }
};

TEST(DrawingHelpers, LineLeavesItsEndPoint) {
  Canvas canvas;
  DrawLine(canvas.dc, 2, 3, 9, 3);
  for (int x = 2; x < 9; ++x) EXPECT_EQ(canvas.At(x, 3), kPen) << x;
  EXPECT_EQ(canvas.At(9, 3), kWhite);
  EXPECT_EQ(canvas.Count(kPen), 7);
}

TEST(DrawingHelpers, CircleIsAnUnfilledRing) {
  Canvas canvas;
  DrawCircle(canvas.dc, 30, 30, 10);
  EXPECT_EQ(canvas.At(30, 20), kPen);  // where the arc starts and ends
  EXPECT_EQ(canvas.At(30, 30), kWhite);
  EXPECT_EQ(canvas.Count(kFill), 0);
  // All round: something on each side of the centre.
  EXPECT_GT(canvas.Count(kPen), 40);
  int left = 0;
  int right = 0;
  for (int y = 18; y <= 42; ++y) {
    for (int x = 18; x < 30; ++x) left += canvas.At(x, y) == kPen;
    for (int x = 31; x <= 42; ++x) right += canvas.At(x, y) == kPen;
  }
  EXPECT_GT(left, 15);
  EXPECT_GT(right, 15);

  Canvas dot;
  DrawCircle(dot.dc, 30, 30, 0);
  EXPECT_LE(dot.Count(kPen), 1);
}

TEST(DrawingHelpers, FrameClosesAllFourCorners) {
  Canvas canvas;
  DrawFrame(canvas.dc, 5, 6, 25, 16);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 6}, {25, 6}, {25, 16}, {5, 16}}) {
    EXPECT_EQ(canvas.At(x, y), kPen) << x << "," << y;
  }
  EXPECT_EQ(canvas.At(15, 6), kPen);
  EXPECT_EQ(canvas.At(5, 11), kPen);
  EXPECT_EQ(canvas.At(15, 11), kWhite);  // an outline only
  EXPECT_EQ(canvas.Count(kPen), 2 * 20 + 2 * 10);
}

TEST(DrawingHelpers, BoxHasFrontTopAndSideFacesWithAlternateFill) {
  Canvas canvas;
  gdi::SetPolyFillMode(canvas.dc, gdi::WINDING);
  DrawBox3D(canvas.dc, 10, 30, 30, 50, 6);
  EXPECT_EQ(canvas.dc.GetState().polyFillMode, gdi::ALTERNATE);
  EXPECT_EQ(canvas.At(20, 40), kFill);   // front face
  EXPECT_EQ(canvas.At(20, 27), kFill);   // top face, above the front
  EXPECT_EQ(canvas.At(33, 40), kFill);   // side face, right of the front
  EXPECT_EQ(canvas.At(10, 30), kPen);    // front outline
  EXPECT_EQ(canvas.At(36, 24), kPen);    // the far top-right corner
  EXPECT_EQ(canvas.At(12, 25), kWhite);  // outside the slanted top face
  EXPECT_EQ(canvas.At(35, 52), kWhite);  // below the slanted side face
}

}  // namespace
