// The files vortelin-render writes: PNG (indexed or RGB) and one-page PDF, each read back.

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/pdf_page.h"
#include "app/render_job.h"
#include "platform/gdi/png_writer.h"

namespace {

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

bool SamePixels(const gdi::PixelBuffer& a, const gdi::PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

gdi::PixelBuffer FromRgb(const std::uint8_t* rgb, int width, int height) {
  gdi::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, rgb += 3) pixels.At(x, y) = gdi::RGB(rgb[0], rgb[1], rgb[2]);
  return pixels;
}

gdi::PixelBuffer DecodePng(const std::string& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_RGB;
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
  const PngCase cases[] = {
      {1, 1, 1, 1, 3},    {97, 5, 2, 1, 3},     {13, 9, 3, 2, 3},     {33, 31, 16, 4, 3},
      {97, 31, 64, 8, 3}, {40, 40, 256, 8, 3},  {40, 40, 257, 8, 2},  {300, 7, 1000, 8, 2},
  };
  for (const PngCase& c : cases) {
    const gdi::PixelBuffer pixels = Picture(c.width, c.height, c.colors);
    const std::optional<std::string> png = gdi::EncodePng(pixels);
    ASSERT_TRUE(png) << c.colors;
    EXPECT_EQ(static_cast<std::uint8_t>((*png)[24]), c.bits) << c.colors;
    EXPECT_EQ(static_cast<std::uint8_t>((*png)[25]), c.colorType) << c.colors;
    EXPECT_TRUE(SamePixels(DecodePng(*png), pixels)) << c.width << "x" << c.height;
  }
  EXPECT_FALSE(gdi::EncodePng(gdi::PixelBuffer{}));
}

// The number after `key` in the text from `from`.
std::size_t NumberAfter(const std::string& text, const std::string& key, std::size_t from = 0) {
  const std::size_t at = text.find(key, from);
  return at == std::string::npos ? 0 : std::stoul(text.substr(at + key.size()));
}

TEST(RenderFiles, PdfPageHoldsThePictureAndAValidIndex) {
  const gdi::PixelBuffer pixels = Picture(123, 45, 64);
  const std::optional<std::string> pdf = EncodePdfPage(pixels);
  ASSERT_TRUE(pdf);
  // Every object the index lists starts where the index says.
  const std::size_t xref = NumberAfter(*pdf, "startxref\n");
  ASSERT_EQ(pdf->compare(xref, 4, "xref"), 0);
  const std::size_t objects = NumberAfter(*pdf, "xref\n0 ") - 1;
  EXPECT_EQ(objects, 5u);
  const std::size_t entries = pdf->find('\n', xref + 5) + 1;  // 20 bytes each, object 0 first
  for (std::size_t k = 1; k <= objects; ++k) {
    const std::size_t offset = std::stoul(pdf->substr(entries + 20 * k, 10));
    EXPECT_EQ(pdf->substr(offset, std::to_string(k).size() + 6), std::to_string(k) + " 0 obj")
        << k;
  }
  // The image stream inflates to the pixels.
  EXPECT_EQ(NumberAfter(*pdf, "/Width "), 123u);
  EXPECT_EQ(NumberAfter(*pdf, "/Height "), 45u);
  const std::size_t length = NumberAfter(*pdf, "/FlateDecode /Length ");
  const std::size_t stream = pdf->find("stream\n", pdf->find("/FlateDecode")) + 7;
  std::vector<std::uint8_t> rgb(123 * 45 * 3);
  uLongf size = rgb.size();
  ASSERT_EQ(uncompress(rgb.data(), &size, reinterpret_cast<const Bytef*>(pdf->data() + stream),
                       length),
            Z_OK);
  EXPECT_EQ(size, rgb.size());
  EXPECT_TRUE(SamePixels(FromRgb(rgb.data(), 123, 45), pixels));
}

TEST(RenderFiles, JobLinesSplitLikeAShell) {
  struct LineCase {
    const char* line;
    std::optional<std::vector<std::string>> words;
  };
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
