#include "resources/icon.h"

#include <cmath>

#include "platform/gdi/color.h"

namespace {

// The sixteen standard display colours, in their usual numbering.
constexpr std::array<gdi::ColorRef, 16> kStandardColors = {
    gdi::RGB(0, 0, 0),       gdi::RGB(0, 0, 128),   gdi::RGB(0, 128, 0),   gdi::RGB(0, 128, 128),
    gdi::RGB(128, 0, 0),     gdi::RGB(128, 0, 128), gdi::RGB(128, 128, 0), gdi::RGB(192, 192, 192),
    gdi::RGB(128, 128, 128), gdi::RGB(0, 0, 255),   gdi::RGB(0, 255, 0),   gdi::RGB(0, 255, 255),
    gdi::RGB(255, 0, 0),     gdi::RGB(255, 0, 255), gdi::RGB(255, 255, 0), gdi::RGB(255, 255, 255)};

constexpr std::uint8_t kBlack = 0, kBlue = 9, kGreen = 10, kRed = 12, kYellow = 14, kWhite = 15;

}  // namespace

// A small chart: a black frame round a white sheet, two axes, three bars (blue, green, yellow)
// and a red wave over them.
IconIndices ProgramIconIndices() {
  IconIndices icon{};
  for (auto& row : icon) row.fill(kWhite);
  for (int i = 0; i < kIconSize; ++i) {
    icon[0][i] = icon[kIconSize - 1][i] = kBlack;
    icon[i][0] = icon[i][kIconSize - 1] = kBlack;
  }
  constexpr int kAxisX = 5, kAxisY = 26;
  for (int i = 3; i <= 28; ++i) {
    icon[i][kAxisX] = kBlack;
    icon[kAxisY][i] = kBlack;
  }
  struct Bar {
    int left, top;
    std::uint8_t color;
  };
  for (const Bar& bar : {Bar{8, 16, kBlue}, Bar{14, 11, kGreen}, Bar{20, 18, kYellow}}) {
    for (int y = bar.top; y < kAxisY; ++y) {
      for (int x = bar.left; x < bar.left + 5; ++x) {
        const bool edge = y == bar.top || x == bar.left || x == bar.left + 4;
        icon[y][x] = edge ? kBlack : bar.color;
      }
    }
  }
  for (int x = kAxisX + 1; x <= 29; ++x) {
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
