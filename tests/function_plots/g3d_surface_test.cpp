#include "function_plots/g3d_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "function_plots/g3d_curve_tracer.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/window.h"
#include "document/palette.h"
#include "document/recovery.h"
#include "shell/graph_renderers.h"
#include "tests/support/recording_backend.h"

namespace {

constexpr PaletteIndex kBackground = 15;
constexpr PaletteIndex kAxis = 13;

struct Options {
  std::int16_t frame = 0;
  std::int16_t bands = 1;
  std::int16_t accuracy = kAccuracyLow;
};

class G3DSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<RecordingBackend>();
    backend_ = backend.get();
    win::InstallBackend(std::move(backend));
    ResetDocumentDefaults(*doc_);
    // Every slot a colour of its own, none the background's.
    doc_->colorSlots = {kAxis, 9, 10, 11, 12, 14, 2, 3, 5, 6, 8};
    objectsBefore_ = gdi::LiveObjectCount();
  }
  void TearDown() override { win::ShutdownBackend(); }

  // Draws `text` into a fresh white area; returns the context's pen afterwards.
  gdi::Pen Draw(gdi::PixelBuffer& pixels, std::string_view text, Options o = {}) {
    StoreText(doc_->expressions[0], text);
    pixels.Fill(PaletteColor(kBackground));
    gdi::DeviceContext dc(pixels);
    penBefore_ = dc.GetState().pen;
    // As the paint draws the kind: the surface, its title and annotations, the results kept.
    doc_->showGrid = o.frame;
    doc_->bandColoring = o.bands;
    doc_->g3dAccuracy = o.accuracy;
    DrawGraphOfKind(*doc_, dc, pixels.Bounds(), BrushSet{}, display::kDrawG3D, ScreenColors(*doc_));
    return dc.GetState().pen;
  }

  [[nodiscard]] gdi::ColorRef Slot(int k) const {
    return PaletteColor(doc_->colorSlots[static_cast<std::size_t>(k)]);
  }

  static int Count(const gdi::PixelBuffer& pixels, gdi::ColorRef color, int fromRow = 0) {
    int n = 0;
    for (int y = fromRow; y < pixels.Height(); ++y)
      for (gdi::ColorRef c : pixels.Row(y)) n += c == color;
    return n;
  }
  // Pixels in any surface colour (slots 1..6).
  int SurfacePixels(const gdi::PixelBuffer& pixels) const {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += Count(pixels, Slot(k));
    return n;
  }

  void ExpectNothingLeft() {
    EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore_);
    EXPECT_EQ(gdi::LiveDeviceContextCount(), 0);
    EXPECT_EQ(win::GetCursor().id, static_cast<std::uint32_t>(win::IDC_ARROW));
  }

  std::unique_ptr<GraphDocument> doc_ = std::make_unique<GraphDocument>();
  RecordingBackend* backend_ = nullptr;
  gdi::Pen penBefore_;
  int objectsBefore_ = 0;
};

// Constant functions (G = 0 among them) draw flat curves, each in the band of its height; the
// front curve lies on the row its height projects to.
TEST_F(G3DSurfaceTest, ConstantFunctionsDrawFlatCurvesInTheirBand) {
  struct Case {
    std::string_view text;
    std::int16_t bands;
    int slot;
    int frontRow;
  };
  const Case cases[] = {
      {"0", 1, 4, 498},      // exactly on the band 3/4 boundary: not below it
      {"0.5", 1, 5, 421},    // 498 - 76.8
      {"-1", 1, 1, 651},     // 498 + 153.6
      {"1", 1, 6, 344},      // 498 - 153.6
      {"-0.34", 1, 2, 550},  // 498 + 52.224
      {"-0.2", 1, 3, 528},   // 498 + 30.72
      {"0.5", 0, 1, 421},    // bands off: one colour
  };
  gdi::PixelBuffer pixels(1024, 768);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Draw(pixels, c.text, Options{0, c.bands, kAccuracyLow});
    const gdi::ColorRef color = Slot(c.slot);
    EXPECT_EQ(SurfacePixels(pixels), Count(pixels, color)) << "one colour only";
    // The front curve runs from column 59 up to (not including) column 468.
    EXPECT_EQ(pixels.At(59, c.frontRow), color);
    EXPECT_EQ(pixels.At(467, c.frontRow), color);
    EXPECT_EQ(pixels.At(468, c.frontRow), PaletteColor(kBackground));
    EXPECT_EQ(pixels.At(58, c.frontRow), PaletteColor(kBackground));
    EXPECT_EQ(doc_->activeColorSlots, c.bands == 1 ? 6 : 1);
  }
  ExpectNothingLeft();
}

