// One full G-3D paint of SIN(X)*COS(Y) on 1024 x 768 at each accuracy, frame and bands on:
// background fill, frame, surface, title.

#include <benchmark/benchmark.h>

#include <memory>

#include "function_plots/g3d_surface.h"
#include "shell/graph_renderers.h"
#include "platform/gdi/device_context.h"
#include "document/palette.h"
#include "tests/support/recording_backend.h"

namespace {

void BM_G3DPaint(benchmark::State& state) {
  win::InstallBackend(std::make_unique<RecordingBackend>());
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  StoreText(doc->mainTitle, "G(X,Y) = SIN(X)*COS(Y)");
  StoreText(doc->expressions[0], "SIN(X)*COS(Y)");
  doc->g3dAccuracy = static_cast<std::int16_t>(state.range(0));
  doc->showGrid = 1;  // the frame
  doc->bandColoring = 1;
  gdi::PixelBuffer pixels(1024, 768);
  for (auto _ : state) {
    pixels.Fill(PaletteColor(doc->backgroundColor));
    gdi::DeviceContext dc(pixels);
    DrawGraphOfKind(*doc, dc, pixels.Bounds(), BrushSet{}, display::kDrawG3D, ScreenColors(*doc));
    benchmark::DoNotOptimize(pixels.Data());
  }
  win::ShutdownBackend();
}
BENCHMARK(BM_G3DPaint)
    ->Arg(kAccuracyLow)
    ->Arg(kAccuracyMedium)
    ->Arg(kAccuracyHigh)
    ->Unit(benchmark::kMillisecond);

}  // namespace
