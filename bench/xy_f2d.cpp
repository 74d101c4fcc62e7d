// Drawing speed of the X/Y chart and of a full F-2D paint (computation and chart) on 1024 x 768.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "shell/graph_renderers.h"
#include "function_plots/f2d_plot.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "document/palette.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Answers every request of the drawing code without a window system. It reports a fixed 1280 x
// 1024 screen and no input, answers each message box with OK, drops beeps and clipboard writes,
// and reads an empty clipboard.
class QuietBackend : public win::Backend {
 public:
  [[nodiscard]] gdi::Size ScreenSize() const override { return {1280, 1024}; }
  bool PumpInput(bool) override { return false; }
  void PollKeyState() override {}
  int ShowMessageBox(const win::MessageBoxRequest&) override { return win::IDOK; }
  void Beep(unsigned) override {}
  void SetClipboard(const win::ClipboardContents&) override {}
  [[nodiscard]] win::ClipboardContents Clipboard() override { return {}; }
};

void Colours(GraphDocument& doc) {
  // Colour slots 1..10 get palette indices 14 down to 5; k = 1 gives 14.
  for (int k = 1; k <= 10; ++k) doc.colorSlots[k] = static_cast<PaletteIndex>(15 - k);
  doc.xMin = doc.yMin = -10;
  doc.xMax = doc.yMax = 10;
  StoreText(doc.mainTitle, "Benchmark");
}

// The line chart as the paint draws it, with axis titles "x" and "y".
void DrawChart(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& client, int count,
               DisplayState kind) {
  StoreText(doc.horizontalTitle, "x");
  StoreText(doc.verticalTitle, "y");
  // Tells the chart how many points to draw; the F-2D case passes the count the computation
  // returned.
  doc.plotPointCount = static_cast<std::int16_t>(count);
  DrawGraphOfKind(doc, dc, client, BrushSet{}, kind, ScreenColors(doc));
}

void BM_F2DFourImplicitCurves(benchmark::State& state) {
  win::InstallBackend(std::make_unique<QuietBackend>());
  auto doc = std::make_unique<GraphDocument>();
  Colours(*doc);
  // Four closed and open curves that stay under the 1024-point limit together.
  const char* expressions[] = {"X^2+Y^2-16", "(X-5)^2+(Y-5)^2-4", "SIN(X)-Y/3", "X^2/20-Y-4"};
  gdi::PixelBuffer pixels(kWidth, kHeight);
  gdi::DeviceContext dc(pixels);
  const gdi::Rect client{0, 0, kWidth, kHeight};
  int points = 0;
  for (auto _ : state) {
    // The expressions are stored into slots 1 to 4 before each computation, and slot 0 is left as
    // it is.
    for (int k = 0; k < 4; ++k) StoreText(doc->expressions[k + 1], expressions[k]);
    // The result is the number of points produced; it is handed to the chart and reported below.
    points = ComputeF2DPoints(*doc, dc, client, 4, 250);
    pixels.Fill(PaletteColor(15));
    DrawChart(*doc, dc, client, points, display::kDrawF2D);
  }
  // Reports the count from the last round.
  state.counters["points"] = points;
  win::ShutdownBackend();
}
BENCHMARK(BM_F2DFourImplicitCurves)->Unit(benchmark::kMillisecond);

void BM_XYGraph1000Points(benchmark::State& state) {
  win::InstallBackend(std::make_unique<QuietBackend>());
  auto doc = std::make_unique<GraphDocument>();
  Colours(*doc);
  for (int i = 1; i <= 1000; ++i) {
    doc->xValues[i] = i;
    // The amplitude grows with i, so the curve spreads over a wide y range.
    doc->yValues[i] = std::sin(i * 0.05) * i;
    // The index (i - 1) / 250 runs 0..3, giving '*' to points 1..250, 'o' to 251..500, '+' to
    // 501..750 and 'x' to 751..1000.
    doc->pointSymbols[i] = static_cast<std::int16_t>("*o+x"[(i - 1) / 250]);
  }
  gdi::PixelBuffer pixels(kWidth, kHeight);
  gdi::DeviceContext dc(pixels);
  for (auto _ : state) {
    pixels.Fill(PaletteColor(15));
    DrawChart(*doc, dc, gdi::Rect{0, 0, kWidth, kHeight}, 1000, display::kDrawXYLine);
  }
  win::ShutdownBackend();
}
BENCHMARK(BM_XYGraph1000Points)->Unit(benchmark::kMillisecond);

}  // namespace
