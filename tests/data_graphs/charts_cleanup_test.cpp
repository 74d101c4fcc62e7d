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

class ChartCleanupTest : public ChartTest {};

TEST_F(ChartCleanupTest, NoChartLeaksAnObject) {
  GraphDocument& d = *doc_;
  const gdi::Rect r = Bounds();
  StoreText(d.mainTitle, "Title");
  StoreText(d.legendTitles[1], "Legend");
  d.annotationCount = 1;
  StoreText(d.annotations[1].text, "note");
  struct Case {
    const char* name;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"bar",
       [&] {
         d.barGroupCount = 2;
         d.samplesPerGroup = 3;
         DrawBarGraph(d, dc_, r, brushes_, d.chartValues, d.samplesPerGroup, "t", d.itemTitles,
                      d.legendTitles, d.barGroupCount, 1, 0, 1);
       }},
      {"pie", [&] { DrawPieGraph(d, dc_, r, brushes_, d.chartValues, 0, 4, "t", 5.0, 1); }},
      {"pie printed",
       [&] {
         d.printPhase = 2;
         DrawPieGraph(d, dc_, r, brushes_, d.chartValues, 0, 4, "t", 5.0, 1);
         d.printPhase = 1;
       }},
      {"polar", [&] { DrawPolarGraph(d, dc_, r, 0, 9, 1, "t", 1, 6, 1, 2); }},
      {"log", [&] { DrawLogGraph(d, dc_, r, 3, 6, 0, 9, 1, "t", 1); }},
      {"log refused", [&] { DrawLogGraph(d, dc_, r, 3, 7, 0, 9, 1, "t", 1); }},
      {"area", [&] { DrawAreaGraph(d, dc_, r, brushes_, 6, 0, 1, "t", "h", "v"); }},
      {"area refused", [&] { DrawAreaGraph(d, dc_, r, brushes_, 1, 0, 1, "t", "h", "v"); }},
  };
  for (int i = 1; i <= 6; ++i) {
    d.xValues[i] = i;
    d.yValues[i] = i * i;
    d.pointSymbols[i] = static_cast<std::int16_t>(i < 4 ? 'a' : 'b');
    d.chartValues[i] = i;
  }
  d.xValues[7] = -1;  // a seventh point a logarithmic axis refuses
  d.yValues[7] = 1;
  for (const Case& c : cases) {
    const gdi::State before = dc_.GetState();
    const int objects = gdi::LiveObjectCount();
    c.draw();
    EXPECT_EQ(gdi::LiveObjectCount(), objects) << c.name;
    const gdi::State& after = dc_.GetState();
    EXPECT_TRUE(after.pen == before.pen && after.brush == before.brush && after.font == before.font)
        << c.name;
    EXPECT_EQ(after.mapMode, gdi::MM_TEXT) << c.name;
    EXPECT_EQ(after.viewportOrg, (gdi::Point{0, 0})) << c.name;
  }
}

}  // namespace
