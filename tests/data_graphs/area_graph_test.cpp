#include "data_graphs/area_graph.h"

#include <string>

#include "tests/data_graphs/chart_fixture.h"

namespace {

// On 640 x 480 the engine's frame runs from (77, 57) to (563, 423); 423 is the base line.

class AreaGraphTest : public ChartTest {
 protected:
  AreaGraphTest() { doc_->showSymbols = 0; }
  void Draw() { DrawKind(display::kDrawArea); }
};

TEST_F(AreaGraphTest, OneCurveIsFilledDownToTheBaseLine) {
  SetPoints({{0, 0, 'a'}, {10, 10, 'a'}, {20, 5, 'a'}});  // (77, 423) (320, 57) (563, 240)
  Draw();
  for (auto [x, y] : {std::pair{320, 300}, {200, 300}, {500, 400}, {550, 260}})
    EXPECT_EQ(At(x, y), Fill(1)) << x << "," << y;
  for (auto [x, y] : {std::pair{200, 100}, {500, 100}, {600, 300}, {40, 300}})
    EXPECT_EQ(At(x, y), Paper()) << x << "," << y;
  EXPECT_EQ(doc_->activeColorSlots, 1);
}

TEST_F(AreaGraphTest, StackedCurvesGiveBandsThatStopAtTheOutlines) {
  SetPoints({{0, 4, 'a'}, {10, 6, 'a'}, {20, 5, 'a'}, {0, 8, 'b'}, {10, 10, 'b'}, {20, 9, 'b'}});
  Draw();
  // At x = 441 the lower curve is near y 331 and the upper near 87.
  EXPECT_EQ(At(441, 380), Fill(1));
  EXPECT_EQ(At(441, 200), Fill(2));
  EXPECT_EQ(At(441, 70), Paper());
  EXPECT_EQ(At(441, 331), Border());  // the lower outline stays
  EXPECT_EQ(doc_->activeColorSlots, 2);
}

TEST_F(AreaGraphTest, PatternFillsOfEarlierAreasDoNotWallInLaterOnes) {
  // The single-colour patterns paint in the axis colour, the colour every fill stops at.
  doc_->fillStyle = kFillMonoPattern;
  MakeFillBrushes(*doc_, brushes_);
  // The upper curve first: the lower area lies inside the first area's fill.
  SetPoints({{0, 8, 'a'}, {10, 10, 'a'}, {20, 9, 'a'}, {0, 4, 'b'}, {10, 6, 'b'}, {20, 5, 'b'}});
  Draw();
  // An 8 x 8 window in each band shows that band's pattern, aligned to the buffer's origin: set
  // bits in the background colour, clear bits in the text (axis) colour.
  struct Case {
    int area, top;
  };
  for (const Case c : {Case{2, 360}, Case{1, 150}})
    for (int y = c.top; y < c.top + 8; ++y)
      for (int x = 400; x < 408; ++x) {
        const unsigned bits = doc_->fillPatternBits[c.area - 1][2 * (y & 7)];
        const bool set = ((bits << (x & 7)) & 0x80u) != 0;
        ASSERT_EQ(At(x, y), set ? Paper() : Border()) << c.area << ": " << x << "," << y;
      }
}

TEST_F(AreaGraphTest, AreasAfterTheTenthTakeTheBrushesAgain) {
  std::vector<ChartPoint> points;
  for (int k = 1; k <= 11; ++k) {
    points.push_back({0, double(k), std::int16_t('a' + k)});
    points.push_back({10, double(k), std::int16_t('a' + k)});
  }
  SetPoints(points);
  Draw();
  // Curve k lies at y = 57 + (11 - k) x 36.6; the band under curve k is area k's.
  EXPECT_EQ(At(320, 75), Fill(1));    // area 11
  EXPECT_EQ(At(320, 111), Fill(10));  // area 10
  EXPECT_EQ(At(320, 400), Fill(2));   // area 2
  EXPECT_EQ(doc_->activeColorSlots, 11);
}

TEST_F(AreaGraphTest, EqualRangesAreReportedAndNothingIsDrawn) {
  const std::string yMessage = "Illegal range of data:  ymin = ymax";
  const std::string xMessage = "Illegal range of data:  xmin = xmax";
  struct Case {
    std::vector<ChartPoint> points;
    std::string message;
  };
  for (const Case& c : {Case{{{0, 3, 'a'}, {5, 3, 'a'}}, yMessage},
                        Case{{{2, 1, 'a'}, {2, 4, 'a'}}, xMessage}, Case{{}, yMessage}}) {
    win::UseHeadlessBackend();
    pixels_.Fill(Paper());
    SetPoints(c.points);
    Draw();
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.message}) << c.points.size();
    EXPECT_TRUE(AllPaper()) << c.points.size();
  }
}

TEST_F(AreaGraphTest, SymbolsOnlyWhenSwitchedOn) {
  for (std::int16_t symbols : {1, 0}) {
    pixels_.Fill(Paper());
    doc_->showSymbols = symbols;
    SetPoints({{0, 0, 'x'}, {10, 10, 'x'}, {20, 5, 'x'}});
    Draw();
    // Point 2 at (320, 57): its symbol's top-left corner at (320 - 3, 57 - 7).
    EXPECT_EQ(TextStandsAt(317, 50, gdi::TA_LEFT, "x", Border()), symbols == 1);
  }
}

}  // namespace
