/*
 * Draws the program icon as a 32 x 32 grid of colour numbers, turns those numbers into pixels
 * through kStandardColors, and scales the result for theme sizes. ProgramIconIndices is the single
 * source of the picture. ProgramIconImage maps it to colours, and ProgramIconAtSize rebuilds from
 * ProgramIconImage on every call. The registrar at the end registers only the 32 x 32 image under
 * kIconName.
 */
#include "resources/icon.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/gdi/color.h"
#include "platform/resources.h"
#include "resources/resource_registry.h"

namespace {

// The sixteen standard display colours, in their usual numbering.
constexpr std::array<gdi::ColorRef, 16> kStandardColors = {
    gdi::RGB(0, 0, 0),       gdi::RGB(0, 0, 128),   gdi::RGB(0, 128, 0),   gdi::RGB(0, 128, 128),
    gdi::RGB(128, 0, 0),     gdi::RGB(128, 0, 128), gdi::RGB(128, 128, 0), gdi::RGB(192, 192, 192),
    gdi::RGB(128, 128, 128), gdi::RGB(0, 0, 255),   gdi::RGB(0, 255, 0),   gdi::RGB(0, 255, 255),
    gdi::RGB(255, 0, 0),     gdi::RGB(255, 0, 255), gdi::RGB(255, 255, 0), gdi::RGB(255, 255, 255)};

// These are indices into kStandardColors: 9 is RGB(0,0,255), 10 is RGB(0,255,0), 12 is
// RGB(255,0,0), 14 is yellow and 15 is white.
constexpr std::uint8_t kBlack = 0, kBlue = 9, kGreen = 10, kRed = 12, kYellow = 14, kWhite = 15;

}  // namespace

// A small chart: a black frame round a white sheet, two axes, three bars (blue, green, yellow)
// and a red wave over them.
IconIndices ProgramIconIndices() {
  IconIndices icon{};
  for (auto& row : icon) row.fill(kWhite);
  // The frame takes rows 0 and 31 and columns 0 and 31.
  for (int i = 0; i < kIconSize; ++i) {
    icon[0][i] = icon[kIconSize - 1][i] = kBlack;
    icon[i][0] = icon[i][kIconSize - 1] = kBlack;
  }
  // Column 5 holds the vertical axis and row 26 the horizontal one; both run from 3 to 28.
  constexpr int kAxisX = 5, kAxisY = 26;
  for (int i = 3; i <= 28; ++i) {
    icon[i][kAxisX] = kBlack;
    icon[kAxisY][i] = kBlack;
  }
  struct Bar {
    int left, top;
    std::uint8_t color;
  };
  // Each bar is five pixels wide (x from left to left + 4), so the bars cover x 8..12, 14..18 and
  // 20..24. Each reaches down to row 25, just above the axis. Its top, left and right edges are
  // black, and the axis serves as its bottom.
  for (const Bar& bar : {Bar{8, 16, kBlue}, Bar{14, 11, kGreen}, Bar{20, 18, kYellow}}) {
    for (int y = bar.top; y < kAxisY; ++y) {
      for (int x = bar.left; x < bar.left + 5; ++x) {
        const bool edge = y == bar.top || x == bar.left || x == bar.left + 4;
        icon[y][x] = edge ? kBlack : bar.color;
      }
    }
  }
  for (int x = kAxisX + 1; x <= 29; ++x) {
    // For x = 10, 5 * sin(1.5) is about 4.99, which rounds to 5, so rows 14 and 15 turn red. y
    // stays within 4..14, so y + 1 never goes past 15. The wave is drawn after the bars and covers
    // them where it crosses, for example rows 11 and 12 of the green bar at x = 14.
    const int y = 9 + static_cast<int>(std::lround(5.0 * std::sin((x - kAxisX) * 0.3)));
    icon[y][x] = kRed;
    icon[y + 1][x] = kRed;
  }
  return icon;
}

gdi::PixelBuffer ProgramIconImage() {
  const IconIndices indices = ProgramIconIndices();
  gdi::PixelBuffer image(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) image.At(x, y) = kStandardColors[indices[y][x]];
  return image;
}

namespace {

// The sum lies in 0..765; Halved uses it only to break ties.
int Brightness(gdi::ColorRef c) {
  return gdi::GetRValue(c) + gdi::GetGValue(c) + gdi::GetBValue(c);
}

// This is nearest-neighbour scaling: with factor 2, output columns 0 and 1 both read source column
// 0.
gdi::PixelBuffer Enlarged(const gdi::PixelBuffer& source, int factor) {
  gdi::PixelBuffer out(source.Width() * factor, source.Height() * factor);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.At(x, y) = source.Get(x / factor, y / factor);
  return out;
}

gdi::PixelBuffer Halved(const gdi::PixelBuffer& source) {
  gdi::PixelBuffer out(source.Width() / 2, source.Height() / 2);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      const gdi::ColorRef block[4] = {source.Get(2 * x, 2 * y), source.Get(2 * x + 1, 2 * y),
                                      source.Get(2 * x, 2 * y + 1),
                                      source.Get(2 * x + 1, 2 * y + 1)};
      // bestCount starts at 0, so the first pass always takes block[0]. On a tie the darker colour
      // wins: with two white and two black pixels the result is black, since 0 < 765.
      gdi::ColorRef best = block[0];
      int bestCount = 0;
      for (const gdi::ColorRef c : block) {
        const auto count = std::count(std::begin(block), std::end(block), c);
        if (count > bestCount || (count == bestCount && Brightness(c) < Brightness(best))) {
          best = c;
          bestCount = static_cast<int>(count);
        }
      }
      out.At(x, y) = best;
    }
  return out;
}

}  // namespace

gdi::PixelBuffer ProgramIconAtSize(int size) {
  const gdi::PixelBuffer icon = ProgramIconImage();
  // The factor is size / 32, so 64 gives 2, 256 gives 8 and 48 gives 1. Any size below 32 is
  // halved to 16.
  const gdi::PixelBuffer base = size >= kIconSize ? Enlarged(icon, size / kIconSize) : Halved(icon);
  if (base.Width() >= size) return base;
  gdi::PixelBuffer out(size, size, kIconMargin);
  // At 48 the base is 32 wide, so the margin is (48 - 32) / 2 = 8 on every side. For every entry
  // of kThemeIconSizes the result is exactly size square.
  const int margin = (size - base.Width()) / 2;
  for (int y = 0; y < base.Height(); ++y)
    for (int x = 0; x < base.Width(); ++x) out.At(margin + x, margin + y) = base.Get(x, y);
  return out;
}

namespace {

// Registers the 32 x 32 image, not one of the scaled sizes.
const resources::ResourceRegistrar registrar([] {
  win::RegisterIconResource(kIconName, ProgramIconImage());
});

}  // namespace
