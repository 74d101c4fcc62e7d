// One start-screen paint on a 1024 x 768 client area: background, circle, title and all 24
// squares.

#include <benchmark/benchmark.h>

#include "platform/gdi/shapes.h"
#include "platform/headless/headless_backend.h"
#include "document/palette.h"
#include "shell/start_screen.h"

namespace {

void BM_StartScreen1024x768(benchmark::State& state) {
  win::UseHeadlessBackend();  // the key polls of the start screen need a window system
  GraphDocument doc;
  gdi::PixelBuffer pixels(1024, 768);
  const gdi::Rect client{0, 0, 1024, 768};
  for (auto _ : state) {
    gdi::DeviceContext dc(pixels);
    gdi::Brush black = gdi::CreateSolidBrush(PaletteColor(0));
    gdi::FillRect(dc, client, black);
    DrawStartScreen(doc, dc, client);
    benchmark::DoNotOptimize(pixels.Data());
  }
  win::ShutdownBackend();
}
BENCHMARK(BM_StartScreen1024x768)->Unit(benchmark::kMicrosecond);

}  // namespace
