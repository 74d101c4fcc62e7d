// The PCX reader: the three kinds, runs across lines, colour tables, every message, and the
// files that must be refused or read only as far as they go.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "image/pcx_image.h"
#include "pcx_test_support.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace pcx_testing;
using Messages = std::vector<std::string>;

class PcxReaderTest : public ::testing::Test {
 protected:
  PcxReaderTest() : screen_(64, 64), dc_(screen_) { win::UseHeadlessBackend(); }
  ~PcxReaderTest() override { win::ShutdownBackend(); }

  bool Load(const Bytes& file) {
    WriteBytes(folder_ / "t.pcx", file);
    return image_.Load((folder_ / "t.pcx").string(), dc_);
  }
  [[nodiscard]] gdi::ColorRef At(int x, int y) const {
    return gdi::ColorOnly(image_.Bitmap().AsBitmap()->pixels.At(x, y));
  }

  ScratchFolder folder_;
  gdi::PixelBuffer screen_;
  gdi::DeviceContext dc_;
  Messages messages_;
  PcxImage image_{[this](const char* m) { messages_.push_back(m); }};
};

TEST_F(PcxReaderTest, RunsCarryAcrossPlaneAndScanLines) {
  // 16 colours, 16 x 2, two bytes a plane line. The run C5 FF starts at the last byte of
  // plane 0 and fills plane 1 and plane 2; C8 81 fills all four planes of line 2.
  PcxHeader h = MakeHeader(1, 4, 16, 2);
  h.colorMap = DistinctColorMap();
  const Bytes data = {0x00, 0xC5, 0xFF,  // plane 0: 00 FF, plane 1: FF FF, plane 2: FF FF
                      0x0F, 0x30,        // plane 3: 0F 30
                      0xC8, 0x81};       // line 2: every plane byte 81
  ASSERT_TRUE(Load(MakePcx(h, data)));
  EXPECT_TRUE(messages_.empty());
  const int line1[16] = {6, 6, 6, 6, 14, 14, 14, 14, 7, 7, 15, 15, 7, 7, 7, 7};
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(At(x, 0), MapColor(h, line1[x])) << x;
    EXPECT_EQ(At(x, 1), MapColor(h, x % 8 == 0 || x % 8 == 7 ? 15 : 0)) << x;
  }
}

TEST_F(PcxReaderTest, ScanLineRunOfTenFourBeforeTheEnd) {
  // 256 colours, 8 x 2: four literals, then a run of 10 of value 7: 4 at the end of line 1,
  // 6 at the start of line 2, then two literals.
  Bytes data = {1, 2, 3, 4, 0xCA, 7, 9, 10};
  ASSERT_TRUE(Load(MakePcx(MakeHeader(8, 1, 8, 2), data, GreyishTrailer())));
  EXPECT_TRUE(messages_.empty());
  const std::vector<int> rows[2] = {{1, 2, 3, 4, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 9, 10}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) {
      const int i = rows[y][static_cast<std::size_t>(x)];
      EXPECT_EQ(At(x, y), gdi::RGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                   static_cast<std::uint8_t>(i / 2)))
          << x << "," << y;
    }
}

TEST_F(PcxReaderTest, ARunLongerThanAWholeLineFillsTheFollowingLines) {
  // Two bytes a line, 8 x 40 monochrome; one run of 63 set bytes, then 0x00 literals. The run
  // fills lines 1..31 and the first byte of line 32; nothing is written past any line.
  PcxHeader h = MakeHeader(1, 1, 16, 40);
  h.colorMap[0] = {0, 0, 0};
  h.colorMap[1] = {255, 255, 255};
  Bytes data = {0xFF, 0xFF};  // a run of 63 bytes 0xFF
  for (int i = 0; i < 17; ++i) data.push_back(0x00);
  ASSERT_TRUE(Load(MakePcx(h, data)));
  EXPECT_TRUE(messages_.empty());
  for (int y = 0; y < 40; ++y) {
    const bool left = y < 32, right = y < 31;
    EXPECT_EQ(At(0, y), left ? gdi::kWhite : gdi::kBlack) << y;
    EXPECT_EQ(At(15, y), right ? gdi::kWhite : gdi::kBlack) << y;
  }
}

