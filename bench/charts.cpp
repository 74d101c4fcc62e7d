// One paint of each data chart (bar, pie, polar, log, area) on 1024 x 768 from the example data
// files: the background fill and the renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "data_graphs/area_graph.h"
#include "data_graphs/bar_graph.h"
#include "data_graphs/data_file_loaders.h"
#include "data_graphs/log_graph.h"
#include "data_graphs/pie_graph.h"
#include "data_graphs/polar_graph.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/headless/headless_backend.h"
#include "shell/graph_renderers.h"
#include "document/fill_brushes.h"
#include "document/palette.h"

namespace {

using Loader = LoadOutcome (*)(GraphDocument&, std::string_view, DisplayState);
using Renderer = std::function<void(GraphDocument&, gdi::DeviceContext&, const BrushSet&)>;

// Builds a fresh document with its defaults and hands the loader the whole example file, read in
// binary from VORTELIN_SOURCE_DIR/examples. The document is made once per benchmark, outside the
// timed loop, so only the paint is measured.
std::unique_ptr<GraphDocument> Load(const char* file, Loader load, DisplayState kind) {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  std::ifstream in(std::string(VORTELIN_SOURCE_DIR) + "/examples/" + file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  load(*doc, contents.str(), kind);
  return doc;
}

// The kind drawn as the paint draws it: the renderer, its title and annotations.
Renderer KindRenderer(DisplayState kind) {
  // The kind is captured by value, so the returned renderer can be kept and called after this
  // function returns. Each call draws over the whole target of the context with the document's
  // screen colours.
  return [kind](GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
    DrawGraphOfKind(d, dc, dc.Target().Bounds(), b, kind, ScreenColors(d));
  };
}

// The headless backend stays installed for the whole run and is shut down at the end. Each round
// rebuilds the fill brushes, clears the buffer to the document's background colour and gives the
// context the same background colour before rendering, so brush creation and the clear are timed
// with the chart.
void Paint(benchmark::State& state, GraphDocument& doc, std::int16_t fillStyle,
           const Renderer& render) {
  win::UseHeadlessBackend();
  doc.fillStyle = fillStyle;
  gdi::PixelBuffer pixels(1024, 768);
  gdi::DeviceContext dc(pixels);
  for (auto _ : state) {
    BrushSet brushes;
    MakeFillBrushes(doc, brushes);
    gdi::FillRect(dc, pixels.Bounds(), gdi::CreateSolidBrush(PaletteColor(doc.backgroundColor)));
    gdi::SetBkColor(dc, PaletteColor(doc.backgroundColor));
    render(doc, dc, brushes);
    // Keeps the pixel writes from being dropped as unused.
    benchmark::DoNotOptimize(pixels.Data());
  }
  win::ShutdownBackend();
}

void BM_Bar(benchmark::State& state) {
  auto doc = Load("BAR3.DAT", LoadBarData, display::kDrawBar);
  // The argument, 0 or 1 as registered below, goes into the 3-D style, so the bar chart is timed
  // both ways.
  doc->style3D = static_cast<std::int16_t>(state.range(0));
  Paint(state, *doc, kFillSolid, KindRenderer(display::kDrawBar));
}
BENCHMARK(BM_Bar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Pie(benchmark::State& state) {
  auto doc = Load("PIE.DAT", LoadPieData, display::kDrawPie);
  doc->printPhase = static_cast<std::int16_t>(state.range(0));
  Paint(state, *doc, kFillSolid, KindRenderer(display::kDrawPie));
}
BENCHMARK(BM_Pie)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);  // screen, direct print

void BM_Polar(benchmark::State& state) {
  auto doc = Load("POLAR.DAT", LoadPointData, display::kDrawPolar);
  Paint(state, *doc, kFillSolid, KindRenderer(display::kDrawPolar));
}
BENCHMARK(BM_Polar)->Unit(benchmark::kMillisecond);

void BM_Log(benchmark::State& state) {
  auto doc = Load("LOG.DAT", LoadPointData, display::kDrawLog);
  Paint(state, *doc, kFillSolid, KindRenderer(display::kDrawLog));
}
BENCHMARK(BM_Log)->Unit(benchmark::kMillisecond);

void DrawArea(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  DrawGraphOfKind(d, dc, dc.Target().Bounds(), b, display::kDrawArea, ScreenColors(d));
}

void BM_Area(benchmark::State& state) {
  auto doc = Load("AREA.DAT", LoadPointData, display::kDrawArea);
  // The argument is the fill style, solid or mono pattern as registered below.
  Paint(state, *doc, static_cast<std::int16_t>(state.range(0)), DrawArea);
}
BENCHMARK(BM_Area)->Arg(kFillSolid)->Arg(kFillMonoPattern)->Unit(benchmark::kMillisecond);

// The largest point set: three stacked curves of 341 points each.
void BM_AreaFullPointSet(benchmark::State& state) {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  // Curve c fills elements c * 341 + 1 through c * 341 + 341, so the three curves take 1..1023 and
  // element 0 stays unused; for c = 1, j = 1 lands on 342.
  for (int c = 0; c < 3; ++c)
    for (int j = 1; j <= 341; ++j) {
      const int i = c * 341 + j;
      doc->xValues[i] = j;
      // The curves sit at 30, 20 and 10 and sin stays within -1..1, so they never cross; each
      // curve gets its own symbol, 'a', 'b' or 'c'.
      doc->yValues[i] = (3 - c) * 10 + std::sin(j / 20.0);
      doc->pointSymbols[i] = static_cast<std::int16_t>('a' + c);
    }
  doc->pointCount = 1023;
  Paint(state, *doc, kFillSolid, DrawArea);
}
BENCHMARK(BM_AreaFullPointSet)->Unit(benchmark::kMillisecond);

}  // namespace
