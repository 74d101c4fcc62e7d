/*
 * Tests the X-Y graph on a 640 x 480 pixel buffer. The fixture puts points into doc_ and options
 * into settings_, then draws the graph and its axis titles as the paint does. Tests then read
 * pixels, the truncated screen positions in result_.points, and label text found by TextStandsAt.
 * Free tests cover DivisionLabel, ClampToPixelRange and ClipSegment on their own.
 */
#include "data_graphs/xy_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data_graphs/xy_labels.h"
#include "data_graphs/xy_segment.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/graph_document.h"
#include "document/palette.h"
#include "tests/support/text_stands_at.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// With the system font's average width of 7: margins 77 and 57, plot 486 x 366.
constexpr int kLeft = 77;
constexpr int kTop = 57;
const gdi::ColorRef kPaper = PaletteColor(15);
const gdi::ColorRef kAxis = PaletteColor(0);

struct Point {
  double x, y;
  std::int16_t symbol;
};

class XYGraphTest : public testing::Test {
 protected:
  XYGraphTest() : pixels_(kWidth, kHeight, kPaper), dc_(pixels_) {
    // Slots 1 to 10 take palette entries 14 down to 5. None of these is the paper (15) or the axis
    // (0), so a curve pixel can never be mistaken for either.
    for (int k = 1; k <= 10; ++k) doc_.colorSlots[k] = static_cast<PaletteIndex>(15 - k);
    // settings_ carries its own colorSlots, set from doc_ here. Slot() reads doc_'s slots, so the
    // two must match.
    settings_.colorSlots = doc_.colorSlots;
  }

  // Points go to index 1 onward and index 0 is left alone. The count goes into settings_, not
  // doc_.
  void SetPoints(const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      doc_.xValues[i + 1] = points[i].x;
      doc_.yValues[i + 1] = points[i].y;
      doc_.pointSymbols[i + 1] = points[i].symbol;
    }
    settings_.pointCount = static_cast<std::int16_t>(points.size());
  }

  // The drawing and its axis titles, as the paint draws them.
  void Draw() {
    result_ = DrawXYGraph(dc_, gdi::Rect{0, 0, kWidth, kHeight}, settings_);
    DrawAxisTitles(dc_, result_.axisTitles);
  }

  [[nodiscard]] gdi::ColorRef At(int x, int y) const { return pixels_.At(x, y); }
  [[nodiscard]] gdi::ColorRef Slot(int k) const { return PaletteColor(doc_.colorSlots[k]); }

  [[nodiscard]] bool TextStandsAt(int x, int y, unsigned align, std::string_view text,
                                  gdi::ColorRef color) const {
    return testing_support::TextStandsAt(pixels_, kPaper, x, y, align, text, color);
  }

  GraphDocument doc_;
  // Members are built in declaration order. pixels_ must come before dc_, which is built on it,
  // and doc_ before settings_, which refers to it.
  gdi::PixelBuffer pixels_;
  gdi::DeviceContext dc_;
  // By default: automatic scaling, lines joined, symbols, grid and titles off. Tests change fields
  // before calling Draw.
  XYGraphInput settings_{.data = doc_,
                         .pointCount = 0,
                         .axisColor = 0,
                         .firstCurveColor = 14,
                         .connectLines = 1,
                         .showSymbols = 0,
                         .showGrid = 0,
                         .horizontalTitle = "",
                         .verticalTitle = "",
                         .autoScale = 1,
                         .range = {},
                         .colorSlots = {}};
  XYGraphResult result_;
};

// A value near zero reads "0" whatever the second argument: -9.9e-7 with 5 still gives "0", while
// 0.0001 keeps its digits.
TEST(AxisLabels, ThreeSignificantDigitsAndZeroNearZero) {
  struct Case {
    double value, shown;
    const char* text;
  };
  for (const Case& c :
       {Case{0.5, 0.5, "0.5"}, Case{2, 2, "2"}, Case{1234, 1234, "1.23e+03"},
        Case{-0.123456, -0.123456, "-0.123"}, Case{1e-7, 1e-7, "0"}, Case{-9.9e-7, 5, "0"},
        Case{9.999999, 10, "10"}, Case{0.0001, 0.0001, "0.0001"}})
    EXPECT_EQ(DivisionLabel(c.value, c.shown), c.text) << c.value;
}

