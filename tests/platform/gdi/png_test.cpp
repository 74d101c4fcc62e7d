/*
 * Checks WritePng by writing a small PixelBuffer to a temporary file and reading it back as 8-bit
 * RGB through libpng's simplified png_image API, comparing every pixel. A path that cannot be
 * written and an empty buffer must give a PngResult with ok false and a message.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>

#include "platform/gdi/png_writer.h"

namespace gdi {
namespace {

TEST(Png, WritesPixelsThatReadBackExactly) {
  PixelBuffer b(7, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x)
      b.At(x, y) = RGB(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 90), 5);
  const auto path = std::filesystem::temp_directory_path() / "gdi_png_test.png";
  const PngResult result = WritePng(b, path.string());
  ASSERT_TRUE(result.ok) << result.error;

  png_image image;
  // The simplified API needs a zeroed png_image with its version set before reading.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
  // RGB output is three bytes per pixel, which is why the index below is (y * 7 + x) * 3.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, 7u);
  ASSERT_EQ(image.height, 3u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) {
      const std::size_t i = static_cast<std::size_t>((y * 7 + x) * 3);
      EXPECT_EQ(RGB(rgb[i], rgb[i + 1], rgb[i + 2]), b.At(x, y));
    }
  std::filesystem::remove(path);
}

TEST(Png, UnwritablePathReportsAnError) {
  const PngResult result = WritePng(PixelBuffer(2, 2), "/nonexistent-dir/x/out.png");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_FALSE(WritePng(PixelBuffer(), "/tmp/empty.png").ok);
}

}  // namespace
}  // namespace gdi
