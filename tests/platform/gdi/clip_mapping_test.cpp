/*
 * Checks that clipping and coordinate mapping hold for the drawing calls on a DeviceContext over a
 * PixelBuffer. The clip tests paint with a black brush and compare PaintedBounds against the clip,
 * while the mapping tests read dc.ToDevice or sample pixels after a Pie. Each test builds its own
 * buffer and context, so map mode, origins and clip never carry from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/block_face.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

using testing::CountColor;
using testing::PaintedBounds;

TEST(Clip, NoPrimitiveEscapesTheClipRectangle) {
  const Rect clip{10, 12, 30, 28};
  // Each entry pairs a name for the failure message with a draw that, unclipped, would paint well
  // outside the rectangle x 10..30 by y 12..28 of the 40 x 40 buffer.
  const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>> draws = {
      {"line",
       [](DeviceContext& dc) {
         MoveTo(dc, 0, 0);
         LineTo(dc, 40, 40);
       }},
      {"wide line",
       [](DeviceContext& dc) {
         SelectObject(dc, CreatePen(PS_SOLID, 7, kBlack));
         MoveTo(dc, 0, 20);
         LineTo(dc, 40, 20);
       }},
      {"rectangle", [](DeviceContext& dc) { Rectangle(dc, 0, 0, 40, 40); }},
      {"ellipse", [](DeviceContext& dc) { Ellipse(dc, 0, 0, 40, 40); }},
      {"pie", [](DeviceContext& dc) { Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); }},
      {"polygon",
       [](DeviceContext& dc) {
         const Point p[] = {{0, 0}, {40, 5}, {20, 40}};
         Polygon(dc, p);
       }},
      {"flood fill", [](DeviceContext& dc) { FloodFill(dc, 20, 20, RGB(1, 1, 1)); }},
      {"patblt", [](DeviceContext& dc) { PatBlt(dc, 0, 0, 40, 40, DSTINVERT); }},
      {"pixel", [](DeviceContext& dc) { SetPixel(dc, 5, 5, kBlack); }},
      {"text",
       [](DeviceContext& dc) {
         SelectObject(dc, testing::BlockFont());
         TextOut(dc, 0, 10, "abcdefghij");
       }},
  };
  for (const auto& [name, draw] : draws) {
    PixelBuffer b(40, 40);
    DeviceContext dc(b);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Region region = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    SelectClipRgn(dc, region);
    DeleteObject(region);  // the context holds its own copy
    draw(dc);
    const Rect painted = PaintedBounds(b);
    // A painted area lies inside the clip exactly when intersecting it with the clip leaves it
    // unchanged.
    EXPECT_EQ(painted.Intersected(clip), painted) << name;
    // The pixel at (5, 5) is outside the clip, so that draw is expected to paint nothing; every
    // other draw must leave some ink inside.
    if (std::string(name) != "pixel") {
      EXPECT_FALSE(painted.IsEmpty()) << name;
    }
    // Painting (0, 0), outside the old clip, after selecting an empty Region shows the empty
    // region removes the clip rather than clipping everything away.
    SelectClipRgn(dc, Region{});
    SetPixel(dc, 0, 0, RGB(9, 9, 9));
    EXPECT_EQ(b.At(0, 0), RGB(9, 9, 9)) << "an empty region lifts the clip";
  }
}

TEST(Clip, SystemClipHoldsWhateverRegionTheProgramSelects) {
  PixelBuffer b(20, 20);
  DeviceContext dc(b);
  // The program's region (x 5..20) and the system clip (x 0..10) both apply, so the first fill
  // lands only in their overlap, x 5..10; once the program clip is dropped, the system clip alone
  // still bounds the fill to x 0..10.
  dc.SetSystemClip(Rect{0, 0, 10, 20});
  SelectClipRgn(dc, CreateRectRgn(5, 0, 20, 20));
  FillRect(dc, Rect{0, 0, 20, 20}, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(PaintedBounds(b), (Rect{5, 0, 10, 20}));
  SelectClipRgn(dc, Region{});
  FillRect(dc, Rect{0, 0, 20, 20}, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(PaintedBounds(b), (Rect{0, 0, 10, 20}));
}

TEST(Mapping, IsotropicUsesTheSmallerScaleAndNegativeExtentTurnsYUp) {
  // The pie graph's system on a 600 x 400 area: 1000 units span half the smaller side.
  PixelBuffer b(600, 400);
  DeviceContext dc(b);
  // Viewport 300 x -200 against window 1000 gives scales 0.3 and 0.2; isotropic mode uses 0.2 on
  // both axes, keeping each sign, so (1000, 0) moves 200 right to x 560, (0, 1000) moves 200 up to
  // y 0, and (-500, -500) lands at (260, 300).
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExt(dc, 1000, 1000);
  SetViewportExt(dc, 300, -200);
  SetViewportOrg(dc, 360, 200);
  EXPECT_EQ(dc.ToDevice({0, 0}), (Point{360, 200}));
  EXPECT_EQ(dc.ToDevice({1000, 0}), (Point{560, 200}));
  EXPECT_EQ(dc.ToDevice({0, 1000}), (Point{360, 0}));
  EXPECT_EQ(dc.ToDevice({-500, -500}), (Point{260, 300}));
  // Back in MM_TEXT the extents no longer apply; the origin does.
  SetMapMode(dc, MM_TEXT);
  // The viewport origin (360, 200) still shifts points, so (10, 10) goes to (370, 210); with the
  // viewport origin reset and the window origin at (5, 5), (10, 10) maps to (5, 5).
  EXPECT_EQ(dc.ToDevice({10, 10}), (Point{370, 210}));
  SetViewportOrg(dc, 0, 0);
  SetWindowOrg(dc, 5, 5);
  EXPECT_EQ(dc.ToDevice({10, 10}), (Point{5, 5}));
}

TEST(Mapping, PieWithYUpRunsCounterClockwiseOnScreen) {
  PixelBuffer b(200, 200);
  DeviceContext dc(b);
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExt(dc, 1000, 1000);
  // At scale 0.1 with y flipped about (100, 100), the box of +-800 becomes device 20..180 on both
  // axes, the start point (800, 0) becomes (180, 100) and the end point (0, 800) becomes (100,
  // 20).
  SetViewportExt(dc, 100, -100);
  SetViewportOrg(dc, 100, 100);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  // From three o'clock to twelve o'clock in logical units: the upper-right quarter on screen.
  Pie(dc, -800, 800, 800, -800, 800, 0, 0, 800);
  // (140, 60) lies in the upper-right quarter and must be painted; the upper-left and lower-right
  // samples stay white, and the bounds run from the centre column 100 to 180 and from 20 down
  // through the centre row 100.
  EXPECT_EQ(b.At(140, 60), kBlack);
  EXPECT_EQ(b.At(60, 60), kWhite);
  EXPECT_EQ(b.At(140, 140), kWhite);
  EXPECT_EQ(PaintedBounds(b), (Rect{100, 20, 180, 101}));
}

}  // namespace
}  // namespace gdi
