/*
 * Draws log graphs on a 640 x 480 headless screen through ChartTest. It checks the axis labels,
 * the pixel positions of points and grid lines, and the error boxes for values a log axis cannot
 * show. As the cases bear out, logStyle 1 makes the y axis logarithmic, 2 the x axis and 3 both.
 */
#include "data_graphs/log_graph.h"

#include <array>
#include <string>

#include "tests/data_graphs/chart_fixture.h"

namespace {

// On 640 x 480 with the system font: margins 77 and (33 x 7) / 4 = 57, frame (77, 57) to
// (563, 423); a decade is 486 / 5 = 97.2 pixels across and 366 / 5 = 73.2 pixels up.

class LogGraphTest : public ChartTest {
 protected:
  void Draw() { DrawKind(display::kDrawLog); }
};

TEST_F(LogGraphTest, FiveDecadesFromThePowerOfTenBelowTheSmallestValue) {
  const std::array<std::string, 6> expected = {"0.01", "0.1", "1", "10", "100", "1e+03"};
  // Five decades start at the power of ten below the smallest value, 0.02, so the labels run from
  // 0.01 to 1000. A linear axis from 1 to 2 splits into five equal steps.
  EXPECT_EQ(MakeLogAxis(0.02, 5, true).Labels(), expected);
  EXPECT_EQ(MakeLogAxis(1, 2, false).Labels(),
            (std::array<std::string, 6>{"1", "1.2", "1.4", "1.6", "1.8", "2"}));

  doc_->logStyle = 1;
  SetPoints({{1, 0.02, '*'}, {2, 0.1, '*'}, {3, 1, '*'}, {4, 5, '*'}});
  Draw();
  // Labels bottom to top, 73 pixels apart, the last at the top margin.
  EXPECT_TRUE(TextStandsAt(70, 423 - 7, gdi::TA_RIGHT, "0.01", Border()));
  EXPECT_TRUE(TextStandsAt(70, 350 - 7, gdi::TA_RIGHT, "0.1", Border()));
  EXPECT_TRUE(TextStandsAt(70, 57 - 7, gdi::TA_RIGHT, "1e+03", Border()));
  // Value 0.1 is one decade above 0.01, so it stands at 423 - round(73.2) = 350; value 1 is two
  // decades up, at 423 - 146.
  EXPECT_EQ(doc_->lastDrawing.points.y[2], 423 - 73);
  EXPECT_EQ(doc_->lastDrawing.points.y[3], 423 - 146);
  EXPECT_EQ(doc_->lastDrawing.points.x[1], 77);  // the linear x axis spans the data
  EXPECT_EQ(doc_->lastDrawing.points.x[4], 563);
}

TEST_F(LogGraphTest, GridLinesStandAtTheFactorsOfEachDecade) {
  doc_->logStyle = 2;
  doc_->connectLines = 0;
  SetPoints({{1, 1, ' '}, {1000, 2, ' '}});
  Draw();
  // Factor 2 of the first decade: 77 + round(log10(2) x 97.2) = 106; 9 at 77 + 93.
  for (int x : {77, 106, 170, 77 + 97 + 29}) EXPECT_EQ(At(x, 300), Border()) << x;
  for (int x : {105, 107, 150}) EXPECT_EQ(At(x, 300), Paper()) << x;
}

TEST_F(LogGraphTest, ANonPositiveMinimumOnALogAxisIsReported) {
  const std::string xMessage = "Illegal x-coord. (x[i] <= 0.0) in data";
  const std::string yMessage = "Illegal y-coord. (y[i] <= 0.0) in data";
  struct Case {
    std::int16_t style;
    double x, y;
    std::string message;  // empty: drawn
  };
  // Style 1 checks only y, style 2 only x, and style 3 checks x first; a negative x on a linear
  // axis is drawn.
  for (const Case& c : {Case{1, 1, 0, yMessage}, Case{2, 0, 1, xMessage}, Case{2, 1, 0, ""},
                        Case{3, 0, 0, xMessage}, Case{3, 1, -1, yMessage}, Case{1, -5, 1, ""}}) {
    // Each case starts on a fresh headless backend and a blank page.
    win::UseHeadlessBackend();
    pixels_.Fill(Paper());
    doc_->logStyle = c.style;
    SetPoints({{c.x, c.y, '*'}, {10, 10, '*'}});
    Draw();
    if (c.message.empty()) {
      EXPECT_TRUE(Boxes().empty()) << c.style << " " << c.x << " " << c.y;
      EXPECT_FALSE(AllPaper());
    } else {
      EXPECT_EQ(Boxes(), std::vector<std::string>{c.message}) << c.style << " " << c.x;
      // A reported value stops the drawing and leaves the page blank.
      EXPECT_TRUE(AllPaper());
    }
  }
}

TEST_F(LogGraphTest, AConstantLinearAxisPutsThePointsInItsMiddle) {
  doc_->logStyle = 1;
  SetPoints({{3, 1, '*'}, {3, 100, '*'}});
  Draw();
  // A constant x puts both points in the middle of the frame, at (77 + 563) / 2 = 320.
  EXPECT_EQ(doc_->lastDrawing.points.x[1], 320);
  EXPECT_EQ(doc_->lastDrawing.points.x[2], 320);
  EXPECT_EQ(doc_->lastDrawing.points.y[2], 423 - 146);

  doc_->logStyle = 2;
  SetPoints({{1, 4, '*'}, {100, 4, '*'}});
  Draw();
  // A constant y sits at (57 + 423) / 2 = 240, and x = 100 is two decades right, at 77 + round(2 x
  // 97.2) = 271.
  EXPECT_EQ(doc_->lastDrawing.points.y[1], 240);
  EXPECT_EQ(doc_->lastDrawing.points.x[2], 77 + 194);
}

}  // namespace