TEST_F(G3DSurfaceTest, AreaWiderOrTallerThan1024IsDrawnAs1024) {
  gdi::PixelBuffer large(1300, 1100);
  gdi::PixelBuffer exact(1024, 1024);
  Draw(large, "SIN(X)*COS(Y)", Options{1, 1, kAccuracyLow});
  Draw(exact, "SIN(X)*COS(Y)", Options{1, 1, kAccuracyLow});
  int differing = 0;
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) differing += large.At(x, y) != exact.At(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_GT(SurfacePixels(exact), 1000);
}

TEST_F(G3DSurfaceTest, PointsLeftOfTheWindowAreDrawnInColumnZero) {
  // In a tall narrow area the front curves project left of the window. G = X/10 makes each of
  // them a vertical run in column 0 (from 448 to 848 for the front curve).
  gdi::PixelBuffer pixels(100, 1000);
  Draw(pixels, "X/10", Options{0, 0, kAccuracyLow});
  int frontRun = 0;
  for (int y = 449; y <= 848; ++y) frontRun += pixels.At(0, y) == Slot(1);
  EXPECT_EQ(frontRun, 400);
  EXPECT_LT(doc_->yValues[0], 448.0);  // top horizon of column 0: later curves reach higher
  EXPECT_EQ(doc_->xValues[0], 848.0);  // bottom horizon of column 0: the front curve at xMin
}

// The axis colour shows outside the title band only when the frame is on.
TEST_F(G3DSurfaceTest, FrameSwitchDecidesWhetherTheAxisColourAppears) {
  StoreText(doc_->mainTitle, "Surface");
  gdi::PixelBuffer pixels(1024, 768);
  for (std::int16_t frame : {0, 1}) {
    SCOPED_TRACE(frame);
    Draw(pixels, "SIN(X)*COS(Y)", Options{frame, 1, kAccuracyMedium});
    const int titleBand = 7 + 24 + 8;  // title top at cw, 24 high, a margin
    EXPECT_GT(Count(pixels, PaletteColor(kAxis)), 0) << "the title";
    if (frame == 0) {
      EXPECT_EQ(Count(pixels, PaletteColor(kAxis), titleBand), 0);
    } else {
      EXPECT_GT(Count(pixels, PaletteColor(kAxis), titleBand), 200);
    }
  }
  ExpectNothingLeft();
}

TEST_F(G3DSurfaceTest, EscapeDuringTheFrameLeavesTextAloneAndDrawsNoSurface) {
  StoreText(doc_->mainTitle, "Surface");
  backend_->EscapeFromPoll(5);  // second frame pass
  gdi::PixelBuffer pixels(1024, 768);
  const gdi::Pen penAfter = Draw(pixels, "sin(x)*cos(y)", Options{1, 1, kAccuracyLow});
  EXPECT_EQ(backend_->polls, 5);
  EXPECT_EQ(TextOf(doc_->expressions[0]), "sin(x)*cos(y)");
  EXPECT_EQ(SurfacePixels(pixels), 0);
  EXPECT_GT(Count(pixels, PaletteColor(kAxis)), 0) << "the first frame edge";
  EXPECT_EQ(Count(pixels, PaletteColor(kAxis), 40), Count(pixels, PaletteColor(kAxis)))
      << "no title";
  EXPECT_TRUE(backend_->boxes.empty());
  EXPECT_EQ(penAfter, penBefore_);
  ExpectNothingLeft();
}

TEST_F(G3DSurfaceTest, EscapeDuringTheSurfaceStopsBeforeTheTitle) {
  StoreText(doc_->mainTitle, "Surface");
  backend_->EscapeFromPoll(400);
  gdi::PixelBuffer pixels(1024, 768);
  Draw(pixels, "SIN(X)*COS(Y)", Options{0, 1, kAccuracyLow});
  EXPECT_EQ(backend_->polls, 400);
  EXPECT_GT(SurfacePixels(pixels), 0);
  EXPECT_EQ(Count(pixels, PaletteColor(kAxis)), 0);
  ExpectNothingLeft();
}

