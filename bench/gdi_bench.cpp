// Drawing layer speed: whole-buffer fills, many short lines and a whole-buffer flood fill on
// a 1024 x 768 client buffer.

#include <benchmark/benchmark.h>

#include "platform/gdi/gdi.h"

namespace {

using namespace gdi;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

void BM_FillSolid(benchmark::State& state) {
  PixelBuffer b(kWidth, kHeight);
  DeviceContext dc(b);
  Brush brush = CreateSolidBrush(RGB(0, 0, 128));
  for (auto _ : state) {
    FillRect(dc, Rect{0, 0, kWidth, kHeight}, brush);
    benchmark::DoNotOptimize(b.Data());
  }
  // Counting every pixel of the buffer per fill turns the report into pixels per second.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillSolid);

void BM_FillHatchOpaque(benchmark::State& state) {
  PixelBuffer b(kWidth, kHeight);
  DeviceContext dc(b);
  Brush brush = CreateHatchBrush(HS_DIAGCROSS, RGB(128, 0, 0));
  for (auto _ : state) {
    FillRect(dc, Rect{0, 0, kWidth, kHeight}, brush);
    benchmark::DoNotOptimize(b.Data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillHatchOpaque);

void BM_FillPattern(benchmark::State& state) {
  PixelBuffer b(kWidth, kHeight);
  DeviceContext dc(b);
  // Sixteen bytes for an 8 x 8 one-bit bitmap, with each 8-pixel row padded to two bytes.
  const std::uint8_t bits[16] = {0xE7, 0, 0xDB, 0, 0xBD, 0, 0x7E, 0,
                                 0x7E, 0, 0xBD, 0, 0xDB, 0, 0xE7, 0};
  Bitmap bm = CreateBitmap(8, 8, 1, 1, bits);
  Brush brush = CreatePatternBrush(bm);
  for (auto _ : state) {
    FillRect(dc, Rect{0, 0, kWidth, kHeight}, brush);
    benchmark::DoNotOptimize(b.Data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillPattern);

void BM_ShortLines10000(benchmark::State& state) {
  PixelBuffer b(kWidth, kHeight);
  DeviceContext dc(b);
  // The pen is selected once, outside the loop, so only the lines are timed.
  SelectObject(dc, CreatePen(PS_SOLID, 0, RGB(0, 128, 0)));
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // Each start stays at least 20 pixels from the right and bottom edges, and a line reaches at
      // most 17 across and 12 down, so every line stays in the buffer. For example, i = 1 draws
      // from (37, 53) to (41, 56).
      const int x = (i * 37) % (kWidth - 20), y = (i * 53) % (kHeight - 20);
      MoveTo(dc, x, y);
      LineTo(dc, x + 3 + i % 15, y + 2 + i % 11);
    }
    benchmark::DoNotOptimize(b.Data());
  }
  // The items counted are the 10000 lines of each round.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ShortLines10000);

void BM_FloodFillWholeBuffer(benchmark::State& state) {
  PixelBuffer b(kWidth, kHeight);
  DeviceContext dc(b);
  Brush red = CreateSolidBrush(RGB(255, 0, 0));
  Brush white = CreateSolidBrush(RGB(255, 255, 255));
  bool flip = false;
  for (auto _ : state) {
    // Alternate colours so that every round fills the whole area again.
    SelectObject(dc, flip ? white : red);
    // The fill starts at the centre pixel, with black passed as the colour argument.
    FloodFill(dc, kWidth / 2, kHeight / 2, RGB(0, 0, 0));
    flip = !flip;
    benchmark::DoNotOptimize(b.Data());
  }
  // Counted as if each round filled every pixel.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FloodFillWholeBuffer);

}  // namespace
