// The start screen on a 600 x 400 client area: circle, squares and their colours, early stop.

#include "shell/start_screen.h"

#include <cmath>
#include <map>

#include "platform/gdi/shapes.h"
#include "tests/support/program_fixture.h"

namespace {

using shell_testing::ProgramTest;

constexpr int kRounds = 24;
constexpr int kWidth = 600, kHeight = 400, kCx = 300, kCy = 200, kRadius = 196;

struct Picture {
  gdi::PixelBuffer pixels{kWidth, kHeight, gdi::kBlack};
  std::map<gdi::ColorRef, int> colors;  // pixel count of each colour
};

Picture DrawStart(GraphDocument& doc) {
  Picture picture;
  gdi::DeviceContext dc(picture.pixels);
  DrawStartScreen(doc, dc, gdi::Rect{0, 0, kWidth, kHeight});
  for (int y = 0; y < kHeight; ++y)
    for (gdi::ColorRef c : picture.pixels.Row(y)) ++picture.colors[c];
  return picture;
}

// Side k (1..4) of round n runs between vertices k and k - 1, in pen (5(n-1) + k) mod 15 + 1.
int SidePen(int round, int side) {
  return (5 * (round - 1) + side) % 15 + 1;
}

gdi::Point Vertex(int round, int j) {
  const double t = (4 * round - 4 + 90 * j) * 3.1415927 / 180.0;
  return {static_cast<int>(std::cos(t) * kRadius + kCx),
          static_cast<int>(kCy - std::sin(t) * kRadius)};
}

bool NearColor(const gdi::PixelBuffer& pixels, gdi::Point p, gdi::ColorRef color) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (pixels.Get(p.x + dx, p.y + dy) == color) return true;
  return false;
}

TEST_F(ProgramTest, StartScreenCircleHasRadius196RoundTheCentre) {
  script().KeyDownAfterPolls(win::VK_ESCAPE, 0);  // one round: no white square sides yet
  const Picture picture = DrawStart(doc());
  const gdi::ColorRef white = PaletteColor(15);
  EXPECT_EQ(picture.pixels.Get(kCx, kCy - kRadius), white);
  // The bounding box (104, 4)..(496, 396) excludes its right and bottom edges, so the circle's
  // pixel centres lie round (299.5, 199.5).
  int onCircle = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool text = x > 150 && x < 450 && y > 175 && y < 235;
      if (text || picture.pixels.At(x, y) != white) continue;
      const double distance = std::hypot(x - (kCx - 0.5), y - (kCy - 0.5));
      EXPECT_NEAR(distance, kRadius - 0.5, 1.0) << "white pixel at " << x << "," << y;
      ++onCircle;
    }
  }
  EXPECT_GT(onCircle, 4 * kRadius);  // the whole circle, not a few points of it
}

TEST_F(ProgramTest, StartScreenSquaresAndEarlyStop) {
  struct Case {
    int heldKey;  // 0: nothing held
    int lastRound;
  };
  for (const Case c : {Case{0, 24}, Case{win::VK_ESCAPE, 1}, Case{win::VK_LBUTTON, 1}}) {
    SCOPED_TRACE(c.heldKey);
    FreshBackend();
    if (c.heldKey) script().KeyDownAfterPolls(c.heldKey, 0);
    const Picture picture = DrawStart(doc());
    for (int side = 1; side <= 4; ++side) {
      const gdi::Point a = Vertex(c.lastRound, side), b = Vertex(c.lastRound, side - 1);
      const gdi::Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
      EXPECT_TRUE(NearColor(picture.pixels, middle,
                            PaletteColor(static_cast<std::int16_t>(SidePen(c.lastRound, side)))))
          << "side " << side;
    }
    // Every fifth pen draws the closing line of a round between two points that coincide up
    // to rounding: pens 1, 6 and 11 leave a pixel at most. One round shows the sides in 2..5
    // (and the white circle); later rounds add 7..10 and 12..15.
    for (int pen = 1; pen <= 15; ++pen) {
      SCOPED_TRACE(pen);
      const auto found = picture.colors.find(PaletteColor(static_cast<std::int16_t>(pen)));
      const int pixels = found == picture.colors.end() ? 0 : found->second;
      if (pen % 5 == 1) {
        EXPECT_LE(pixels, kRounds);
      } else if (pen == 15 || c.lastRound == 24 || pen <= 5) {
        EXPECT_GT(pixels, 100);
      } else {
        EXPECT_EQ(pixels, 0);
      }
    }
  }
  EXPECT_EQ(gdi::LiveObjectCount(), objectsAtStart_);  // the 16 pens are gone
}

TEST_F(ProgramTest, StartScreenShowsNameAndVersion) {
  script().KeyDownAfterPolls(win::VK_ESCAPE, 0);
  const Picture picture = DrawStart(doc());
  EXPECT_STREQ(doc().scratchText.data(), " ver. 2.8 ");
  // Title and version are white text on black in the middle, above and below the centre line.
  int above = 0, below = 0;
  for (int y = 170; y < 235; ++y)
    for (int x = 200; x < 400; ++x)
      if (picture.pixels.At(x, y) == PaletteColor(15)) (y < kCy ? above : below)++;
  EXPECT_GT(above, 20);
  EXPECT_GT(below, 20);
}

}  // namespace
