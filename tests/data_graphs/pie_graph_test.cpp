#include "data_graphs/pie_graph.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "tests/data_graphs/chart_fixture.h"

namespace {

// On 640 x 480 the isotropic mapping gives 0.24 pixels a unit round (384, 240); the default
// radius of 800 units is 192 pixels.
constexpr int kCentreX = 384;
constexpr int kCentreY = 240;

class PieGraphTest : public ChartTest {
 protected:
  void SetSlices(std::initializer_list<double> values) {
    int k = 1;
    for (double v : values) doc_->chartValues[k++] = v;
    doc_->sliceCount = static_cast<std::int16_t>(k - 1);
  }
  void Draw() { DrawKind(display::kDrawPie); }
  // The pixel `radius` pixels out from the centre at `degrees` counter-clockwise from 3 o'clock.
  [[nodiscard]] gdi::ColorRef AtAngle(double degrees, double radius) const {
    const double a = degrees * std::numbers::pi / 180;
    return At(kCentreX + static_cast<int>(std::lround(std::cos(a) * radius)),
              kCentreY - static_cast<int>(std::lround(std::sin(a) * radius)));
  }
};

TEST_F(PieGraphTest, ASingleSliceFillsTheWholeCircle) {
  SetSlices({42});
  Draw();
  for (double degrees : {10.0, 90.0, 170.0, 200.0, 300.0, 350.0})
    for (double radius : {20.0, 100.0, 185.0})
      EXPECT_EQ(AtAngle(degrees, radius), Fill(1)) << degrees << " " << radius;
  EXPECT_EQ(AtAngle(90, 200), Paper());
  EXPECT_EQ(doc_->activeColorSlots, 1);
}

TEST_F(PieGraphTest, SlicesRunCounterClockwiseFromThreeOClockInTheirColours) {
  for (std::int16_t phase : {1, 2}) {  // flood fills on the screen, Pie on a direct print
    pixels_.Fill(Paper());
    doc_->printPhase = phase;
    SetSlices({1, 1, 1, 1});
    Draw();
    EXPECT_EQ(AtAngle(45, 60), Fill(1)) << phase;
    EXPECT_EQ(AtAngle(135, 60), Fill(2)) << phase;
    EXPECT_EQ(AtAngle(225, 60), Fill(3)) << phase;
    EXPECT_EQ(AtAngle(315, 60), Fill(4)) << phase;
    // A direct print draws the pie 0.6 times as large (115 pixels) and without the rim.
    EXPECT_EQ(AtAngle(45, 150), phase == 1 ? Fill(1) : Paper()) << phase;
  }
}

TEST_F(PieGraphTest, AnEmptySliceCoversNothing) {
  for (std::int16_t phase : {1, 2}) {
    pixels_.Fill(Paper());
    doc_->printPhase = phase;
    SetSlices({1, 0, 1});
    Draw();
    EXPECT_EQ(AtAngle(90, 60), Fill(1)) << phase;
    EXPECT_EQ(AtAngle(270, 60), Fill(3)) << phase;
  }
}

TEST_F(PieGraphTest, NoPositiveTotalLeavesTheCircleEmpty) {
  doc_->style3D = 0;
  for (const auto values : {std::initializer_list<double>{0, 0, 0}, std::initializer_list<double>{},
                            std::initializer_list<double>{-5, 2}}) {
    pixels_.Fill(Paper());
    SetSlices(values);
    Draw();
    for (double degrees : {45.0, 135.0, 225.0, 315.0})
      EXPECT_EQ(AtAngle(degrees, 100), Paper()) << values.size() << " " << degrees;
    bool circle = false;  // its leftmost pixels near x = 384 - 192
    for (int x = 188; x <= 196; ++x) circle = circle || At(x, kCentreY) == Border();
    EXPECT_TRUE(circle) << values.size();
  }
}

TEST_F(PieGraphTest, LegendShowsTheStoredValuesInBrackets) {
  for (std::int16_t percentages : {1, 0}) {
    pixels_.Fill(Paper());
    doc_->showPercentages = percentages;
    SetSlices({20, 60});
    StoreText(doc_->itemTitles[1], "Rent");
    StoreText(doc_->itemTitles[2], "Transportation costs");
    Draw();
    // Boxes 48 x 32, 48 apart, the column centred: rows at device y 200 and 248, left at 32.
    EXPECT_EQ(At(56, 216), Fill(1));
    EXPECT_EQ(At(56, 264), Fill(2));
    EXPECT_EQ(At(32, 216), Border());
    const bool on = percentages == 1;
    EXPECT_TRUE(TextStandsAt(93, 211, gdi::TA_LEFT, on ? "Rent [20]" : "Rent", Border()));
    EXPECT_TRUE(TextStandsAt(93, 259, gdi::TA_LEFT, on ? "Transportation  [60]" : "Transportation ",
                             Border()));
  }
  EXPECT_EQ(TextOf(doc_->itemTitles[2]), "Transportation c");  // as stored: only the legend cuts
}

TEST_F(PieGraphTest, TheContextIsBackInDeviceUnits) {
  SetSlices({1, 2, 3});
  Draw();
  EXPECT_EQ(gdi::GetMapMode(dc_), gdi::MM_TEXT);
  EXPECT_EQ(dc_.GetState().viewportOrg, (gdi::Point{0, 0}));
  EXPECT_EQ(doc_->activeColorSlots, 3);
}

}  // namespace