TEST_F(PcxReaderTest, ColourTablesByKindAndVersion) {
  // One pixel of each kind, colour index 1; the header colour map has a distinct entry 1.
  struct Case {
    int bits, planes, version;
    Bytes data;
    gdi::ColorRef expected;
  };
  const gdi::ColorRef mapped = gdi::RGB(11, 22, 33);
  const Case cases[] = {
      {1, 1, 5, {0x80}, mapped},                          // monochrome: header entry 1
      {1, 4, 5, {0x80, 0x00, 0x00, 0x00}, mapped},        // 16 colours, version 5: header
      {1, 4, 3, {0x80, 0x00, 0x00, 0x00}, gdi::RGB(0, 0, 128)},  // version 3: the fixed table
      {1, 4, 3, {0x00, 0x80, 0x80, 0x80}, gdi::RGB(255, 255, 0)},
      {1, 4, 3, {0x80, 0x80, 0x80, 0x00}, gdi::RGB(128, 128, 128)},  // entry 7, darker grey
      {1, 4, 3, {0x00, 0x00, 0x00, 0x80}, gdi::RGB(192, 192, 192)},  // entry 8, lighter grey
      {8, 1, 5, {0x01}, gdi::RGB(1, 254, 0)},             // 256 colours: the trailer
  };
  for (const Case& c : cases) {
    messages_.clear();
    PcxHeader h = MakeHeader(c.bits, c.planes, 1, 1);
    h.version = static_cast<std::uint8_t>(c.version);
    h.colorMap[1] = {11, 22, 33};
    ASSERT_TRUE(Load(MakePcx(h, c.data, c.bits == 8 ? GreyishTrailer() : Bytes{})));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(At(0, 0), c.expected) << c.bits << "/" << c.planes << " v" << c.version;
    EXPECT_EQ(image_.ColorCount(), c.bits == 8 ? 256 : c.planes == 4 ? 16 : 1);
    EXPECT_EQ(static_cast<bool>(image_.Palette()), c.bits == 8);
  }
}

TEST_F(PcxReaderTest, MonochromeWithAZeroColourMapIsAllBlack) {
  PcxHeader h = MakeHeader(1, 1, 8, 2);
  ASSERT_TRUE(Load(MakePcx(h, {0x55, 0xAA})));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), gdi::kBlack);
}

TEST_F(PcxReaderTest, RefusalsAndTheirMessages) {
  struct Case {
    const char* what;
    Bytes file;
    bool loads;
    Messages messages;
    int width;  // the image's width afterwards
  };
  PcxHeader unsupported = MakeHeader(8, 4, 3, 2);
  PcxHeader reversed = MakeHeader(1, 1, 1, 1);
  reversed.windowXMin = 5;
  PcxHeader huge = MakeHeader(8, 1, 30000, 30000);
  PcxHeader narrowLines = MakeHeader(1, 4, 100, 1, 12);
  PcxHeader longLines = MakeHeader(8, 1, 1, 30000, 30000);
  Bytes notPcx = MakePcx(MakeHeader(8, 1, 1, 1), {0}, GreyishTrailer());
  notPcx[0] = 9;
  const Case cases[] = {
      {"empty file", {}, false, {"Error Reading PCX File Header!"}, 0},
      {"short header", Bytes(127, 10), false, {"Error Reading PCX File Header!"}, 0},
      {"not a PCX file", notPcx, false, {"Not a PCX File!"}, 0},
      {"8 bits in 4 planes", MakePcx(unsupported, {}), false,
       {"Unsupported PCX Format!", "Cannot Create PCX Decoder"}, 3},
      {"reversed window", MakePcx(reversed, {}), false, {"Bad PCX Image Size!"}, 0},
      {"900 megapixels", MakePcx(huge, {}), false, {"PCX Image Too Large!"}, 0},
      {"lines too short for the width", MakePcx(narrowLines, {}), false,
       {"Bad PCX Bytes Per Line!"}, 0},
      {"lines of 30000 bytes for one pixel", MakePcx(longLines, {}), false,
       {"PCX Image Too Large!"}, 0},
  };
  for (const Case& c : cases) {
    messages_.clear();
    EXPECT_EQ(Load(c.file), c.loads) << c.what;
    EXPECT_EQ(messages_, c.messages) << c.what;
    EXPECT_EQ(image_.Width(), c.width) << c.what;
    EXPECT_FALSE(image_.Bitmap()) << c.what;
    EXPECT_EQ(image_.Draw(dc_, {0, 0}, {0, 0, 10, 10}), 0) << c.what;
  }
}

