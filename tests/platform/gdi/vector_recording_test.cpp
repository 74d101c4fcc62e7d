// A device context that records vectors: what each primitive records, against the pixels the
// same call paints.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

// The brush colour the fills use, so PixelsOfColor can pick out exactly the pixels a fill painted
// apart from the black outlines.
constexpr ColorRef kRed = RGB(255, 0, 0);

using PixelSet = std::set<std::pair<int, int>>;

// The pixels covered by a path made only of whole-pixel rectangles (as fills of pixel runs
// are recorded).
PixelSet PixelsOfRects(const VectorPath& path) {
  // Reads each subpath as a rectangle: Move gives one corner, the second Line after it gives the
  // opposite corner, and Close fills the half-open range between them. For example, Move(2,30),
  // Line(9,30), Line(9,40), Line(2,40), Close adds x 2..8 on rows 30..39, which is 70 pixels.
  PixelSet pixels;
  PointF first{}, opposite{};
  // Counts the Lines since the last Move, so only the second one is taken as the opposite corner;
  // the first and third are passed over.
  int corner = 0;
  for (const PathStep& step : path.Steps()) {
    if (step.kind == PathStep::Kind::Move) {
      first = step.point;
      corner = 0;
    } else if (step.kind == PathStep::Kind::Line && ++corner == 2) {
      opposite = step.point;
    } else if (step.kind == PathStep::Kind::Close) {
      // The loops run only when the first corner is above and left of the opposite one, and
      // emplace failing means two recorded rectangles share a pixel.
      for (int y = static_cast<int>(first.y); y < static_cast<int>(opposite.y); ++y)
        for (int x = static_cast<int>(first.x); x < static_cast<int>(opposite.x); ++x)
          EXPECT_TRUE(pixels.emplace(x, y).second) << "rectangles overlap at " << x << "," << y;
    }
  }
  return pixels;
}

// Collects every pixel whose colour exactly equals c, scanning the whole buffer row by row.
PixelSet PixelsOfColor(const PixelBuffer& b, ColorRef c) {
  PixelSet pixels;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.At(x, y) == c) pixels.emplace(x, y);
  return pixels;
}

// Searches the ops from the newest back and returns the latest one holding the Op alternative of
// the variant.
template <typename Op>
const Op& Last(const VectorRecording& r) {
  for (auto it = r.Ops().rbegin(); it != r.Ops().rend(); ++it)
    if (const Op* op = std::get_if<Op>(&*it)) return *op;
  // With no match, the failure is logged and a static default Op is returned, so the caller gets a
  // valid reference and its own checks fail instead of crashing.
  ADD_FAILURE() << "no such op recorded";
  static const Op none{};
  return none;
}

// Members initialise in declaration order, so the buffer exists before dc paints into it; pixels
// and recording share the 60x40 size, and the constructor attaches the recording so each later
// call on dc both paints and records.
struct Recorder {
  PixelBuffer pixels{60, 40};
  VectorRecording recording{60, 40};
  DeviceContext dc{pixels};
  Recorder() { dc.SetRecording(&recording); }
};

TEST(VectorRecording, RunsBecomeRectanglesCoveringExactlyThem) {
  // A disc of runs, given out of order, plus a block of equal runs that must merge.
  std::vector<PixelRun> runs;
  PixelSet expected;
  for (int y = 0; y < 21; ++y) {
    // The half-width of a radius-10 disc centred on column 10: row offset 0 gives half 10,
    // covering x 0..20, and offset 10 gives half 0, the single pixel x 10. Rows are pushed bottom
    // first, out of order.
    const int half = static_cast<int>(std::sqrt(100.0 - (y - 10) * (y - 10)));
    runs.push_back(PixelRun{20 - y, 10 - half, 11 + half});
    for (int x = 10 - half; x < 11 + half; ++x) expected.emplace(x, 20 - y);
  }
  // Ten identical runs on consecutive rows, x 2..8 on rows 30..39.
  for (int y = 30; y < 40; ++y) {
    runs.push_back(PixelRun{y, 2, 9});
    for (int x = 2; x < 9; ++x) expected.emplace(x, y);
  }
  const VectorPath path = PathOfRuns(runs);
  // The coverage must match exactly, with no overlap. The size bound that follows allows five
  // steps each for 21 disc rows plus one rectangle for the whole block.
  EXPECT_EQ(PixelsOfRects(path), expected);
  // The disc's rows pair up above and below the middle at most; the block is one rectangle.
  EXPECT_LE(path.Steps().size(), 5u * (21 + 1));
}

