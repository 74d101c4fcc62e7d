// Renders the example data files as bar, pie, polar, log and area charts on 1024 x 768, in
// 2-D and 3-D where that applies and with the three fill styles, into PNG files in the folder
// given (default: the current one), for looking at.

#include <cstdio>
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
#include "platform/gdi/png_writer.h"
#include "platform/gdi/shapes.h"
#include "platform/headless/headless_backend.h"
#include "document/fill_brushes.h"
#include "document/palette.h"
#include "shell/graph_renderers.h"

namespace {

// Reads the named example from the examples folder under VORTELIN_SOURCE_DIR in binary mode. A
// file that cannot be opened yields an empty string, which is handed on to the loader as it is.
std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(VORTELIN_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

using Loader = LoadOutcome (*)(GraphDocument&, std::string_view, DisplayState);
using Renderer = std::function<void(GraphDocument&, gdi::DeviceContext&, const BrushSet&)>;

// Counts load and PNG write failures over all renders; main's exit code is 1 when there were any.
int failures = 0;

// Loads one example, sets the two styles, paints the background, renders onto a fresh 1024 x 768
// buffer and writes it to folder/name.png. A loader error is printed with the file name and skips
// that picture.
void Render(const std::string& folder, const std::string& name, const char* file, Loader load,
            DisplayState kind, std::int16_t style3D, std::int16_t fillStyle,
            const Renderer& render) {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  const LoadOutcome outcome = load(*doc, ReadExample(file), kind);
  if (outcome.result != 0) {
    std::fprintf(stderr, "%s: %s\n", file, outcome.text.c_str());
    ++failures;
    return;
  }
  // The styles are set after loading, so they replace whatever the file chose. They are set before
  // MakeFillBrushes, which builds the brushes from the document's fill style.
  doc->style3D = style3D;
  doc->fillStyle = fillStyle;
  gdi::PixelBuffer pixels(1024, 768);
  gdi::DeviceContext dc(pixels);
  BrushSet brushes;
  MakeFillBrushes(*doc, brushes);
  // What the paint's background step does: fill, and the same colour as background colour.
  gdi::FillRect(dc, pixels.Bounds(), gdi::CreateSolidBrush(PaletteColor(doc->backgroundColor)));
  gdi::SetBkColor(dc, PaletteColor(doc->backgroundColor));
  render(*doc, dc, brushes);
  const std::string path = folder + "/" + name + ".png";
  const gdi::PngResult result = gdi::WritePng(pixels, path);
  if (!result.ok) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), result.error.c_str());
    ++failures;
  }
}

// Each kind as the paint draws it (title and annotations included).
void Kind(DisplayState kind, GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  // The drawing area is the whole target buffer of the context.
  DrawGraphOfKind(d, dc, dc.Target().Bounds(), b, kind, ScreenColors(d));
}

// Bar, Pie, Polar, Log and Area each fix one kind, so the call fits the Renderer type.
void Bar(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  Kind(display::kDrawBar, d, dc, b);
}

void Pie(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  Kind(display::kDrawPie, d, dc, b);
}

void Polar(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  Kind(display::kDrawPolar, d, dc, b);
}

void Log(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  Kind(display::kDrawLog, d, dc, b);
}

void Area(GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
  Kind(display::kDrawArea, d, dc, b);
}

}  // namespace

// The optional first argument is the output folder. For each fill style it renders the two bar
// examples and the pie in 2-D and 3-D, and the area once in 2-D. Polar, log and the XY line
// example follow once, in solid fill only.
int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  win::UseHeadlessBackend();
  const struct {
    std::int16_t style;
    const char* name;
  } fills[] = {{kFillSolid, "solid"}, {kFillHatch, "hatch"}, {kFillMonoPattern, "pattern"}};
  for (const auto& fill : fills) {
    const std::string f = fill.name;
    for (std::int16_t d3 : {0, 1}) {
      const std::string dim = d3 == 1 ? "3d" : "2d";
      Render(folder, "bar2_" + dim + "_" + f, "BAR2.DAT", LoadBarData, display::kDrawBar, d3,
             fill.style, Bar);
      Render(folder, "bar3_" + dim + "_" + f, "BAR3.DAT", LoadBarData, display::kDrawBar, d3,
             fill.style, Bar);
      Render(folder, "pie_" + dim + "_" + f, "PIE.DAT", LoadPieData, display::kDrawPie, d3,
             fill.style, Pie);
    }
    Render(folder, "area_" + f, "AREA.DAT", LoadPointData, display::kDrawArea, 0, fill.style, Area);
  }
  Render(folder, "polar", "POLAR.DAT", LoadPointData, display::kDrawPolar, 0, kFillSolid, Polar);
  Render(folder, "log", "LOG.DAT", LoadPointData, display::kDrawLog, 0, kFillSolid, Log);
  // XYLINE.DAT is loaded as an XY line graph. Then polarInputFormat is set to 2, over what the
  // file gave, and the points are drawn as a polar chart.
  Render(folder, "xy_as_polar_rect", "XYLINE.DAT", LoadPointData, display::kDrawXYLine, 0,
         kFillSolid, [](GraphDocument& d, gdi::DeviceContext& dc, const BrushSet& b) {
           d.polarInputFormat = 2;
           Polar(d, dc, b);
         });
  // The headless backend shows no boxes, so their texts are printed. They do not count as
  // failures.
  const auto& boxes = win::headless::Headless().MessageBoxes();
  for (const auto& box : boxes) std::fprintf(stderr, "box: %s\n", box.text.c_str());
  return failures == 0 ? 0 : 1;
}
