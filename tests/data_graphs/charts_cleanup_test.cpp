// Every chart releases every object it makes and leaves the context's pen, brush, font and
// mapping as it found them, also when it stops on an error.

#include <functional>

#include "data_graphs/area_graph.h"
#include "data_graphs/bar_graph.h"
#include "data_graphs/log_graph.h"
#include "data_graphs/pie_graph.h"
#include "data_graphs/polar_graph.h"
#include "tests/data_graphs/chart_fixture.h"

namespace {

// Adds nothing to ChartTest: each case draws on its 640 x 480 buffer and context, with its solid
// brushes and the headless window system.
class ChartCleanupTest : public ChartTest {};

TEST_F(ChartCleanupTest, NoChartLeaksAnObject) {
  GraphDocument& d = *doc_;
  const gdi::Rect r = Bounds();
  // A main title, a legend title and one annotation give the last case's title and annotation
  // drawing something to create and release.
  StoreText(d.mainTitle, "Title");
  StoreText(d.legendTitles[1], "Legend");
  d.annotationCount = 1;
  StoreText(d.annotations[1].text, "note");
  struct Case {
    const char* name;
    std::function<void()> draw;
  };
  // Calls the pie renderer directly with print phase 1 or 2, so both phases go through the object
  // count and the state check.
  const auto pie = [&](std::int16_t printPhase) {
    const PieGraphInput input{.chartValues = d.chartValues,
                              .itemTitles = d.itemTitles,
                              .sliceCount = 4,
                              .borderColor = 0,
                              .pieRadius = 5.0,
                              .showPercentages = 1,
                              .style3D = 1,
                              .printPhase = printPhase};
    (void)DrawPieGraph(dc_, r, brushes_, input);
  };
  // Six points are drawn normally. A count of 7 also takes in the seventh point set up below,
  // whose negative x the logarithmic axis refuses, so the error exit is checked too.
  const auto log = [&](std::int16_t count) {
    const LogGraphInput input{.data = d,
                              .logStyle = 3,
                              .pointCount = count,
                              .axisColor = 0,
                              .firstCurveColor = 9,
                              .markPoints = 1,
                              .connectLines = 1,
                              .colorSlots = d.colorSlots};
    (void)DrawLogGraph(dc_, r, input);
  };
  // With a count of 1 the area chart has a single point and so equal ranges, which it reports and
  // stops on, as the area tests show. A count of 6 draws two curves.
  const auto area = [&](std::int16_t count) {
    const AreaGraphInput input{.data = d,
                               .pointCount = count,
                               .axisColor = 0,
                               .showSymbols = 1,
                               .horizontalTitle = "h",
                               .verticalTitle = "v",
                               .colorSlots = d.colorSlots};
    (void)DrawAreaGraph(dc_, r, brushes_, input);
  };
  const Case cases[] = {
      {"bar",
       [&] {
         const BarGraphInput input{.chartValues = d.chartValues,
                                   .itemTitles = d.itemTitles,
                                   .legendTitles = d.legendTitles,
                                   .samplesPerGroup = 3,
                                   .barGroupCount = 2,
                                   .style3D = 1,
                                   .borderColor = 0,
                                   .autoScaling = 1};
         (void)DrawBarGraph(dc_, r, brushes_, input);
       }},
      {"pie", [&] { pie(1); }},
      {"pie printed", [&] { pie(2); }},
      {"polar",
       [&] {
         const PolarGraphInput input{.data = d,
                                     .pointCount = 6,
                                     .polarInputFormat = 2,
                                     .axisColor = 0,
                                     .firstCurveColor = 9,
                                     .markPoints = 1,
                                     .connectLines = 1,
                                     .showGrid = 1,
                                     .colorSlots = d.colorSlots};
         (void)DrawPolarGraph(dc_, r, input);
       }},
      {"log", [&] { log(6); }},
      {"log refused", [&] { log(7); }},
      {"area", [&] { area(6); }},
      {"area refused", [&] { area(1); }},
      {"every kind with its title and annotations",
       [&] {
         // Walks every DisplayState value from kDrawArea to kDrawBar except kDrawG3D through
         // DrawKind, which also adds the title and annotations.
         for (DisplayState kind = display::kDrawArea; kind <= display::kDrawBar; ++kind)
           if (kind != display::kDrawG3D) DrawKind(kind);
       }},
  };
  // The lambdas above hold d by reference, so each draw reads these values, set before any case
  // runs. Points 1 to 3 form curve 'a' and 4 to 6 curve 'b'. With y = x squared, no range is
  // empty.
  for (int i = 1; i <= 6; ++i) {
    d.xValues[i] = i;
    d.yValues[i] = i * i;
    d.pointSymbols[i] = static_cast<std::int16_t>(i < 4 ? 'a' : 'b');
    d.chartValues[i] = i;
  }
  d.xValues[7] = -1;  // a seventh point a logarithmic axis refuses
  d.yValues[7] = 1;
  for (const Case& c : cases) {
    // The state and the live object count are taken afresh before each case, so a case's leftovers
    // show up only under its own name.
    const gdi::State before = dc_.GetState();
    const int objects = gdi::LiveObjectCount();
    c.draw();
    EXPECT_EQ(gdi::LiveObjectCount(), objects) << c.name;
    const gdi::State& after = dc_.GetState();
    EXPECT_TRUE(after.pen == before.pen && after.brush == before.brush && after.font == before.font)
        << c.name;
    // Map mode and viewport origin are compared with fixed values, MM_TEXT and (0, 0), not with
    // the state taken before.
    EXPECT_EQ(after.mapMode, gdi::MM_TEXT) << c.name;
    EXPECT_EQ(after.viewportOrg, (gdi::Point{0, 0})) << c.name;
  }
}

}  // namespace