TEST(VectorRecording, FloodFillRecordsTheRegionItFilled) {
  Recorder r;
  Ellipse(r.dc, 5, 5, 50, 35);
  SelectObject(r.dc, CreateSolidBrush(kRed));
  // Starts inside the ellipse and spreads until it meets the black ellipse outline.
  ASSERT_TRUE(FloodFill(r.dc, 27, 20, kBlack));
  const ShapeOp& fill = Last<ShapeOp>(r.recording);
  ASSERT_TRUE(fill.fill.has_value());
  EXPECT_EQ(fill.fill->color, kRed);
  EXPECT_FALSE(fill.stroke.has_value());
  // The recorded rectangles must cover exactly the pixels the fill painted.
  EXPECT_EQ(PixelsOfRects(fill.path), PixelsOfColor(r.pixels, kRed));
}

TEST(VectorRecording, ShapesRecordDeviceGeometryThroughPixelCentres) {
  Recorder r;
  SetMapMode(r.dc, MM_ISOTROPIC);
  SetWindowExt(r.dc, 100, 100);
  // Isotropic scaling halves both axes, and the negative y extent flips y. With origin 40, logical
  // y 20 maps to 40 - 20 * 0.5 = 30, and logical x 10 maps to 5.
  SetViewportExt(r.dc, 50, -50);
  SetViewportOrg(r.dc, 0, 40);
  SelectClipRgn(r.dc, CreateRectRgn(0, 0, 30, 40));
  SelectObject(r.dc, CreateSolidBrush(kRed));
  Rectangle(r.dc, 10, 20, 50, 60);  // device (5, 30) .. (25, 10)
  const ShapeOp& rect = Last<ShapeOp>(r.recording);
  ASSERT_TRUE(rect.fill && rect.stroke);
  const auto steps = rect.path.Steps();
  ASSERT_EQ(steps.size(), 5u);
  // Corners sit on pixel centres: device (5,10) becomes (5.5,10.5), and the exclusive corner
  // (25,30) becomes the centre of its last pixel, (24.5,29.5).
  EXPECT_EQ(steps[0].point, (PointF{5.5, 10.5}));
  EXPECT_EQ(steps[2].point, (PointF{24.5, 29.5}));
  // The clip is recorded beside the path rather than cut into it.
  EXPECT_EQ(rect.clip, (Rect{0, 0, 30, 40}));

  // A styled pen's pattern runs on from one LineTo to the next.
  SelectObject(r.dc, CreatePen(PS_DOT, 0, kBlack));
  MoveTo(r.dc, 0, 0);
  LineTo(r.dc, 14, 0);  // 7 device pixels
  LineTo(r.dc, 14, 40);
  const ShapeOp& second = Last<ShapeOp>(r.recording);
  ASSERT_TRUE(second.stroke);
  EXPECT_EQ(second.stroke->dashes, (std::vector<double>{3, 3}));
  // At half scale the first LineTo covers 7 device pixels, so the second stroke's pattern starts 7
  // into the 6-long dash cycle, which is 1.
  EXPECT_EQ(std::fmod(second.stroke->dashOffset, 6), 7 % 6);
}

TEST(VectorRecording, PiesRecordTheirWedge) {
  Recorder r;
  SelectObject(r.dc, CreateSolidBrush(kRed));
  // A quarter from three o'clock to twelve o'clock of a circle centred at (20.5, 20.5).
  Pie(r.dc, 10, 10, 31, 31, 40, 20, 20, 0);
  const ShapeOp& pie = Last<ShapeOp>(r.recording);
  const auto steps = pie.path.Steps();
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].point, (PointF{20.5, 20.5}));
  EXPECT_EQ(steps[1].kind, PathStep::Kind::Arc);
  EXPECT_NEAR(steps[1].startDegrees, 0, 1e-9);
  EXPECT_NEAR(steps[1].sweepDegrees, 90, 1e-9);
  // The arc's box is inset to pixel centres, the same way Rectangle's corners are.
  EXPECT_EQ(steps[1].box, (RectF{10.5, 10.5, 30.5, 30.5}));
}

TEST(VectorRecording, TextKeepsItsCharactersAtThePixelsPenPositions) {
  Recorder r;
  SetTextAlign(r.dc, TA_CENTER | TA_BASELINE);
  const std::string text = "Jan 100";
  TextOut(r.dc, 30, 30, text);
  const TextOp& op = Last<TextOp>(r.recording);
  // One glyph for each character; the text is ASCII, so each char converts to char32_t unchanged.
  ASSERT_EQ(op.glyphs.size(), text.size());
  ASSERT_FALSE(op.fonts.empty());
  EXPECT_TRUE(std::filesystem::exists(op.fonts[0].file)) << op.fonts[0].file;
  EXPECT_EQ(op.baseline, 30);
  // With TA_CENTER, x = 30 is the middle of the string, so the first pen position is half the
  // extent to its left (integer division). Each later glyph's x adds the width of the text before
  // it.
  const int left = 30 - GetTextExtent(r.dc, text).width / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(op.glyphs[i].character, static_cast<char32_t>(text[i]));
    EXPECT_EQ(op.glyphs[i].x, left + GetTextExtent(r.dc, text.substr(0, i)).width) << i;
  }
}

