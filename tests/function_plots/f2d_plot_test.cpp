/*
 * Tests ComputeF2DPoints, which evaluates the document's 2-D expressions over its x and y ranges.
 * It writes the results into the 1-based xValues, yValues and pointSymbols arrays and returns the
 * point count, or kF2DRefused after reporting a problem. An expression that uses both X and Y is
 * an implicit curve: its zeros are searched along grid lines, its points carry negative codes, and
 * it polls the keyboard so Escape can stop it. Other expressions are sampled n times across x. A
 * RecordingBackend captures message boxes and polls, and drawing goes to a 640 x 480 pixel buffer.
 */
#include "function_plots/f2d_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/objects.h"
#include "platform/window_system.h"
#include "tests/support/recording_backend.h"
#include "document/recovery.h"

namespace {

class F2DTest : public testing::Test {
 protected:
  // Both ranges run from -10 to 10, so the sample and grid positions in the tests are easy to work
  // out.
  F2DTest() : pixels_(640, 480), dc_(pixels_) {
    auto backend = std::make_unique<RecordingBackend>();
    backend_ = backend.get();
    win::InstallBackend(std::move(backend));
    doc_.xMin = doc_.yMin = -10;
    doc_.xMax = doc_.yMax = 10;
  }
  ~F2DTest() override { win::ShutdownBackend(); }

  // The expressions are stored from slot 1 upward, and their count and n are passed on as 16-bit
  // values.
  std::int16_t Compute(const std::vector<std::string>& expressions, int n) {
    for (std::size_t k = 0; k < expressions.size(); ++k)
      StoreText(doc_.expressions[k + 1], expressions[k]);
    return ComputeF2DPoints(doc_, dc_, gdi::Rect{0, 0, 640, 480},
                            static_cast<std::int16_t>(expressions.size()),
                            static_cast<std::int16_t>(n));
  }