TEST_F(XYGraphTest, LayoutOnAKnownClientSize) {
  SetPoints({{0, 0, 42}, {10, 10, 42}});
  XYGraph graph(dc_, gdi::Rect{0, 0, kWidth, kHeight}, settings_);
  graph.ComputeRange();
  graph.DrawAxes();
  // The margins are worked out from the character width, so the other checks only hold for a width
  // of 7.
  ASSERT_EQ(graph.CharWidth(), 7);
  EXPECT_EQ(graph.LeftMargin(), kLeft);
  EXPECT_EQ(graph.TopMargin(), kTop);
  // Frame corners and ticks (4 below the frame, 3 left of it).
  for (auto [x, y] : {std::pair{77, 57},
                      {563, 57},
                      {563, 423},
                      {77, 423},
                      {174, 425},
                      {466, 425},
                      {75, 350},
                      {76, 130}})
    EXPECT_EQ(At(x, y), kAxis) << x << "," << y;
  // A tick starts at 423 and reaches 425, so 426 must be paper.
  EXPECT_EQ(At(174, 426), kPaper);  // ticks are three pixels long
  EXPECT_EQ(At(74, 350), kPaper);

  // Y labels: right edge at 70, every 73 (366 / 5 = 73.2) from 57 - 6; the sixth is written
  // three pixels (7 / 2) higher than the spacing would put it.
  const unsigned right = gdi::TA_RIGHT | gdi::TA_TOP;
  EXPECT_TRUE(TextStandsAt(70, 51, right, "10", kAxis));
  // 51 + 73 = 124, and the third-from-bottom label sits at 51 + 4 x 73 = 343.
  EXPECT_TRUE(TextStandsAt(70, 124, right, "8", kAxis));
  EXPECT_TRUE(TextStandsAt(70, 343, right, "2", kAxis));
  EXPECT_TRUE(TextStandsAt(70, 413, right, "0", kAxis));
  // X labels: left edge from 70, every 97 (486 / 5 = 97.2), top at 428.
  const unsigned left = gdi::TA_LEFT | gdi::TA_TOP;
  EXPECT_TRUE(TextStandsAt(70, 428, left, "0", kAxis));
  // 70 + 97 = 167 for the second label and 70 + 5 x 97 = 555 for the last.
  EXPECT_TRUE(TextStandsAt(167, 428, left, "2", kAxis));
  EXPECT_TRUE(TextStandsAt(555, 428, left, "10", kAxis));
}

TEST_F(XYGraphTest, LastLabelsAreTheRangeEndsAndTinyValuesShowZero) {
  // x from -0.21 in steps of 0.21: the second division computes 2.8e-17, which reads 0.
  SetPoints({{-0.21, -0.9, 42}, {0.84, 0.6, 42}});
  Draw();
  const unsigned left = gdi::TA_LEFT | gdi::TA_TOP;
  EXPECT_TRUE(TextStandsAt(70, 428, left, "-0.21", kAxis));
  EXPECT_TRUE(TextStandsAt(167, 428, left, "0", kAxis));
  // The outer labels are the data's own ends: x from -0.21 to 0.84 and y from -0.9 to 0.6.
  EXPECT_TRUE(TextStandsAt(555, 428, left, "0.84", kAxis));
  const unsigned right = gdi::TA_RIGHT | gdi::TA_TOP;
  EXPECT_TRUE(TextStandsAt(70, 51, right, "0.6", kAxis));
  EXPECT_TRUE(TextStandsAt(70, 413, right, "-0.9", kAxis));
}

TEST_F(XYGraphTest, ScreenPointsAreTruncatedNotRounded) {
  SetPoints({{0, 0, 42}, {1, 1, 42}, {5, 5, 42}, {10, 10, 42}});
  Draw();
  // ax = 48.6, ay = -36.6: x = 1 -> 125.6, y = 1 -> 386.4.
  const std::int16_t expectX[] = {77, 125, 320, 563};
  const std::int16_t expectY[] = {423, 386, 240, 57};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(result_.points.x[i], expectX[i - 1]) << i;
    EXPECT_EQ(result_.points.y[i], expectY[i - 1]) << i;
  }
  // (320, 240) is the screen position of (5, 5), on the line from (77, 423) to (563, 57).
  EXPECT_EQ(At(320, 240), Slot(1));
}

TEST_F(XYGraphTest, FlatDataIsOneLabelAndALineAtMidHeight) {
  SetPoints({{1, 3, 42}, {2, 3, 42}, {4, 3, 42}});
  Draw();
  // With every y equal the x range still fills the plot, 77 to 563, while y goes to mid-height.
  EXPECT_EQ(result_.points.x[1], kLeft);
  EXPECT_EQ(result_.points.x[3], kWidth - kLeft);
  EXPECT_EQ(result_.points.y[2], kHeight / 2);
  EXPECT_TRUE(TextStandsAt(70, 240, gdi::TA_RIGHT | gdi::TA_TOP, "3", kAxis));
  // 78 is one pixel inside the left side of the frame.
  for (int x : {78, 300, 563}) EXPECT_EQ(At(x, 240), Slot(1)) << x;
}

