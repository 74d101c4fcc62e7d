// PCX decoding (file to bitmap) and the Save PCX file command (window to file) for the
// pictures that bench/pcx.sh makes in $PCX_BENCH_DIR: mono.pcx, c16.pcx, c256.pcx and their
// sources mono.ppm, c16.ppm, c256.ppm. Run by bench/pcx.sh, which compares with netpbm.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "document/graph_document.h"
#include "image/pcx_image.h"
#include "image/pcx_writer.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"

namespace {

// The folder named by PCX_BENCH_DIR, or the current folder when that variable is unset.
std::string Dir() {
  const char* dir = std::getenv("PCX_BENCH_DIR");
  return dir ? dir : ".";
}

// Indexed by the benchmark argument, 0..2 from DenseRange.
const char* const kKinds[] = {"mono", "c16", "c256"};

void BM_Decode(benchmark::State& state) {
  win::UseHeadlessBackend();
  const std::string path = Dir() + "/" + kKinds[state.range(0)] + ".pcx";
  gdi::PixelBuffer screen(8, 8);
  gdi::DeviceContext dc(screen);
  // Any decoding message ends the run as an error, and the loop stops at the first failed load.
  PcxImage image([&](const char* m) { state.SkipWithError(m); });
  for (auto _ : state) {
    if (!image.Load(path, dc)) break;
    benchmark::DoNotOptimize(image.Bitmap());
  }
  state.SetLabel(kKinds[state.range(0)]);
  win::ShutdownBackend();
}
// Timed in real time, so time spent waiting on the file counts in the result.
BENCHMARK(BM_Decode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A binary PPM into the window's pixels.
bool PaintPpm(const std::string& path, gdi::PixelBuffer& screen) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  // The header holds the text P6, then width, height and maxval, separated by white space. The get
  // that follows skips the single white-space byte before the pixel bytes.
  if (!(in >> magic >> width >> height >> maxval) || magic != "P6") return false;
  in.get();
  // The picture must be exactly the client size, which BM_Encode sets to 1600 x 1200.
  if (width != screen.Width() || height != screen.Height()) return false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3];
      // One byte per channel, red, green and blue, read row by row from the top.
      if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
      screen.At(x, y) = gdi::RGB(rgb[0], rgb[1], rgb[2]);
    }
  return true;
}

void BM_Encode(benchmark::State& state) {
  win::headless::Script script;
  // A 4000 x 3000 screen leaves room for the 1700 x 1300 window.
  script.ScreenSize(4000, 3000);
  win::UseHeadlessBackend(std::move(script));
  win::WindowClass windowClass;
  windowClass.name = "BENCH";
  windowClass.proc = win::DefWindowProc;
  win::RegisterClass(windowClass);
  const win::HWND window = win::CreateWindow("BENCH", "", 0, 0, 0, 1700, 1300);
  win::input::ResizeClient(window, 1600, 1200);
  if (!PaintPpm(Dir() + "/" + kKinds[state.range(0)] + ".ppm", *win::ClientBuffer(window))) {
    state.SkipWithError("no source picture (run bench/pcx.sh)");
    return;
  }
  GraphDocument doc;
  const std::string out = Dir() + "/ours_" + kKinds[state.range(0)] + ".pcx";
  for (auto _ : state)
    if (SavePcx(doc, out, window) != 0) state.SkipWithError("save failed");
  state.SetLabel(kKinds[state.range(0)]);
  win::ShutdownBackend();
}
BENCHMARK(BM_Encode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