TEST_F(PcxReaderTest, OnlyRegularFilesAreOpened) {
  const fs::path pipe = folder_ / "pipe.pcx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& p : {pipe, folder_.Root(), folder_ / "missing.pcx", fs::path("/dev/zero")}) {
    messages_.clear();
    EXPECT_FALSE(image_.Load(p.string(), dc_)) << p;  // returns at once: nothing blocks
    EXPECT_EQ(messages_, Messages{"Unable to Open PCX File!"}) << p;
  }
  // A 1 GB file (nearly all of it a hole) behind a small picture: only the picture and the
  // palette at the end are read.
  const fs::path huge = folder_ / "huge.pcx";
  WriteBytes(huge, MakePcx(MakeHeader(8, 1, 8, 2), Bytes(16, 0x05)));
  fs::resize_file(huge, std::uintmax_t{1} << 30);
  messages_.clear();
  EXPECT_TRUE(image_.Load(huge.string(), dc_));
  EXPECT_EQ(image_.Width(), 8);
}

TEST_F(PcxReaderTest, ShortFilesDrawWhatWasReadAndSaySo) {
  struct Case {
    const char* what;
    Bytes file;
    Messages messages;
  };
  // Four lines of 8 pixels; the data stops inside line 2 (bytes 0..3 of it are read).
  const Bytes twoLines = {0xC8, 0x05, 0x05, 0x05, 0x05, 0x05};
  Bytes noTrailer = MakePcx(MakeHeader(8, 1, 8, 4), twoLines);
  Bytes mono = MakePcx(MakeHeader(1, 1, 8, 4), {0xC1, 0xFF});
  Bytes planes = MakePcx(MakeHeader(1, 4, 8, 4), {0xC4, 0xFF, 0xC2, 0xFF});
  const Case cases[] = {
      {"256 colours without trailer", noTrailer,
       {"Error Finding 256-Color PCX Palette", "No Palette Found",
        "Error Reading 256-Color Palette", "PCX File Ends Early--Image Incomplete!"}},
      {"monochrome", mono, {"PCX File Ends Early--Image Incomplete!"}},
      {"16 colours", planes, {"PCX File Ends Early--Image Incomplete!"}},
  };
  for (const Case& c : cases) {
    messages_.clear();
    ASSERT_TRUE(Load(c.file)) << c.what;
    EXPECT_EQ(messages_, c.messages) << c.what;
    EXPECT_EQ(image_.Width(), 8);
    EXPECT_EQ(image_.Height(), 4);
  }
  // Of 16 colours: line 1 complete (all planes: colour 15), line 2 has planes 0 and 1 only
  // (colour 3), the lines after it colour 0.
  PcxHeader h = MakeHeader(1, 4, 8, 4);
  h.colorMap = DistinctColorMap();
  ASSERT_TRUE(Load(MakePcx(h, {0xC4, 0xFF, 0xC2, 0xFF})));
  const int expected[4] = {15, 3, 0, 0};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(At(5, y), MapColor(h, expected[y])) << y;
}