TEST_F(XYGraphTest, ElevenCurvesCycleThePensAfterTen) {
  std::vector<Point> points;
  for (int c = 0; c < 11; ++c) {
    // Each curve is two points sharing the symbol code 65 + c, and activeColorSlots counts 11 of
    // them.
    points.push_back({0, static_cast<double>(c), static_cast<std::int16_t>(65 + c)});
    points.push_back({10, static_cast<double>(c), static_cast<std::int16_t>(65 + c)});
  }
  SetPoints(points);
  Draw();
  EXPECT_EQ(result_.activeColorSlots, 11);
  // Curve c is a horizontal line at y = 423 - 36.6 c; its colour is slot (c mod 10) + 1.
  for (int c = 0; c < 11; ++c) {
    // The cast truncates the same way the drawing does. For c = 1: 423 - 36.6 = 386.4, which
    // becomes 386.
    const int y = static_cast<int>(423 - 36.6 * c);
    EXPECT_EQ(At(300, y), Slot((c % 10) + 1)) << "curve " << c;
  }
}

TEST_F(XYGraphTest, ManualScalingCutsLinesAtTheFrame) {
  settings_.autoScale = 0;
  settings_.range = PlotRange{0, 10, 0, 10};
  // The first pair runs off the top of the frame. The second pair has another symbol, so it is a
  // second curve, and it runs past both sides.
  SetPoints({{5, 5, 42}, {5, 20, 42}, {-10, 5, 111}, {15, 5, 111}});
  const int objectsBefore = gdi::LiveObjectCount();
  Draw();
  // An unchanged live object count shows every pen and brush made while drawing was deleted again.
  EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore);
  EXPECT_EQ(At(320, 100), Slot(1));
  EXPECT_EQ(At(320, 30), kPaper);  // above the frame
  EXPECT_EQ(At(400, 240), Slot(2));
  EXPECT_EQ(At(20, 240), kPaper);   // left of the frame
  EXPECT_EQ(At(600, 240), kPaper);  // right of it
}

TEST_F(XYGraphTest, FarPointsKeepTheirTrueDirection) {
  settings_.autoScale = 0;
  settings_.range = PlotRange{0, 10, 0, 10};
  // Toward (1e7, 1e9) the line climbs almost straight up: about 2.4 px to the right over the
  // 183 px from mid-height to the top. Holding the far end at the 16-bit limit would tilt it
  // to about 45 degrees.
  SetPoints({{5, 5, 42}, {1e7, 1e9, 42}});
  Draw();
  // 1e9 falls far outside the 16-bit pixel range and is clamped to its lower end.
  EXPECT_EQ(result_.points.y[2], -32768);
  int inRow = -1;
  // The loop keeps the rightmost curve pixel in row 100, which the line meets on its way up.
  for (int x = kLeft; x < kWidth - kLeft; ++x)
    if (At(x, 100) == Slot(1)) inRow = x;
  EXPECT_GE(inRow, 320);
  EXPECT_LE(inRow, 323);
}

TEST_F(XYGraphTest, ZeroXSpanStandsOnTheMiddle) {
  SetPoints({{2, 0, 42}, {2, 10, 42}});
  Draw();
  // A zero x span puts every point at the middle, 77 + 486 / 2 = 320.
  EXPECT_EQ(result_.points.x[1], 320);
  EXPECT_EQ(result_.points.x[2], 320);
  EXPECT_EQ(At(320, 200), Slot(1));
}

TEST_F(XYGraphTest, InfiniteValuesDrawTheFrameAndNoStrayLines) {
  settings_.autoScale = 0;
  settings_.range = PlotRange{0, 10, 0, 10};
  SetPoints({{1, 1, 42}, {2, INFINITY, 42}, {3, NAN, 42}, {4, 1, 42}});
  Draw();
  EXPECT_EQ(At(77, 57), kAxis);
  // Only the frame, labels and nothing of the curve colour: no line joins a non-finite point.
  int curvePixels = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) curvePixels += At(x, y) == Slot(1);
  EXPECT_EQ(curvePixels, 0);
}

TEST_F(XYGraphTest, AWindowTooLowForTheDivisionsStillFinishes) {
  // 116 high leaves a plot 2 pixels high: the label step rounds to 0 pixels.
  SetPoints({{0, 0, 42}, {1, 1, 42}});
  // 116 - 57 - 57 leaves 2 pixels of plot.
  result_ = DrawXYGraph(dc_, gdi::Rect{0, 0, kWidth, 116}, settings_);
  EXPECT_EQ(At(kLeft, kTop), kAxis);
  // The frame is drawn at both the top and the bottom edge of the 2-pixel plot.
  EXPECT_EQ(At(kLeft, kTop + 2), kAxis);
}