TEST(VectorRecording, RasterOperationsRecordThePixelsTheyLeft) {
  Recorder r;
  Rectangle(r.dc, 0, 0, 20, 20);
  PatBlt(r.dc, 5, 5, 30, 10, DSTINVERT);
  const ImageOp& image = Last<ImageOp>(r.recording);
  // The blit covers 30x10 from (5,5), so the exclusive corner is (35,15).
  EXPECT_EQ(image.dest, (Rect{5, 5, 35, 15}));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(image.pixels.At(x, y), r.pixels.At(x + 5, y + 5));
}

TEST(BlackInk, EveryColourButWhitePrintsBlackAndPatternsStay) {
  auto page = CreatePageDC(16, 16, 300, 300);
  page->SetBlackInk(true);
  // Black ink reduces the page to two colours.
  EXPECT_EQ(GetDeviceCaps(*page, NUMCOLORS), 2);
  const std::pair<ColorRef, ColorRef> cases[] = {{RGB(128, 0, 0), kBlack},
                                                 {RGB(255, 255, 0), kBlack},
                                                 {RGB(255, 255, 254), kBlack},
                                                 {kWhite, kWhite}};
  // SetPixel returns the colour actually printed: even (255,255,254) comes out black, and only
  // exact white stays white.
  for (const auto& [asked, printed] : cases) EXPECT_EQ(SetPixel(*page, 0, 0, asked), printed);

  // A pattern in dark red on white keeps its pattern, in black.
  const std::uint8_t checker[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                  0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  SetTextColor(*page, RGB(128, 0, 0));
  SetBkColor(*page, kWhite);
  // The pattern brush takes its two colours from the text and background colours set just before.
  // The dark red prints black, so the 16x16 = 256 pixels split between black and white alone.
  FillRect(*page, Rect{0, 0, 16, 16}, CreatePatternBrush(CreateBitmap(8, 8, 1, 1, checker)));
  EXPECT_EQ(testing::CountColor(page->Target(), kBlack), 128);
  EXPECT_EQ(testing::CountColor(page->Target(), kWhite), 128);

  // Block transfers print black ink too: a coloured picture copied and stretched.
  FillRect(*page, Rect{0, 0, 16, 16}, CreateSolidBrush(kWhite));
  PixelBuffer screenPixels(1, 1);
  DeviceContext screen(screenPixels);
  // A memory DC compatible with a 1x1 screen, holding a 16x8 blue bitmap as the source of both
  // blits.
  auto memory = CreateCompatibleDC(&screen);
  SelectObject(*memory, CreateCompatibleBitmap(screen, 16, 8));
  FillRect(*memory, Rect{0, 0, 16, 8}, CreateSolidBrush(RGB(0, 0, 255)));
  BitBlt(*page, 0, 0, 16, 8, memory.get(), 0, 0, SRCCOPY);
  StretchBlt(*page, 0, 8, 16, 8, memory.get(), 0, 0, 8, 4, SRCCOPY);
  // The straight copy fills the top half, and the stretch of the 8x4 corner fills the bottom half,
  // so all 256 pixels print black.
  EXPECT_EQ(testing::CountColor(page->Target(), kBlack), 256);
}

TEST(StockFonts, KeepTheirPointSizeOnAPrinter) {
  PixelBuffer screenPixels(10, 10);
  DeviceContext screen(screenPixels);
  auto printer = CreatePageDC(100, 100, 300, 300);
  const std::pair<int, std::pair<int, int>> fonts[] = {{SYSTEM_FONT, {16, 7}},
                                                       {OEM_FIXED_FONT, {16, 8}}};
  for (const auto& [font, cell] : fonts) {
    SelectObject(screen, GetStockObject(font));
    SelectObject(*printer, GetStockObject(font));
    TextMetrics onScreen, onPaper;
    GetTextMetrics(screen, onScreen);
    GetTextMetrics(*printer, onPaper);
    EXPECT_EQ(onScreen.tmHeight, cell.first);
    EXPECT_EQ(onScreen.tmAveCharWidth, cell.second);
    // The screen cell scales by 300/96 on the printer: 16 * 300 / 96 = 50 rows.
    EXPECT_EQ(onPaper.tmHeight, cell.first * 300 / 96);
    // Widths scale the same way: 7 * 300 / 96 = 21.875, so a rounded 22 passes within 0.5.
    EXPECT_NEAR(onPaper.tmAveCharWidth, cell.second * 300.0 / 96, 0.5);
    EXPECT_NEAR(GetTextExtent(*printer, "North").width,
                GetTextExtent(screen, "North").width * 300.0 / 96, 5);
  }
}

}  // namespace
}  // namespace gdi