  GraphDocument doc_;
  gdi::PixelBuffer pixels_;
  gdi::DeviceContext dc_;
  RecordingBackend* backend_ = nullptr;
};

// Letter case does not matter, so "y*x" is implicit. A constant or a single variable gives an
// explicit curve.
TEST(F2DExpressionKind, ImplicitWhenXAndYAppearAnywhere) {
  struct Case {
    const char* text;
    bool implicitCurve;
  };
  for (const Case& c : {Case{"SIN(X)+0*Y", true}, Case{"EXP(1)+Y", true}, Case{"y*x", true},
                        Case{"X^2", false}, Case{"COS(Y)", false}, Case{"2", false}})
    EXPECT_EQ(IsImplicitExpression(c.text), c.implicitCurve) << c.text;
}

// With n = 3 the step is (10 - -10) / 2 = 10, giving -10, 0 and 10. Each point of the first
// explicit curve gets code 42, and no message box appears.
TEST_F(F2DTest, ThreeSamplesAreTheEndsAndTheMiddle) {
  ASSERT_EQ(Compute({"X"}, 3), 3);
  EXPECT_EQ(doc_.xValues[1], -10);
  EXPECT_EQ(doc_.xValues[2], 0);
  EXPECT_EQ(doc_.xValues[3], 10);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(doc_.pointSymbols[i], 42);
  EXPECT_TRUE(backend_->boxes.empty());
}

TEST_F(F2DTest, TwoExplicitCurvesFollowEachOtherWithTheirCodes) {
  // Two curves at 100 samples each give points 1..100 with code 42 and points 101..200 with code
  // 111.
  ASSERT_EQ(Compute({"X", "X^2"}, 100), 200);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(doc_.pointSymbols[i], 42) << i;
  for (int i = 101; i <= 200; ++i) {
    EXPECT_EQ(doc_.pointSymbols[i], 111) << i;
    EXPECT_NEAR(doc_.yValues[i], doc_.xValues[i] * doc_.xValues[i], 1e-9);
  }
  EXPECT_NEAR(doc_.xValues[200], 10, 1e-9);
}

TEST_F(F2DTest, CircleIsFoundOnTheGridLines) {
  const int count = Compute({"X^2+Y^2-25"}, 100);
  ASSERT_GT(count, 40);
  for (int i = 1; i <= count; ++i) {
    // Points of an implicit curve take negative codes, and each one lies within 0.01 of radius 5.
    EXPECT_EQ(doc_.pointSymbols[i], -42);
    EXPECT_NEAR(std::hypot(doc_.xValues[i], doc_.yValues[i]), 5.0, 0.01) << i;
  }
}

TEST_F(F2DTest, AZeroOnAGridNodeGivesOnePoint) {
  // Four samples: grid lines at -10, 0 and 10; Y is zero on the middle row of every column.
  ASSERT_EQ(Compute({"Y+0*X"}, 4), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(doc_.yValues[i], 0);
  EXPECT_EQ(doc_.xValues[2], 0);
}

// n must lie between 3 and 300, and each final value must be greater than its initial one. Each
// refusal shows exactly one box captioned Error.
TEST_F(F2DTest, RefusedSettingsAreReported) {
  struct Case {
    int n;
    double xMax, yMax;
    const char* message;
  };
  for (const Case& c :
       {Case{2, 10, 10, "Illegal value of [n]"}, Case{301, 10, 10, "Illegal value of [n]"},
        Case{100, -10, 10, "Required: Final x-value > Initial x-value"},
        Case{100, 10, -10, "Required: Final y-value > Initial y-value"}}) {
    backend_->boxes.clear();
    doc_.xMax = c.xMax;
    doc_.yMax = c.yMax;
    EXPECT_EQ(Compute({"X"}, c.n), kF2DRefused);
    ASSERT_EQ(backend_->boxes.size(), 1u) << c.message;
    EXPECT_EQ(backend_->boxes[0].text, c.message);
    EXPECT_EQ(backend_->boxes[0].caption, "Error");
  }
}

TEST_F(F2DTest, SyntaxErrorNamesItsExpressionAfterTheFirstIsComputed) {
  // The first expression is computed before the second fails to parse, so its 50 points stay, and
  // the message numbers the bad expression from 1.
  EXPECT_EQ(Compute({"X", "X+*2", "X^2"}, 50), kF2DRefused);
  ASSERT_EQ(backend_->boxes.size(), 1u);
  EXPECT_EQ(backend_->boxes[0].text, "Syntax Error in 2-D Expression #2");
  EXPECT_EQ(doc_.pointSymbols[50], 42);
  EXPECT_NEAR(doc_.xValues[50], 10, 1e-9);
}

// SQRT of a negative X raises CalculationError of the Math kind, and the cursor show count ends
// where it started even though the call threw.
TEST_F(F2DTest, MathErrorThrowsAndPutsTheCursorBack) {
  const int showCount = win::detail::System().cursorShowCount;
  try {
    Compute({"SQRT(X)"}, 20);
    FAIL() << "no error";
  } catch (const CalculationError& e) {
    EXPECT_EQ(e.Kind(), CalculationErrorKind::Math);
  }
  EXPECT_EQ(win::detail::System().cursorShowCount, showCount);
}

TEST_F(F2DTest, EscapeAbandonsImplicitCurvesOnly) {
  // The third keyboard poll reports Escape. The implicit curve gives up with kF2DRefused and no
  // box, and every status text it drew is painted over.
  backend_->EscapeFromPoll(3);
  EXPECT_EQ(Compute({"X^2+Y^2-25"}, 100), kF2DRefused);
  EXPECT_EQ(backend_->polls, 3);
  EXPECT_TRUE(backend_->boxes.empty());
  // The status texts were written on the opaque white background and blanked out again.
  EXPECT_EQ(pixels_, gdi::PixelBuffer(640, 480));
  // Explicit curves never look at the keyboard; their status texts stay.
  EXPECT_EQ(Compute({"X"}, 100), 100);
  EXPECT_NE(pixels_, gdi::PixelBuffer(640, 480));
}

TEST_F(F2DTest, ThePointSetStopsAt1024) {
  struct Case {
    std::vector<std::string> expressions;
    int n;
    std::int16_t lastCode;
  };
  // Four explicit curves of 300 samples would give 1200 points, so the set is cut at 1024, inside
  // the fourth curve, whose code is 30. "0*X*Y" is zero everywhere and likewise fills the set.
  // Slot 1025 keeps its marker, 7, so nothing is written past the limit.
  for (const Case& c : {Case{{"X", "X", "X", "X"}, 300, 30}, Case{{"0*X*Y"}, 100, -42}}) {
    doc_.pointSymbols[1025] = 7;
    EXPECT_EQ(Compute(c.expressions, c.n), 1024);
    EXPECT_EQ(doc_.pointSymbols[1024], c.lastCode);
    EXPECT_EQ(doc_.pointSymbols[1025], 7);
  }
}

TEST_F(F2DTest, NoZeroInRangeWritesNoPoint) {
  EXPECT_EQ(Compute({"X^2+Y^2+1"}, 50), 0);
  // Even when no point is found, every GDI object that was created has been released.
  EXPECT_EQ(gdi::LiveObjectCount(), 0);
}

}  // namespace
