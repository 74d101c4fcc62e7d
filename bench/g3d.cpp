// One full G-3D paint of SIN(X)*COS(Y) on 1024 x 768 at each accuracy, frame and bands on:
// background fill, frame, surface, title.

#include <benchmark/benchmark.h>

#include <memory>

#include "function_plots/g3d_surface.h"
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
  const auto accuracy = static_cast<std::int16_t>(state.range(0));
  gdi::PixelBuffer pixels(1024, 768);
  for (auto _ : state) {
    pixels.Fill(PaletteColor(doc->backgroundColor));
    gdi::DeviceContext dc(pixels);
    DrawG3DSurface(*doc, dc, pixels.Bounds(), doc->expressions[0], doc->xMin, doc->xMax, doc->yMin,
                   doc->yMax, doc->zMin, doc->zMax, doc->colorSlots[0], doc->colorSlots[1], 1,
                   TextOf(doc->mainTitle), accuracy, 1);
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
