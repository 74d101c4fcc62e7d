/*
 * Runs the polar drawing kind through the shared ChartTest fixture, which has the grid turned off
 * before every test. Each test fills points with SetPoints, draws with kDrawPolar, then checks
 * three things: the screen positions left in lastDrawing, the values written back to xValues and
 * yValues, and the pixels and text on the canvas.
 */
#include "data_graphs/polar_graph.h"

#include <numbers>

#include "tests/data_graphs/chart_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class PolarGraphTest : public ChartTest {
 protected:
  PolarGraphTest() { doc_->showGrid = 0; }
  void Draw() { DrawKind(display::kDrawPolar); }
};

TEST_F(PolarGraphTest, RectangularPointsAroundTheCentreAndBackAgain) {
  // Format 2 takes each pair as x, y. The checks on xValues and yValues show both pairs come back
  // unchanged after drawing.
  doc_->polarInputFormat = 2;
  SetPoints({{0, 5, '*'}, {-3, 0, '*'}});
  Draw();
  // rmax = 5 lies 0.8 x 640 / 3 pixels from the centre (320, 240).
  EXPECT_EQ(doc_->lastDrawing.points.x[1], 320);  // straight above the centre
  // 0.8 x 640 / 3 is 170.67, so the top of the circle lands at 240 - 170.67 = 69.33, stored as 69.
  EXPECT_EQ(doc_->lastDrawing.points.y[1], 240 - 171);
  // Radius 3 is 3/5 of 170.67, which is 102.4 pixels, stored as 102.
  EXPECT_EQ(doc_->lastDrawing.points.x[2], 320 - 102);  // straight left of it
  EXPECT_EQ(doc_->lastDrawing.points.y[2], 240);
  // The symbol's text starts at the point's x and a character height (7) above its y, in the first
  // curve colour.
  EXPECT_TRUE(TextStandsAt(320, 69 - 7, gdi::TA_LEFT, "*", Fill(1)));
  EXPECT_NEAR(doc_->xValues[1], 0, 1e-12);
  EXPECT_NEAR(doc_->yValues[1], 5, 1e-12);
  EXPECT_NEAR(doc_->xValues[2], -3, 1e-12);
  EXPECT_NEAR(doc_->yValues[2], 0, 1e-12);
}

// The largest radius is 5, so the labels read 0, 1.25, 2.5 and 5 above the centre and their
// negatives below it, all at x = 8.
TEST_F(PolarGraphTest, RadiusLabelsStepByAQuarterOfTheLargestRadius) {
  SetPoints({{5, 0, '*'}, {2, 1, '*'}});
  Draw();
  struct Case {
    int step;
    const char* up;
    const char* down;
  };
  // 43 pixels (0.8 x 640 / 12) a step, tops a character above each position.
  for (const Case c : {Case{0, "0", nullptr}, Case{1, "1.25", "-1.25"}, Case{2, "2.5", "-2.5"},
                       Case{4, "5", "-5"}}) {
    EXPECT_TRUE(TextStandsAt(8, 240 - 43 * c.step - 7, gdi::TA_LEFT, c.up, Border())) << c.up;
    // Step 0 is the centre itself and has only one label.
    if (c.down) {
      EXPECT_TRUE(TextStandsAt(8, 240 + 43 * c.step - 7, gdi::TA_LEFT, c.down, Border())) << c.down;
    }
  }
}

TEST_F(PolarGraphTest, NegativeSymbolsMakeEveryPointACurveOfItsOwn) {
  // Radius 1 at angles 0, pi/2 and pi lands on (491, 240), (320, 69) and (149, 240).
  SetPoints({{1, 0, -42}, {1, kPi / 2, -42}, {1, kPi, -42}});
  Draw();
  EXPECT_EQ(doc_->activeColorSlots, 3);
  // No line between the points at (491, 240) and (320, 69); symbols in the next colours.
  EXPECT_EQ(At(405, 154), Paper());
  EXPECT_TRUE(TextStandsAt(320, 69 - 7, gdi::TA_LEFT, "*", Fill(2)));
  EXPECT_TRUE(TextStandsAt(149, 240 - 7, gdi::TA_LEFT, "*", Fill(3)));

  // The canvas is wiped so the second drawing is judged alone. With positive symbols the three
  // points form one curve and its line crosses the midpoint in colour 1.
  pixels_.Fill(Paper());
  for (int i = 1; i <= 3; ++i) doc_->pointSymbols[i] = 42;
  Draw();
  EXPECT_EQ(doc_->activeColorSlots, 1);
  EXPECT_EQ(At(405, 154), Fill(1));
}

TEST_F(PolarGraphTest, NoPositiveRadiusPutsEveryPointAtTheCentre) {
  // Both radii are zero or negative. With a count of 0 the inner loop checks nothing, so that pass
  // only needs Draw to return.
  for (std::int16_t count : {0, 2}) {
    SetPoints({{0, 1, '*'}, {-2, 1, '*'}});
    doc_->pointCount = count;
    // The positions are preset to -1 so the check proves Draw wrote the centre and did not leave
    // old values.
    doc_->lastDrawing.points.x[1] = doc_->lastDrawing.points.x[2] = -1;
    Draw();
    for (int i = 1; i <= count; ++i) {
      EXPECT_EQ(doc_->lastDrawing.points.x[i], 320);
      EXPECT_EQ(doc_->lastDrawing.points.y[i], 240);
    }
  }
}

}  // namespace
