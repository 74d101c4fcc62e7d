#include "function_plots/g3d_projection.h"

#include <gtest/gtest.h>

#include <limits>

#include "function_plots/g3d_horizons.h"

namespace {

const G3DRanges kDefaultRanges{-10.0, 10.0, -10.0, 10.0, -1.0, 1.0};

// On 1024 x 768: cx 513, by 129, zs 153.6, H' 461, W' 819 (W'/2 409, W'/4 204).
TEST(G3DProjectionTest, ProjectsSamplesOfDefaultRanges) {
  struct Case {
    double x, y, value;
    gdi::Point expected;
  };
  const Case cases[] = {
      {-10, -10, 0, {59, 498}},   // front left, mid height
      {10, -10, 0, {468, 498}},   // front right
      {10, -10, 1, {468, 344}},   // 498 - 153.6 truncated toward zero
      {-10, -10, -1, {59, 651}},  // 498 + 153.6
      {10, 10, 1, {814, 113}},    // back: v = 267.5 rounds half down to 267
      {0, 10, 0, {609, 267}},     // d = -0.5: 609.5 truncated
  };
  const G3DProjection projection(1024, 768, kDefaultRanges);
  for (const Case& c : cases) {
    const gdi::Point p =
        projection.Project(projection.OriginOf(c.y), c.x, projection.HeightOf(c.value));
    EXPECT_EQ(p, c.expected) << "x " << c.x << " y " << c.y << " value " << c.value;
  }
}

TEST(G3DProjectionTest, UsesAtMost1024PixelsEachWay) {
  const G3DProjection clamped(1600, 1300, kDefaultRanges);
  const G3DProjection exact(1024, 1024, kDefaultRanges);
  EXPECT_EQ(clamped.Width(), 1024);
  EXPECT_EQ(clamped.Height(), 1024);
  for (double y : {-10.0, 0.0, 10.0}) {
    const gdi::Point a = clamped.Project(clamped.OriginOf(y), 3.0, clamped.HeightOf(0.25));
    const gdi::Point b = exact.Project(exact.OriginOf(y), 3.0, exact.HeightOf(0.25));
    EXPECT_EQ(a, b) << "y " << y;
  }
}

TEST(G3DProjectionTest, HoldsColumnsWithinTheHorizons) {
  // A tall narrow area puts the front curves left of the window; a negative size would put
  // them far beyond the last column.
  const G3DProjection tall(100, 1000, kDefaultRanges);
  EXPECT_EQ(tall.Project(tall.OriginOf(-10), -10, 0).x, 0);
  const G3DProjection inverted(100, -30000, kDefaultRanges);
  EXPECT_EQ(inverted.Project(inverted.OriginOf(-10), -10, 0).x, kLastHorizonColumn);
}

TEST(G3DProjectionTest, HoldsRowsFarOffTheScreenAtThe16BitLimits) {
  const G3DProjection projection(1024, 768, kDefaultRanges);
  const CurveOrigin front = projection.OriginOf(-10);
  EXPECT_EQ(projection.Project(front, 0, projection.HeightOf(1e12)).y, -32768);
  EXPECT_EQ(projection.Project(front, 0, projection.HeightOf(-1e12)).y, 32767);
}

TEST(G3DProjectionTest, BandsSplitHeightsInSixWithBoundariesGoingUp) {
  const double zs = 100.0;
  struct Case {
    double h;
    int band;
  };
  const Case cases[] = {{-100, 1}, {-66.71, 1}, {-66.69, 2}, {-33.31, 2}, {-33.29, 3}, {-1e-9, 3},
                        {0, 4},    {33.29, 4},  {33.31, 5},  {66.69, 5},  {66.71, 6},  {100, 6}};
  for (const Case& c : cases) EXPECT_EQ(BandOf(c.h, zs), c.band) << "h " << c.h;
}

TEST(G3DProjectionTest, RangesWithEqualOrNonFiniteEndsAreNotProjectable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(RangesProjectable(kDefaultRanges));
  EXPECT_TRUE(RangesProjectable({10, -10, 10, -10, 1, -1}));  // backwards is drawable
  for (G3DRanges r :
       {G3DRanges{2, 2, -10, 10, -1, 1}, G3DRanges{-10, 10, 5, 5, -1, 1},
        G3DRanges{-10, 10, -10, 10, 0, 0}, G3DRanges{nan, 10, -10, 10, -1, 1},
        G3DRanges{-10, inf, -10, 10, -1, 1}, G3DRanges{-1e308, 1e308, -1, 1, -1, 1}}) {
    EXPECT_FALSE(RangesProjectable(r)) << r.xMin << " " << r.xMax << " " << r.yMin << " " << r.yMax
                                       << " " << r.zMin << " " << r.zMax;
  }
}

TEST(G3DHorizonsTest, AdmitsOnlyPointsAboveOrBelowWhatEarlierCurvesDrew) {
  DataSets storage;
  G3DHorizons horizons(storage);
  horizons.Reset();
  EXPECT_TRUE(horizons.AdmitPoint(5, 300));  // first in the column
  EXPECT_TRUE(horizons.AdmitPoint(5, 301));  // a curve never hides its own points
  horizons.EndCurve();
  EXPECT_FALSE(horizons.AdmitPoint(5, 300));  // on what an earlier curve drew
  EXPECT_TRUE(horizons.AdmitPoint(5, 200));   // above
  EXPECT_TRUE(horizons.AdmitPoint(5, 400));   // below
  horizons.EndCurve();
  EXPECT_FALSE(horizons.AdmitPoint(5, 250));  // between
  EXPECT_TRUE(horizons.AdmitPoint(6, 250));   // another column is untouched
  horizons.EndCurve();
  EXPECT_EQ(horizons.Top(5), 200.0);
  EXPECT_EQ(horizons.Bottom(5), 400.0);
  // The horizons live in the point set: top in yValues, bottom in xValues, columns 0..1024.
  EXPECT_EQ(storage.yValues[5], 200.0);
  EXPECT_EQ(storage.xValues[5], 400.0);
  horizons.Reset();
  EXPECT_EQ(storage.yValues[1024], 9999.0);
  EXPECT_EQ(storage.xValues[0], -9999.0);
  EXPECT_EQ(storage.xValues[1025], 0.0);  // past the last column nothing is written
}

// A drawn segment covers every column between its ends at its interpolated height, in
// either direction.
TEST(G3DHorizonsTest, SegmentsCoverTheColumnsBetweenTheirEnds) {
  DataSets storage;
  G3DHorizons horizons(storage);
  horizons.Reset();
  ASSERT_TRUE(horizons.AdmitPoint(10, 100));
  ASSERT_TRUE(horizons.AdmitPoint(20, 200));
  horizons.ExtendAlong({10, 100}, {20, 200});
  ASSERT_TRUE(horizons.AdmitPoint(40, 0));
  horizons.ExtendAlong({40, 0}, {30, 100});
  horizons.EndCurve();
  EXPECT_EQ(horizons.Top(15), 150.0);
  EXPECT_EQ(horizons.Bottom(15), 150.0);
  EXPECT_EQ(horizons.Top(35), 50.0);
  EXPECT_EQ(horizons.Top(30), 9999.0);  // the far end is not the segment's to set
  EXPECT_EQ(horizons.Top(21), 9999.0);
}

}  // namespace