// Escape is polled once before every sample: (ny + 1) x (nx + 1) for the surface, 9 for the
// frame.
TEST_F(G3DSurfaceTest, SamplesEveryGridPointOfTheAccuracy) {
  struct Case {
    std::int16_t accuracy;
    std::int16_t frame;
    long samples;
  };
  const Case cases[] = {{kAccuracyLow, 0, 1836},
                        {kAccuracyMedium, 0, 8591},
                        {kAccuracyHigh, 0, 20301},
                        {kAccuracyHigh, 1, 20310},
                        {0, 0, 8591}};  // an unknown accuracy draws at medium
  gdi::PixelBuffer pixels(640, 480);
  for (const Case& c : cases) {
    backend_->polls = 0;
    Draw(pixels, "X*Y/100", Options{c.frame, 0, c.accuracy});
    EXPECT_EQ(backend_->polls, c.samples) << c.accuracy << " frame " << c.frame;
  }
}

TEST_F(G3DSurfaceTest, SyntaxErrorIsReportedAndStopsTheDrawing) {
  gdi::PixelBuffer pixels(1024, 768);
  const gdi::Pen penAfter = Draw(pixels, "sin(x", Options{1, 1, kAccuracyLow});
  ASSERT_EQ(backend_->boxes.size(), 1u);
  EXPECT_EQ(backend_->boxes[0].text, "Syntax Error in G(X,Y)...");
  EXPECT_EQ(backend_->boxes[0].caption, "Error");
  EXPECT_EQ(backend_->beeps.size(), 1u);
  EXPECT_EQ(backend_->polls, 10) << "the frame, then the first sample";
  EXPECT_EQ(SurfacePixels(pixels), 0);
  EXPECT_EQ(TextOf(doc_->expressions[0]), "sin(x");
  EXPECT_EQ(penAfter, penBefore_);
  ExpectNothingLeft();
}

// A math-library error in G, or a height too large for the projection's arithmetic (1/0 gives
// the largest double), abandons the drawing through the recovery point.
TEST_F(G3DSurfaceTest, CalculationErrorsUnwindWithEverythingReleased) {
  struct Case {
    std::string_view text;
    CalculationErrorKind kind;
  };
  const Case cases[] = {{"SQRT(X)", CalculationErrorKind::Math},
                        {"1/0", CalculationErrorKind::FloatingPoint}};
  gdi::PixelBuffer pixels(1024, 768);
  for (const Case& c : cases) {
    try {
      Draw(pixels, c.text, Options{1, 1, kAccuracyLow});
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const CalculationError& e) {
      EXPECT_EQ(e.Kind(), c.kind) << c.text;
    }
    EXPECT_EQ(backend_->polls, 10) << "the frame, then the first sample";
    backend_->polls = 0;
  }
  ExpectNothingLeft();
}

// Equal ends would divide by zero: the drawing stops with an arithmetic fault before any
// pixel is drawn.
TEST_F(G3DSurfaceTest, RangeWithEqualEndsRaisesAnArithmeticFault) {
  gdi::PixelBuffer pixels(640, 480);
  for (int range = 0; range < 3; ++range) {
    ResetDocumentDefaults(*doc_);
    double* ends[3][2] = {
        {&doc_->xMin, &doc_->xMax}, {&doc_->yMin, &doc_->yMax}, {&doc_->zMin, &doc_->zMax}};
    *ends[range][0] = *ends[range][1] = 3.0;
    try {
      Draw(pixels, "X+Y", Options{1, 1, kAccuracyLow});
      ADD_FAILURE() << "no error for range " << range;
    } catch (const CalculationError& e) {
      EXPECT_EQ(e.Kind(), CalculationErrorKind::FloatingPoint);
    }
    EXPECT_EQ(backend_->polls, 0);
    EXPECT_EQ(Count(pixels, PaletteColor(kBackground)), 640 * 480);
  }
  ExpectNothingLeft();
}

TEST_F(G3DSurfaceTest, BackwardsXRangeDrawsNothingAndDoesNotFail) {
  std::swap(doc_->xMin, doc_->xMax);
  gdi::PixelBuffer pixels(640, 480);
  Draw(pixels, "X+Y", Options{1, 1, kAccuracyLow});
  EXPECT_EQ(backend_->polls, 0);
  EXPECT_EQ(SurfacePixels(pixels), 0);
  ExpectNothingLeft();
}

