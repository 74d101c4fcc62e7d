/*
 * Exercises the device-independent bitmap path: GetDIBits reads a compatible bitmap out as packed
 * bottom-up rows, CreateDIBitmap and StretchDIBits read such rows back in, and SerializeBitmapInfo
 * and ParseBitmapInfo turn a header into bytes and back. Each reader is also given a buffer one
 * byte short and must refuse it.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

// The program's sixteen standard colours, which 4-bit DIBs carry exactly.
constexpr ColorRef kSixteen[16] = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

TEST(Dib, FourBitRowsAreBottomUpPaddedAndExact) {
  // Pixel (x, y) gets colour index (x + 5y) mod 16, so the three rows hold indices 0..4, 5..9 and
  // 10..14.
  PixelBuffer screen(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) screen.At(x, y) = kSixteen[(x + 5 * y) % 16];
  DeviceContext dc(screen);
  auto mem = CreateCompatibleDC(&dc);
  Bitmap bm = CreateCompatibleBitmap(dc, 5, 3);
  SelectObject(*mem, bm);
  BitBlt(*mem, 0, 0, 5, 3, &dc, 0, 0, SRCCOPY);

  BitmapInfo info;
  info.bmiHeader.biWidth = 5;
  info.bmiHeader.biHeight = 3;
  info.bmiHeader.biBitCount = 4;
  // The first call passes empty bits and is expected to fill in biSizeImage and the colour table;
  // the second writes into a buffer prefilled with 0xEE, so any byte the call skips would show up
  // as 0xEE.
  EXPECT_EQ(GetDIBits(dc, bm, 0, 3, {}, info, DIB_RGB_COLORS), 3);
  // Five 4-bit pixels take 20 bits, which is 3 bytes, and each row is padded to 4 bytes.
  EXPECT_EQ(info.bmiHeader.biSizeImage, 12u) << "3 rows of 4 bytes";
  ASSERT_EQ(info.bmiColors.size(), 16u);
  std::vector<std::uint8_t> bits(info.bmiHeader.biSizeImage, 0xEE);
  EXPECT_EQ(GetDIBits(dc, bm, 0, 3, bits, info, DIB_RGB_COLORS), 3);
  for (int i = 0; i < 16; ++i) {
    const RgbQuad q = info.bmiColors[static_cast<std::size_t>(i)];
    EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), kSixteen[i]);
  }
  // The first stored row is the bottom one (indices 10..14), high nibble first, zero padded.
  EXPECT_EQ(bits[0], 0xAB);
  EXPECT_EQ(bits[1], 0xCD);
  EXPECT_EQ(bits[2], 0xE0);
  // Byte 3 is the row's padding byte, which must be zeroed rather than left at 0xEE.
  EXPECT_EQ(bits[3], 0x00);
  EXPECT_EQ(bits[8], 0x01);  // top row: indices 0, 1, ...
  // Too small a buffer is refused instead of overrun.
  std::vector<std::uint8_t> shortBits(11);
  EXPECT_EQ(GetDIBits(dc, bm, 0, 3, shortBits, info, DIB_RGB_COLORS), 0);
}

TEST(Dib, CreateDIBitmapReadsEveryFormat) {
  struct Case {
    int bitCount;
    std::vector<std::uint8_t> row;  // one stored row: pixels 0 and 1
    std::vector<RgbQuad> table;
  };
  // Each RgbQuad lists blue, green, red and reserved, so the pair holds red at index 0 and blue at
  // index 1, and the 8-bit table places red at 0 and 7 and blue at 200.
  const std::vector<RgbQuad> pair = {{0, 0, 255, 0}, {255, 0, 0, 0}};  // red, blue
  std::vector<RgbQuad> many(256, RgbQuad{});
  many[0] = {0, 0, 255, 0};
  many[7] = {0, 0, 255, 0};
  many[200] = {255, 0, 0, 0};
  // Every row decodes to red then blue: bits 0 and 1 of 0x40 in 1-bit, nibbles 0 and 1 of 0x01 in
  // 4-bit, indices 7 and 200 in 8-bit, and the byte triples 0,0,255 and 255,0,0 in 24-bit. Rows
  // are padded to 4 bytes, or 8 for the six bytes of a 24-bit row.
  const Case cases[] = {
      {1, {0x40, 0, 0, 0}, pair},
      {4, {0x01, 0, 0, 0}, pair},
      {8, {7, 200, 0, 0}, many},
      {24, {0, 0, 255, 255, 0, 0, 0, 0}, {}},
  };
  PixelBuffer screen(4, 4);
  DeviceContext dc(screen);
  for (const Case& c : cases) {
    BitmapInfo info;
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biBitCount = static_cast<std::uint16_t>(c.bitCount);
    info.bmiColors = c.table;
    // Doubling the row length gives room for two rows: the zeros form the bottom row, stored
    // first, and the case's row is copied after them as the top row.
    std::vector<std::uint8_t> bits(c.row.size() * 2, 0);  // bottom row all index 0 / black
    std::copy(c.row.begin(), c.row.end(), bits.begin() + static_cast<std::ptrdiff_t>(c.row.size()));
    Bitmap bm = CreateDIBitmap(dc, info.bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
    ASSERT_TRUE(bm) << c.bitCount;
    const PixelBuffer& px = bm.AsBitmap()->pixels;
    EXPECT_EQ(px.At(0, 0), RGB(255, 0, 0)) << c.bitCount;  // the top row is stored last
    EXPECT_EQ(px.At(1, 0), RGB(0, 0, 255)) << c.bitCount;
    // The zero bottom row reads as palette index 0, which is red in the indexed formats, but as
    // black in 24-bit.
    EXPECT_EQ(bm.AsBitmap()->pixels.At(0, 1), c.bitCount == 24 ? kBlack : RGB(255, 0, 0));
    std::vector<std::uint8_t> tooShort(bits.size() - 1);
    EXPECT_FALSE(CreateDIBitmap(dc, info.bmiHeader, CBM_INIT, tooShort, info, DIB_RGB_COLORS));
  }
}

TEST(Dib, StretchDIBitsScalesABandCountedFromTheBottom) {
  // A 24-bit 2 x 4 picture whose rows are red, green, blue, white from the top.
  const ColorRef rows[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), kWhite};
  BitmapInfo info;
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 4;
  info.bmiHeader.biBitCount = 24;
  // Six bytes per 24-bit row round up to 8, and stored row k holds picture row 3 - k, written in
  // blue, green, red byte order.
  std::vector<std::uint8_t> bits(8 * 4, 0);
  for (int stored = 0; stored < 4; ++stored)
    for (int x = 0; x < 2; ++x) {
      const ColorRef c = rows[3 - stored];
      bits[static_cast<std::size_t>(stored * 8 + x * 3)] = GetBValue(c);
      bits[static_cast<std::size_t>(stored * 8 + x * 3 + 1)] = GetGValue(c);
      bits[static_cast<std::size_t>(stored * 8 + x * 3 + 2)] = GetRValue(c);
    }
  PixelBuffer page(10, 10, RGB(7, 7, 7));
  DeviceContext dc(page);
  // Picture rows 1..2 (green, blue): y from the bottom = height - bottom = 4 - 3 = 1.
  EXPECT_EQ(StretchDIBits(dc, 2, 2, 4, 4, 0, 1, 2, 2, bits, info, DIB_RGB_COLORS, SRCCOPY), 2);
  // Each of the two source columns becomes two device columns and each source row two device rows,
  // giving 8 green pixels at y 2..3 and 8 blue at y 4..5; the other 84 pixels keep the fill
  // colour.
  EXPECT_EQ(testing::CountColor(page, RGB(0, 255, 0), Rect{2, 2, 6, 4}), 8);
  EXPECT_EQ(testing::CountColor(page, RGB(0, 0, 255), Rect{2, 4, 6, 6}), 8);
  EXPECT_EQ(testing::CountColor(page, RGB(7, 7, 7)), 100 - 16);
  std::vector<std::uint8_t> tooShort(bits.begin(), bits.end() - 1);
  // The shortened bits lack the last byte of the top stored row, so the call must draw nothing and
  // return 0.
  EXPECT_EQ(StretchDIBits(dc, 0, 0, 2, 4, 0, 0, 2, 4, tooShort, info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(Dib, HeaderBytesRoundTripAndCoreHeader) {
  BitmapInfo info;
  info.bmiHeader.biWidth = 640;
  info.bmiHeader.biHeight = 480;
  info.bmiHeader.biBitCount = 4;
  info.bmiColors.assign(16, RgbQuad{1, 2, 3, 0});
  const auto bytes = SerializeBitmapInfo(info);
  // 40 header bytes plus 16 colour entries of 4 bytes each.
  ASSERT_EQ(bytes.size(), 40u + 64u);
  const auto back = ParseBitmapInfo(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bmiHeader.biWidth, 640);
  EXPECT_EQ(back->bmiColors, info.bmiColors);
  // A short 12-byte header with a colour table right after it, which must parse to width 8 and
  // widen each table entry to an RgbQuad with a zero reserved byte.
  const std::vector<std::uint8_t> core = {12, 0, 0, 0, 8, 0, 4, 0, 1, 0, 1, 0, 9, 8, 7, 6, 5, 4};
  const auto parsed = ParseBitmapInfo(core);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->bmiHeader.biWidth, 8);
  EXPECT_EQ(parsed->bmiColors[1], (RgbQuad{6, 5, 4, 0}));
  EXPECT_FALSE(ParseBitmapInfo(std::span(core).first(16))) << "colour table cut short";
}

}  // namespace
}  // namespace gdi
