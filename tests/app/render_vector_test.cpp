// The vector files of vortelin-render against its PNG: every graph kind drawn once with its
// drawing recorded, written as PNG, SVG and PDF, the vector files rasterised at the window's
// size (librsvg, poppler) and compared with the window's pixels. A pixel differs when its
// colour lies outside the colour range of the other picture's 3 x 3 neighbourhood (widened by
// 24 per channel), in either direction: edges a rasteriser blends from the colours on either
// side pass, a shape or text that is missing, moved or in another colour does not.
// With VORTELIN_KEEP_TEST_FILES set the files stay in the temporary folder named on output.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_renderer.h"
#include "app/render_document.h"
#include "app/render_job.h"
#include "app/render_output.h"
#include "app/vector_writer.h"
#include "tests/support/picture_compare.h"

namespace {

namespace fs = std::filesystem;
using picture_testing::DifferingShare;

const std::string kExamples = std::string(VORTELIN_SOURCE_DIR) + "/examples/";

struct Kind {
  const char* name;
  std::vector<std::string> args;
  // Where a rasteriser is known to differ more (measured, see below), the share it reaches.
  double svgLimit = 0.02;
  double pdfLimit = 0.02;
};

const Kind kKinds[] = {
    {"f2d", {"--expr", "sin(x)*3", "--expr", "x^2+y^2-25", "--title", "Two curves"}},
    // librsvg blends the surface's dense one-pixel lines more than poppler (2.4 %).
    {"g3d", {"--graph", "g3d", "--expr", "sin(x)*cos(y)"}, 0.03},
    {"xy", {"--data", kExamples + "XYLINE.DAT"}},
    {"polar", {"--data", kExamples + "POLAR.DAT"}},
    {"log", {"--data", kExamples + "LOG.DAT"}},
    {"area", {"--data", kExamples + "AREA.DAT", "--fill", "hatch"}},
    {"bar", {"--data", kExamples + "BAR3.DAT", "--fill", "pattern"}},
    {"pie", {"--data", kExamples + "PIE.DAT"}},
};

TEST(RenderVectors, EachKindAsSvgAndPdfShowsWhatThePngShows) {
  std::string loadError;
  const std::optional<VectorWriter> writer = VectorWriter::Load(VORTELIN_VECTOR_MODULE, loadError);
  ASSERT_TRUE(writer) << loadError;
  const fs::path dir = fs::temp_directory_path() / "vortelin-render-vectors";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto document = std::make_unique<GraphDocument>();
  BatchRenderer renderer(*document);
  StandardInput input;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::vector<std::string> args = kind.args;
    args.insert(args.end(), {"-o", "unused.png"});
    const ParsedCommandLine parsed = ParseRenderArguments(args);
    ASSERT_EQ(parsed.usageError, "");
    const PreparedDocument prepared = PrepareDocument(*document, parsed.job, input);
    ASSERT_EQ(prepared.error, "");
    ASSERT_EQ(renderer.Draw(parsed.job.size, prepared.graph, true), "");
    const gdi::PixelBuffer& pixels = renderer.Pixels();
    const std::string stem = (dir / kind.name).string();
    ASSERT_TRUE(SaveRender(pixels, nullptr, stem + ".png", RenderFormat::Png));
    ASSERT_TRUE(
        SaveRender(pixels, renderer.Vectors(), stem + ".svg", RenderFormat::Svg, &*writer));
    ASSERT_TRUE(
        SaveRender(pixels, renderer.Vectors(), stem + ".pdf", RenderFormat::Pdf, &*writer));

    const auto svg = picture_testing::RasteriseSvg(stem + ".svg", pixels.Width(), pixels.Height());
    const auto pdf = picture_testing::RasterisePdf(stem + ".pdf", 96);
    ASSERT_TRUE(svg && pdf);
    // The sheet is whole points: up to three more pixels of white.
    EXPECT_NEAR(pdf->Width(), pixels.Width() + 1.5, 1.5);
    EXPECT_NEAR(pdf->Height(), pixels.Height() + 1.5, 1.5);
    const double svgShare = DifferingShare(pixels, *svg);
    const double pdfShare = DifferingShare(pixels, *pdf);
    std::printf("%-6s differing pixels: svg %.3f %%, pdf %.3f %%\n", kind.name, 100 * svgShare,
                100 * pdfShare);
    EXPECT_LE(svgShare, kind.svgLimit);
    EXPECT_LE(pdfShare, kind.pdfLimit);
  }
  if (std::getenv("VORTELIN_KEEP_TEST_FILES"))
    std::printf("files kept in %s\n", dir.c_str());
  else
    fs::remove_all(dir);
}

}  // namespace
