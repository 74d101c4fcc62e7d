// Files written by netpbm's ppmtopcx and ImageMagick's convert read pixel for pixel like the
// pictures they were made from.

#include <string>

#include "image/pcx_image.h"
#include "pcx_test_support.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace pcx_testing;

// A picture of `colors` distinct colours (2 = black and white) with flat areas, runs longer
// than 63 pixels and busy parts, of an odd width.
gdi::PixelBuffer TestPicture(int colors, int width = 301, int height = 19) {
  gdi::PixelBuffer picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int i = y < 3 ? 0 : y < 9 ? (x / 9 + y) % colors : (x * 7 + y * 13 + x * y) % colors;
      if (colors == 2) {
        picture.At(x, y) = i ? gdi::kWhite : gdi::kBlack;
      } else {
        // Distinct colours that no quantiser needs to move.
        picture.At(x, y) = gdi::RGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                    static_cast<std::uint8_t>((i * 37) % 256));
      }
    }
  return picture;
}

struct ToolCase {
  const char* what;
  int colors;           // of the source picture
  const char* command;  // %in and %out are the PPM source and the PCX file
  int colorCount;       // the kind our reader sees
  // ImageMagick 6.9 writes monochrome files with set bits for black under a colour map whose
  // entry 1 is white, and inverts them again when it reads them; netpbm's pcxtoppm reads them
  // as the colour map says, as we do. Those files are compared with pcxtoppm's reading.
  bool againstPcxtoppm = false;
};

const ToolCase kToolCases[] = {
    {"ppmtopcx, 16 colours in 4 planes", 16, "ppmtopcx -planes=4 %in > %out", 16},
    {"ppmtopcx, black and white", 2, "ppmtopcx %in > %out", 1},
    {"ppmtopcx -8bit, 256 colours", 256, "ppmtopcx -8bit %in > %out", 256},
    {"ppmtopcx -8bit, 16 colours", 16, "ppmtopcx -8bit %in > %out", 256},
    {"convert, monochrome", 2, "convert %in -monochrome gif:- | convert gif:- %out", 1, true},
    {"convert, 16 colours", 16, "convert %in -colors 16 %out", 256},
    {"convert, 256 colours", 256, "convert %in -colors 256 %out", 256},
};

std::string Fill(std::string command, const fs::path& in, const fs::path& out) {
  for (const auto& [key, value] : {std::pair{"%in", in.string()}, std::pair{"%out", out.string()}})
    for (std::size_t at; (at = command.find(key)) != std::string::npos;)
      command.replace(at, std::string_view(key).size(), "'" + value + "'");
  return command;
}

TEST(PcxToolFiles, ReadPixelForPixelLikeTheirSources) {
  win::UseHeadlessBackend();
  ScratchFolder folder;
  gdi::PixelBuffer screen(8, 8);
  gdi::DeviceContext dc(screen);
  std::string messages;
  PcxImage image([&](const char* m) { messages += m; });
  for (const ToolCase& c : kToolCases) {
    const gdi::PixelBuffer source = TestPicture(c.colors);
    WritePpm(folder / "source.ppm", source);
    const fs::path pcx = folder / "tool.pcx";
    ASSERT_TRUE(RunTool(Fill(c.command, folder / "source.ppm", pcx)))
        << c.what << ": the tool failed or is missing (scripts/deps.sh installs netpbm and "
        << "imagemagick)";
    messages.clear();
    ASSERT_TRUE(image.Load(pcx.string(), dc)) << c.what << ": " << messages;
    EXPECT_EQ(messages, "") << c.what;
    EXPECT_EQ(image.ColorCount(), c.colorCount) << c.what;
    std::optional<gdi::PixelBuffer> expected = source;
    if (c.againstPcxtoppm) {
      ASSERT_TRUE(RunTool(Fill("pcxtoppm %in > %out", pcx, folder / "netpbm.ppm")));
      expected = ReadPpm(folder / "netpbm.ppm");
      ASSERT_TRUE(expected) << c.what;
      // The inversion is real: the file differs from its source everywhere.
      EXPECT_EQ(gdi::ColorOnly(expected->At(0, 0)), gdi::kWhite) << c.what;
    }
    EXPECT_EQ(FirstDifference(*expected, image.Bitmap().AsBitmap()->pixels), "") << c.what;
  }
  win::ShutdownBackend();
}

}  // namespace
