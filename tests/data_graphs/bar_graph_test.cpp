#include "data_graphs/bar_graph.h"

#include <cmath>
#include <initializer_list>

#include "tests/data_graphs/chart_fixture.h"

namespace {

// On 640 x 480 with the system font (average width 7): m = 32, t = 106, base line at 374,
// r = 608.
constexpr int kBase = 374;

class BarGraphTest : public ChartTest {
 protected:
  void SetValues(std::int16_t groups, std::initializer_list<double> values) {
    doc_->barGroupCount = groups;
    int k = 1;
    for (double v : values) doc_->chartValues[k++] = v;
    doc_->samplesPerGroup = static_cast<std::int16_t>((k - 1) / groups);
  }
  void Draw() { DrawKind(display::kDrawBar); }
  [[nodiscard]] bool AnyPixel(gdi::ColorRef color) const {
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (At(x, y) == color) return true;
    return false;
  }
};

TEST_F(BarGraphTest, EqualValuesReachMidHeightWithOneLabel) {
  doc_->style3D = 0;
  SetValues(1, {4, 4, 4});
  Draw();
  // Label "4" is one character wide: axis at 2 x 7 + 32 = 46, unit 62, blocks of 124 from 47.
  for (int x : {47 + 62, 233 + 62, 419 + 62}) {
    EXPECT_EQ(At(x, 239), Paper()) << x;
    EXPECT_EQ(At(x, 240), Border()) << x;
    EXPECT_EQ(At(x, 300), Fill(1)) << x;
  }
  EXPECT_EQ(At(232, 300), Paper());  // the gap of one unit between the blocks
  EXPECT_TRUE(TextStandsAt(46 - 7, 240, gdi::TA_RIGHT, "4", Border()));
  EXPECT_FALSE(TextStandsAt(46 - 7, kBase - 7, gdi::TA_RIGHT, "4", Border()));
  EXPECT_EQ(doc_->yMin, 4);
  EXPECT_EQ(doc_->yMax, 4);
}

TEST_F(BarGraphTest, BarTopsFollowTheValuesWithAFivePixelMinimum) {
  doc_->style3D = 0;
  doc_->yMin = -50;
  doc_->yMax = 500;
  SetValues(1, {0, 1.5, 3, 50, 100});
  Draw();
  EXPECT_EQ(doc_->yMin, 0);  // the data range is stored back under auto scaling
  EXPECT_EQ(doc_->yMax, 100);
  // Labels up to "100": axis at 4 x 7 + 32 = 60; unit 37, block 74, samples 111 apart from 61.
  struct Case {
    int sample, top;
  };
  for (const Case c : {Case{1, 369}, Case{2, 369}, Case{3, 366}, Case{4, 240}, Case{5, 106}}) {
    const int x = 61 + (c.sample - 1) * 111 + 37;
    EXPECT_EQ(At(x, c.top - 1), Paper()) << c.sample;
    EXPECT_EQ(At(x, c.top), Border()) << c.sample;
    EXPECT_EQ(At(x, c.top + 2), Fill(1)) << c.sample;
  }
  // Six labels from the base line up, (480 - 2 x 106) / 5 = 53 apart, tops a character higher.
  const char* labels[] = {"0", "20", "40", "60", "80", "100"};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(TextStandsAt(60 - 7, kBase - i * 53 - 7, gdi::TA_RIGHT, labels[i], Border()))
        << labels[i];
}

TEST_F(BarGraphTest, ThreeGroupsSplitTheBlockWithTheRoundedFactors) {
  doc_->style3D = 0;
  SetValues(3, {3, 2, 1});
  Draw();
  // Unit 183, block 366: the bars split at 366 x 0.333 = 121 and 366 x 0.667 = 244 (an exact
  // third would split at 122).
  const int y = 300;
  EXPECT_EQ(At(180, y), Fill(1));
  EXPECT_EQ(At(181, y), Border());
  EXPECT_EQ(At(182, y), Border());
  EXPECT_EQ(At(183, y), Fill(2));
  EXPECT_EQ(At(303, y), Fill(2));
  EXPECT_EQ(At(304, y), Border());
  EXPECT_EQ(At(305, y), Paper());    // the third bar is 5 pixels high here
  EXPECT_EQ(At(360, 371), Fill(3));  // ... from 369 to the base line
  EXPECT_EQ(doc_->activeColorSlots, 3);
}

TEST_F(BarGraphTest, ThreeDimensionalBoxesRiseUpAndRight) {
  for (std::int16_t style : {0, 1}) {
    pixels_.Fill(Paper());
    doc_->style3D = style;
    SetValues(1, {5});
    Draw();
    // Axis 46, unit 187, front face (47, 240)-(421, 374), depth 93.
    EXPECT_EQ(At(300, 300), Fill(1)) << style;
    EXPECT_EQ(At(300, 200), style == 1 ? Fill(1) : Paper());  // top face
    EXPECT_EQ(At(450, 300), style == 1 ? Fill(1) : Paper());  // side face
    EXPECT_EQ(At(300, 146), Paper());
  }
}

TEST_F(BarGraphTest, LegendOnlyForTwoOrThreeGroupsWithAFirstTitle) {
  struct Case {
    std::int16_t groups;
    const char* firstTitle;
    bool shown;
    int boxX;  // middle of the first legend box
  };
  for (const Case c : {Case{1, "North", false, 213 + 26}, Case{2, "", false, 213 + 26},
                       Case{2, "North", true, 213 + 26}, Case{3, "North", true, 32 + 26}}) {
    pixels_.Fill(Paper());
    doc_->style3D = 0;
    SetValues(c.groups, {1, 2, 3, 4, 5, 6});
    StoreText(doc_->legendTitles[1], c.firstTitle);
    StoreText(doc_->legendTitles[2], "South");
    Draw();
    // Boxes 53 x 24 at y 432; the first at W / 3 for two groups, at m for three, W / 3 apart.
    EXPECT_EQ(At(c.boxX, 444), c.shown ? Fill(1) : Paper()) << c.groups << c.firstTitle;
    EXPECT_EQ(At(c.boxX + 213, 444), c.shown ? Fill(2) : Paper()) << c.groups << c.firstTitle;
    if (c.shown) {
      EXPECT_TRUE(
          TextStandsAt(c.boxX - 26 + 53 + 8, 432 + 6 - 3, gdi::TA_LEFT, c.firstTitle, Border()));
    }
  }
}

TEST_F(BarGraphTest, TitlesAreCutWhereTheyAreDrawnOnly) {
  doc_->style3D = 0;
  SetValues(2, {1, 2});
  StoreText(doc_->itemTitles[1], "Precipitation1");
  StoreText(doc_->legendTitles[1], "ABCDEFGHIJKLMNOP");
  Draw();
  EXPECT_EQ(TextOf(doc_->itemTitles[1]), "Precipitation1");
  EXPECT_EQ(TextOf(doc_->legendTitles[1]), "ABCDEFGHIJKLMNOP");
  // Item titles start at a + 2 plus half / 2 for two groups: labels "1".."2" need 3 characters
  // ("1.2"), a = 60, unit 183, block 366, half 183.
  EXPECT_TRUE(TextStandsAt(60 + 2 + 91, kBase + 3, gdi::TA_LEFT, "Precipitat", Border()));
}

TEST_F(BarGraphTest, LabelsOfALargeValueWithATinyRangeEnd) {
  // A fifth of the range is less than half a unit in the last place of the values: adding it
  // leaves the value where it is, so the label walk up the range must end by count.
  const double lo = 1e20;
  const double hi = std::nextafter(lo, 2e20);
  SetValues(1, {lo, hi});
  Draw();
  EXPECT_EQ(doc_->yMax, hi);
  EXPECT_TRUE(AnyPixel(Fill(1)));
}

TEST_F(BarGraphTest, NoSamplesOrNoRoomDrawsNoBars) {
  struct Case {
    int width;
    std::int16_t samples;
  };
  for (const Case c : {Case{640, 0}, Case{60, 30}, Case{10, 30}}) {
    pixels_.Resize(c.width, 480, Paper());
    doc_->barGroupCount = 1;
    doc_->samplesPerGroup = c.samples;
    for (int k = 1; k <= 30; ++k) doc_->chartValues[k] = k;
    doc_->yMin = -7;
    Draw();
    EXPECT_FALSE(AnyPixel(Fill(1))) << c.width;
    EXPECT_TRUE(AnyPixel(Border())) << c.width;  // the axes are there
  }
  EXPECT_EQ(doc_->yMin, 1);  // stored from the 30 values of the last case
}

}  // namespace