// A curve lying between two curves drawn in front of it is hidden where both cover its
// columns and shows only where it passes beyond them; the pen is lifted over the hidden part.
// On 640 x 480 with x over 0..256 in 128 intervals every sample lies 2 pixels from the last,
// and the three curves start on even columns, so their samples share columns.
TEST_F(G3DSurfaceTest, CurveBetweenEarlierCurvesIsHidden) {
  gdi::PixelBuffer pixels(640, 480);
  pixels.Fill(PaletteColor(kBackground));
  gdi::DeviceContext dc(pixels);
  const G3DRanges ranges{0, 256, -10, 10, -1, 1};
  const G3DProjection projection(640, 480, ranges);
  G3DHorizons horizons(*doc_);
  horizons.Reset();
  G3DPens pens(dc, kAxis, doc_->colorSlots);
  G3DCurveTracer tracer(dc, projection, ranges, horizons, pens, false);
  // High at y = -10 (row 214, columns 38..294), low at y = -8.5 (row 396, columns 54..310),
  // then mid height at y = -6.5 (row 285, columns 76..332).
  pens.SelectSolid(1);
  ASSERT_EQ(tracer.TraceCurve(-10, 128, CurveHeights{{}, 1.0}, false), TraceEnd::Completed);
  ASSERT_EQ(tracer.TraceCurve(-8.5, 128, CurveHeights{{}, -1.0}, false), TraceEnd::Completed);
  pens.SelectSolid(2);
  ASSERT_EQ(tracer.TraceCurve(-6.5, 128, CurveHeights{{}, 0.0}, false), TraceEnd::Completed);

  EXPECT_EQ(pixels.At(38, 214), Slot(1));
  EXPECT_EQ(pixels.At(293, 214), Slot(1));
  for (int x = 0; x < 640; ++x) {
    const bool shown = x >= 296 && x < 332;
    EXPECT_EQ(pixels.At(x, 285) == Slot(2), shown) << "column " << x;
  }
}

// At low accuracy samples lie about five pixels apart, and each curve starts a few pixels to
// the right of the one before, so a curve's samples fall into columns where the earlier curves
// had none. Hidden between a high curve in front and a low one behind, it must still draw
// nothing where both of them pass: they hide it along their whole drawn lines.
TEST_F(G3DSurfaceTest, CurveBetweenEarlierCurvesStaysHiddenBetweenTheirSamples) {
  gdi::PixelBuffer pixels(640, 480);
  pixels.Fill(PaletteColor(kBackground));
  gdi::DeviceContext dc(pixels);
  const G3DRanges ranges{-10, 10, -10, 10, -1, 1};
  const G3DProjection projection(640, 480, ranges);
  G3DHorizons horizons(*doc_);
  horizons.Reset();
  G3DPens pens(dc, kAxis, doc_->colorSlots);
  G3DCurveTracer tracer(dc, projection, ranges, horizons, pens, false);
  constexpr int kLowIntervals = 50;
  pens.SelectSolid(1);
  ASSERT_EQ(tracer.TraceCurve(-10, kLowIntervals, CurveHeights{{}, 1.0}, false),
            TraceEnd::Completed);
  ASSERT_EQ(tracer.TraceCurve(-9.5, kLowIntervals, CurveHeights{{}, -1.0}, false),
            TraceEnd::Completed);
  pens.SelectSolid(2);
  ASSERT_EQ(tracer.TraceCurve(-9, kLowIntervals, CurveHeights{{}, 0.0}, false),
            TraceEnd::Completed);

  // The columns both earlier curves span: from the back curve's first to the front's last.
  const int first = projection.Project(projection.OriginOf(-9.5), -10, 0).x;
  const int last = projection.Project(projection.OriginOf(-10), 10, 0).x;
  ASSERT_GT(last - first, 200);
  int shownInside = 0, shownBeyond = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (pixels.At(x, y) != Slot(2)) continue;
      (x >= first && x < last ? shownInside : shownBeyond) += 1;
    }
  }
  EXPECT_EQ(shownInside, 0);
  EXPECT_GT(shownBeyond, 0);  // past the front curve's end it shows
}

// High accuracy in a narrow window puts several samples of a curve into one column; a curve
// must not hide its own samples, so a flat plane is drawn as unbroken lines: in every row the
// pixels form one run, but for the lone pixel where a curve behind peeks out past the
// unpainted end point of the one in front.
TEST_F(G3DSurfaceTest, FlatPlaneInANarrowWindowDrawsUnbrokenLines) {
  gdi::PixelBuffer pixels(400, 300);
  Draw(pixels, "0", Options{0, 0, kAccuracyHigh});
  int rows = 0;
  for (int y = 0; y < 300; ++y) {
    int painted = 0, longest = 0, run = 0;
    for (int x = 0; x < 400; ++x) {
      run = pixels.At(x, y) == Slot(1) ? run + 1 : 0;
      painted += run > 0;
      longest = std::max(longest, run);
    }
    if (painted == 0) continue;
    ++rows;
    EXPECT_GE(longest, painted - 1) << "row " << y;
  }
  EXPECT_GT(rows, 50);
  ExpectNothingLeft();
}

}  // namespace
