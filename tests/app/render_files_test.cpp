// The files vortelin-render writes: PNG (indexed or RGB), read back (PDF and SVG: the vector
// test).

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/render_job.h"
#include "platform/gdi/png_writer.h"

namespace {

// Pixel (x, y) gets colour index k = (7x + 13y) mod colors. Red takes k's low byte and green its
// high byte, so distinct k give distinct colours. For example, with colors 257 the pixel (31, 3)
// gives 7·31 + 13·3 = 256, so k = 256 and the colour is RGB(0, 1, 255).
gdi::PixelBuffer Picture(int width, int height, int colors) {
  gdi::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int k = (x * 7 + y * 13) % colors;
      pixels.At(x, y) = gdi::RGB(static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                                 static_cast<std::uint8_t>(255 - (k & 0xFF)));
    }
  return pixels;
}

// A failed decode yields an empty buffer, which fails the size check against any non-empty
// picture.
bool SamePixels(const gdi::PixelBuffer& a, const gdi::PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// Expects tightly packed rows of three bytes per pixel, as png_image_finish_read writes when given
// a row stride of 0.
gdi::PixelBuffer FromRgb(const std::uint8_t* rgb, int width, int height) {
  gdi::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, rgb += 3) pixels.At(x, y) = gdi::RGB(rgb[0], rgb[1], rgb[2]);
  return pixels;
}

// The image is zeroed and given its version before the libpng simplified-API read. Setting
// PNG_FORMAT_RGB makes indexed and RGB files alike come back as 8-bit triplets. Any failure
// returns an empty buffer.
gdi::PixelBuffer DecodePng(const std::string& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE is taken after the format is set, so the buffer fits the RGB output.
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  png_image_free(&image);
  if (!ok) return {};
  return FromRgb(rgb.data(), static_cast<int>(image.width), static_cast<int>(image.height));
}

TEST(RenderFiles, PngHoldsEveryPixelIndexedOrNot) {
  struct PngCase {
    int width, height, colors;
    std::uint8_t bits;       // per index or channel
    std::uint8_t colorType;  // 3 indexed, 2 RGB
  };
  // Up to 256 colours, the encoder should use a palette with the smallest index depth that fits: 2
  // colours take 1 bit, 3 take 2, 16 take 4, and 64 or 256 take 8. From 257 colours on it switches
  // to 8-bit RGB.
  const PngCase cases[] = {
      {1, 1, 1, 1, 3},    {97, 5, 2, 1, 3},     {13, 9, 3, 2, 3},     {33, 31, 16, 4, 3},
      {97, 31, 64, 8, 3}, {40, 40, 256, 8, 3},  {40, 40, 257, 8, 2},  {300, 7, 1000, 8, 2},
  };
  for (const PngCase& c : cases) {
    const gdi::PixelBuffer pixels = Picture(c.width, c.height, c.colors);
    const std::optional<std::string> png = gdi::EncodePng(pixels);
    ASSERT_TRUE(png) << c.colors;
    // Bytes 24 and 25 are the IHDR bit depth and colour type: 8 signature bytes plus the chunk
    // length, type, width and height of 4 bytes each.
    EXPECT_EQ(static_cast<std::uint8_t>((*png)[24]), c.bits) << c.colors;
    EXPECT_EQ(static_cast<std::uint8_t>((*png)[25]), c.colorType) << c.colors;
    EXPECT_TRUE(SamePixels(DecodePng(*png), pixels)) << c.width << "x" << c.height;
  }
  // An empty picture has no encoding.
  EXPECT_FALSE(gdi::EncodePng(gdi::PixelBuffer{}));
}

TEST(RenderFiles, JobLinesSplitLikeAShell) {
  struct LineCase {
    const char* line;
    std::optional<std::vector<std::string>> words;
  };
  // Backslashes escape outside quotes and inside double quotes but stay literal inside single
  // quotes. An empty quoted word is kept, and an unclosed quote yields no words at all.
  const LineCase cases[] = {
      {"", std::vector<std::string>{}},
      {"  -o a.png\t--title  x ", std::vector<std::string>{"-o", "a.png", "--title", "x"}},
      {"--title \"Sales 2026\" --expr 'x*(x-1)'",
       std::vector<std::string>{"--title", "Sales 2026", "--expr", "x*(x-1)"}},
      {R"(--title "say \"hi\"" a\ b 'c\d')", std::vector<std::string>{"--title", "say \"hi\"", "a b", "c\\d"}},
      {"--title \"\" -o x", std::vector<std::string>{"--title", "", "-o", "x"}},
      {"--title 'open", std::nullopt},
  };
  for (const LineCase& c : cases) EXPECT_EQ(SplitJobLine(c.line), c.words) << c.line;
}

}  // namespace