TEST_F(PcxReaderTest, PaletteTrailerWithAWrongMarker) {
  Bytes trailer = GreyishTrailer();
  trailer[0] = 13;
  ASSERT_TRUE(Load(MakePcx(MakeHeader(8, 1, 2, 1), {3, 4}, trailer)));
  EXPECT_EQ(messages_, Messages{"No Palette Found"});
  EXPECT_EQ(At(1, 0), gdi::RGB(4, 251, 2));  // the colours are taken as read
}

TEST_F(PcxReaderTest, DrawCopiesOnlyThePicture) {
  // A 4 x 3 picture of colour 1 drawn at (1, 1) of a 6 x 5 client area that holds colour 9.
  ASSERT_TRUE(Load(MakePcx(MakeHeader(8, 1, 4, 3), {0xCC, 1}, GreyishTrailer())));
  screen_.Fill(gdi::RGB(9, 9, 9));
  EXPECT_EQ(image_.Draw(dc_, {1, 1}, {0, 0, 6, 5}), 1);
  const gdi::ColorRef one = gdi::RGB(1, 254, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(gdi::ColorOnly(screen_.At(x, y)), x < 3 && y < 2 ? one : gdi::RGB(9, 9, 9))
          << x << "," << y;
}

TEST_F(PcxReaderTest, AFailedLoadDropsThePreviousPicture) {
  ASSERT_TRUE(Load(MakePcx(MakeHeader(8, 1, 4, 3), {0xCC, 1}, GreyishTrailer())));
  EXPECT_EQ(image_.Width(), 4);
  EXPECT_FALSE(Load({}));
  EXPECT_EQ(image_.Width(), 0);
  EXPECT_FALSE(image_.Bitmap());
  EXPECT_FALSE(image_.Palette());
}

// Files that once broke readers of this kind, kept next to the tests.
TEST_F(PcxReaderTest, KeptMalformedFiles) {
  const std::string ends = "PCX File Ends Early--Image Incomplete!";
  struct Case {
    const char* file;
    bool loads;
    Messages messages;
  };
  const Case cases[] = {
      {"run_longer_than_line.pcx", true, {ends}},
      {"huge_picture.pcx", false, {"PCX Image Too Large!"}},
      {"zero_bytes_per_line.pcx", false, {"Bad PCX Bytes Per Line!"}},
      {"negative_bytes_per_line.pcx", false, {"Bad PCX Bytes Per Line!"}},
      {"reversed_window.pcx", false, {"Bad PCX Image Size!"}},
      {"short_header.pcx", false, {"Error Reading PCX File Header!"}},
      {"sixteen_colours_cut_in_a_plane.pcx", true, {ends}},
      {"lines_wider_than_rows.pcx", true, {}},
      {"trailer_without_data.pcx", true, {}},
      {"run_code_at_end.pcx", true,
       {"Error Finding 256-Color PCX Palette", "No Palette Found", "Error Reading 256-Color Palette",
        ends}},
  };
  for (const Case& c : cases) {
    messages_.clear();
    EXPECT_EQ(image_.Load(std::string(PCX_MALFORMED_DIR) + "/" + c.file, dc_), c.loads) << c.file;
    EXPECT_EQ(messages_, c.messages) << c.file;
  }
  // Lines of 40 bytes for rows of 4 pixels: each row takes the first four bytes of its line.
  ASSERT_TRUE(image_.Load(std::string(PCX_MALFORMED_DIR) + "/lines_wider_than_rows.pcx", dc_));
  const int rows[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const auto k = static_cast<std::uint8_t>(3 * rows[y][x]);  // trailer entry k: 3k, 3k+1, 3k+2
      EXPECT_EQ(At(x, y), gdi::RGB(k, static_cast<std::uint8_t>(k + 1), static_cast<std::uint8_t>(k + 2)));
    }
}

}  // namespace