TEST_F(XYGraphTest, NegativeSymbolsAreWrittenAndNeverJoined) {
  // As the F-2D plot draws: lines on, symbols off.
  SetPoints({{0, 0, 42}, {10, 10, -42}});
  Draw();
  EXPECT_EQ(At(320, 240), kPaper);  // no line between the two
  // The symbol is written 3 left of and 7 above the point at (563, 57).
  EXPECT_TRUE(TextStandsAt(563 - 3, 57 - 7, gdi::TA_LEFT | gdi::TA_TOP, "*", Slot(1)));
}

// Symbol 30 is a control code. The test draws it alone in the OEM fixed font on a second buffer,
// then requires each pixel inked there to be curve colour in the graph.
TEST_F(XYGraphTest, SymbolsUseTheOemFontForControlCodes) {
  settings_.showSymbols = 1;
  settings_.connectLines = 0;
  SetPoints({{0, 0, 30}, {10, 10, 30}});
  Draw();
  gdi::PixelBuffer alone(kWidth, kHeight, kPaper);
  gdi::DeviceContext dc(alone);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  gdi::SetTextColor(dc, Slot(1));
  gdi::SelectObject(dc, gdi::GetStockObject(gdi::OEM_FIXED_FONT));
  gdi::TextOut(dc, 77 - 3, 423 - 7, "\x1e");
  int inked = 0;
  for (int y = 400; y < 440; ++y)
    for (int x = 60; x < 100; ++x)
      if (alone.At(x, y) != kPaper) {
        ++inked;
        EXPECT_EQ(At(x, y), Slot(1));
      }
  EXPECT_GT(inked, 0);
}

TEST_F(XYGraphTest, GridDotsAndNoPointsDrawsOnlyTheAxes) {
  settings_.showGrid = 1;
  SetPoints({{0, 0, 42}});
  // The count is reset after SetPoints, so a stored point exists but none is drawn.
  settings_.pointCount = 0;
  Draw();
  // Column 1, row 1: 77 + round(24.3), 423 - round(18.3).
  EXPECT_EQ(At(101, 405), kAxis);
  EXPECT_EQ(At(102, 405), kPaper);
  EXPECT_EQ(At(101, 57), kAxis);  // the top row is dotted (and the frame)
}

TEST_F(XYGraphTest, TitlesStandWhereTheirLengthsPutThem) {
  settings_.horizontalTitle = "Time";
  settings_.verticalTitle = "Volts";
  SetPoints({{0, 0, 42}, {1, 1, 42}});
  const int objectsBefore = gdi::LiveObjectCount();
  Draw();
  // Drawing the titles must delete every font it creates.
  EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore);
  const unsigned left = gdi::TA_LEFT | gdi::TA_TOP;
  // 640 - 38 - 4 x 7, 480 - 28; 77 - (8 x 7) / 2, 28.
  EXPECT_TRUE(TextStandsAt(574, 452, left, "Time", kAxis));
  EXPECT_TRUE(TextStandsAt(49, 28, left, "Volts", kAxis));
}

TEST(PixelRange, ClampAndClip) {
  // Conversion cuts toward zero, so 125.9 gives 125 and -125.9 gives -125.
  EXPECT_EQ(ClampToPixelRange(125.9), 125);
  EXPECT_EQ(ClampToPixelRange(-125.9), -125);
  EXPECT_EQ(ClampToPixelRange(1e12), 32767);
  EXPECT_EQ(ClampToPixelRange(-1e12), -32768);
  // NaN lands on the lower limit, -32768.
  EXPECT_EQ(ClampToPixelRange(NAN), -32768);
  // The guard runs from -100 to 200 on each axis. A segment leaving it upward is cut at y = -100
  // with its start kept.
  const gdi::Rect guard{-100, -100, 200, 200};
  const auto cut = ClipSegment({50, 50}, {50, -1e9}, guard);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->fromX, 50);
  EXPECT_EQ(cut->fromY, 50);
  EXPECT_EQ(cut->toY, -100);
  // A segment entirely below the guard, or with an infinite end, gives no segment at all.
  EXPECT_FALSE(ClipSegment({-1e9, 500}, {1e9, 500}, guard).has_value());
  EXPECT_FALSE(ClipSegment({0, 0}, {INFINITY, 0}, guard).has_value());
}

}  // namespace
