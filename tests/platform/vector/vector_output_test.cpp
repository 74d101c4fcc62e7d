// The vector writers against the raster device: one drawing of every kind of primitive, made
// on a recording device context, written as PDF and SVG, rasterised by poppler and librsvg at
// the pixels' size, and compared with the pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gdi/gdi.h"
#include "platform/vector/gui_session.h"
#include "platform/vector/vector_files.h"
#include "tests/support/picture_compare.h"

namespace {

using namespace gdi;
using picture_testing::DifferingShare;
using picture_testing::RunCommand;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Lines, shapes, hatches and patterns, text in two fonts, a flood fill and a picture.
void DrawScene(DeviceContext& dc) {
  FillRect(dc, Rect{0, 0, kWidth, kHeight}, CreateSolidBrush(RGB(255, 255, 255)));
  SelectObject(dc, CreatePen(PS_SOLID, 0, RGB(0, 0, 128)));
  SelectObject(dc, CreateSolidBrush(RGB(255, 255, 0)));
  Rectangle(dc, 10, 10, 110, 70);
  SelectObject(dc, CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0)));
  Ellipse(dc, 120, 10, 220, 90);
  const std::uint8_t bricks[] = {0xFF, 0, 0x80, 0, 0x80, 0, 0x80, 0,
                                 0xFF, 0, 0x08, 0, 0x08, 0, 0x08, 0};
  SelectObject(dc, CreatePatternBrush(CreateBitmap(8, 8, 1, 1, bricks)));
  SetTextColor(dc, RGB(128, 0, 0));
  Pie(dc, 230, 10, 310, 90, 310, 50, 270, 10);
  SetTextColor(dc, kBlack);
  SelectObject(dc, CreatePen(PS_DASH, 0, kBlack));
  MoveTo(dc, 10, 100);
  LineTo(dc, 310, 100);
  SelectObject(dc, CreatePen(PS_SOLID, 3, RGB(255, 0, 0)));
  const Point zigzag[] = {{10, 200}, {60, 120}, {110, 200}, {160, 120}};
  Polyline(dc, zigzag);
  SelectObject(dc, CreatePen(PS_SOLID, 0, kBlack));
  SelectObject(dc, CreateSolidBrush(RGB(0, 0, 255)));
  const Point triangle[] = {{180, 230}, {240, 120}, {300, 230}};
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Polygon(dc, triangle);
  SelectObject(dc, CreateSolidBrush(RGB(0, 128, 128)));
  FloodFill(dc, 240, 200, kBlack);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 12, 206, "North 100 Jan");
  LogFont big;
  big.height = 28;
  big.faceName = "Roman";
  SelectObject(dc, CreateFontIndirect(big));
  TextOut(dc, 12, 140, "Rain");
}

class VectorOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vortelin-vector-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    dc_.SetRecording(&recording_);
    DrawScene(dc_);
  }
  // A failing test leaves its files, the pixels beside them, for a look (any test does with
  // VORTELIN_KEEP_TEST_FILES set).
  void TearDown() override {
    if (!HasFailure() && !std::getenv("VORTELIN_KEEP_TEST_FILES")) {
      std::filesystem::remove_all(dir_);
      return;
    }
    (void)WritePng(pixels_, (dir_ / "pixels.png").string());
    std::printf("files kept in %s\n", dir_.c_str());
  }

  vector_output::GuiSession gui_;
  std::filesystem::path dir_;
  PixelBuffer pixels_{kWidth, kHeight};
  VectorRecording recording_{kWidth, kHeight};
  DeviceContext dc_{pixels_};
};

TEST_F(VectorOutput, PdfShowsWhatThePixelsShowWithTextAsText) {
  const auto pdf = vector_output::PdfOfRecording(recording_, 96, "scene");
  ASSERT_TRUE(pdf);
  const auto path = dir_ / "scene.pdf";
  picture_testing::WriteFile(path, *pdf);
  const auto page = picture_testing::RasterisePdf(path, 96);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width(), kWidth);
  EXPECT_EQ(page->Height(), kHeight);
  EXPECT_LT(DifferingShare(pixels_, *page), 0.02);

  const std::string text = RunCommand("pdftotext " + picture_testing::Quoted(path) + " - 2>&1");
  EXPECT_NE(text.find("North 100 Jan"), std::string::npos) << text;
  EXPECT_NE(text.find("Rain"), std::string::npos) << text;
  // Every font embedded; no picture on the page.
  const std::string fonts = RunCommand("pdffonts " + picture_testing::Quoted(path) + " 2>&1");
  EXPECT_TRUE(picture_testing::AllFontsEmbedded(fonts)) << fonts;
  const std::string images = RunCommand("pdfimages -list " + picture_testing::Quoted(path) + " 2>&1");
  EXPECT_EQ(images.find(" image "), std::string::npos) << images;
}

TEST_F(VectorOutput, SvgShowsWhatThePixelsShowWithTextAsText) {
  const auto svg = vector_output::SvgOfRecording(recording_, "scene");
  ASSERT_TRUE(svg);
  EXPECT_NE(svg->find(">North 100 Jan</text>"), std::string::npos);
  const auto path = dir_ / "scene.svg";
  picture_testing::WriteFile(path, *svg);
  const auto page = picture_testing::RasteriseSvg(path, kWidth, kHeight);
  ASSERT_TRUE(page);
  EXPECT_LT(DifferingShare(pixels_, *page), 0.02);
}

TEST_F(VectorOutput, ComparisonSeesAMissingShape) {
  // The measure itself: a drawing without its ellipse differs from one with it.
  PixelBuffer other(kWidth, kHeight);
  DeviceContext dc(other);
  DrawScene(dc);
  SelectObject(dc, CreateSolidBrush(RGB(255, 0, 255)));
  Ellipse(dc, 120, 10, 220, 90);
  EXPECT_GT(DifferingShare(pixels_, other), 0.05);
}

}  // namespace
