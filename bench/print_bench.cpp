// A direct print to a 300 dpi PDF page (A4, or Letter by the locale): the graph drawn on the
// page, the page put into the PDF by Qt's PDF writer, the file written. Bar graph, and G-3D of
// SIN(X)*COS(Y) at high accuracy; each as the vector page the pdf driver writes and, beside it,
// as the page's pixels in the PDF (a raster print). The last PDF of each stays in the current
// directory.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "document/fixed_text.h"
#include "document/graph_document.h"
#include "platform/qt/qt_print_drivers.h"
#include "printing/print_band.h"
#include "shell/print_dispatch.h"
#include "tests/support/recording_backend.h"

namespace {

// The application of one benchmark, ended with it: a Qt application left for the exit
// handlers is destroyed after Qt's font cache, which its destructor still uses.
class ScopedApp {
 public:
  ScopedApp() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  int argc_ = 1;
  char name_[12] = "bench_print";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

void FillDocument(GraphDocument& doc) {
  ResetDocumentDefaults(doc);
  StoreText(doc.mainTitle, "Printed Graph");
  StoreText(doc.expressions[0], "SIN(X)*COS(Y)");
  doc.samplesPerGroup = 6;
  doc.barGroupCount = 3;
  for (int i = 1; i <= 18; ++i) doc.chartValues[i] = 1 + (i * 7) % 11;
  doc.g3dAccuracy = kAccuracyHigh;
  doc.printMono = 0;
  doc.printType = kPrintDirect;
}

// The pdf driver fed the page's pixels instead of its vectors.
class RasterPages final : public win::PrintDriver {
 public:
  explicit RasterPages(std::unique_ptr<win::PrintDriver> inner) : inner_(std::move(inner)) {}
  win::PageFormat Format() const override { return inner_->Format(); }
  bool StartDoc(std::string_view name) override { return inner_->StartDoc(name); }
  bool SendPage(const gdi::PixelBuffer& page, const std::function<bool()>& keepGoing) override {
    return inner_->SendPage(page, keepGoing);
  }
  bool EndDoc() override { return inner_->EndDoc(); }
  void AbandonDoc() override { inner_->AbandonDoc(); }

 private:
  std::unique_ptr<win::PrintDriver> inner_;
};

enum class Pages { Vector, Raster };

void DirectPrintToPdf(benchmark::State& state, Pages pages) {
  const ScopedApp app;
  win::InstallBackend(std::make_unique<RecordingBackend>());
  auto doc = std::make_unique<GraphDocument>();
  FillDocument(*doc);
  const auto printId = static_cast<DisplayState>(state.range(0));
  const std::string path = std::string("bench_print_") +
                           (pages == Pages::Vector ? "vector_" : "raster_") +
                           std::to_string(printId) + ".pdf";
  for (auto _ : state) {
    auto driver = win::qt::MakeQtPrintDriver("pdf", "PDF", path);
    if (pages == Pages::Raster) driver = std::make_unique<RasterPages>(std::move(driver));
    win::PrinterDC printer(std::move(driver));
    printer.StartDoc("VORTELIN Print");
    doc->printPhase = 2;
    const gdi::PixelBuffer& page = printer.Dc().Target();
    PrintDispatch(*doc, printer.Dc(), page.Bounds(), printId);
    doc->printPhase = 1;
    if (printer.NewFrame() <= 0 || printer.EndDoc() <= 0) state.SkipWithError("print failed");
  }
  std::error_code error;
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
  win::ShutdownBackend();
}

void BM_DirectPrintToPdf(benchmark::State& state) {
  DirectPrintToPdf(state, Pages::Vector);
}
void BM_RasterPrintToPdf(benchmark::State& state) {
  DirectPrintToPdf(state, Pages::Raster);
}
BENCHMARK(BM_DirectPrintToPdf)->Arg(329)->Arg(328)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterPrintToPdf)->Arg(329)->Arg(328)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The drawing alone: the graph on the 300 dpi page, without the PDF.
void BM_DirectPrintPageOnly(benchmark::State& state) {
  win::InstallBackend(std::make_unique<RecordingBackend>());
  auto doc = std::make_unique<GraphDocument>();
  FillDocument(*doc);
  const auto printId = static_cast<DisplayState>(state.range(0));
  const win::PageFormat format = win::DefaultPageFormat(300);
  for (auto _ : state) {
    auto page = gdi::CreatePageDC(format.width, format.height, format.dpiX, format.dpiY);
    doc->printPhase = 2;
    PrintDispatch(*doc, *page, page->Target().Bounds(), printId);
    doc->printPhase = 1;
    benchmark::DoNotOptimize(page->Target().Data());
    gdi::DeleteDC(page);
  }
  win::ShutdownBackend();
}
BENCHMARK(BM_DirectPrintPageOnly)->Arg(329)->Arg(328)->Unit(benchmark::kMillisecond);

}  // namespace
