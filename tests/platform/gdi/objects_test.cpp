/*
 * Checks how gdi objects and contexts live and are selected: pens, brushes, bitmaps, palettes and
 * regions are created, selected into contexts, deleted, and counted through LiveObjectCount and
 * LiveDeviceContextCount. Other tests cover saving and restoring context state and the device
 * capabilities reported for screen, page and explicitly sized contexts.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_probe.h"

namespace gdi {
namespace {

TEST(Objects, DrawingLeaksNoObjectsOrContexts) {
  // The counts are taken as baselines, so the test compares differences rather than absolute
  // numbers.
  const int objects = LiveObjectCount();
  const int contexts = LiveDeviceContextCount();
  {
    PixelBuffer screen(40, 40);
    DeviceContext dc(screen);
    Pen pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    Brush brush = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
    const GdiObject oldPen = SelectObject(dc, pen);
    const GdiObject oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 2, 2, 30, 30);
    auto mem = CreateCompatibleDC(&dc);
    Bitmap bitmap = CreateCompatibleBitmap(dc, 10, 10);
    SelectObject(*mem, bitmap);
    BitBlt(*mem, 0, 0, 10, 10, &dc, 0, 0, SRCCOPY);
    // The three new objects are the pen, brush and bitmap; the two new contexts are dc and mem.
    EXPECT_EQ(LiveObjectCount(), objects + 3);
    EXPECT_EQ(LiveDeviceContextCount(), contexts + 2);
    // The original objects are selected back first, so pen and brush are no longer selected when
    // they are deleted.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteDC(mem);
    DeleteObject(bitmap);
  }
  // dc has gone out of scope by now, so the context count is back to its baseline too.
  EXPECT_EQ(LiveObjectCount(), objects);
  EXPECT_EQ(LiveDeviceContextCount(), contexts);
}

TEST(Objects, SelectReturnsPreviousAndKeepsDeletedObjectAlive) {
  PixelBuffer screen(10, 10);
  DeviceContext dc(screen);
  Pen red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  const GdiObject previous = SelectObject(dc, red);
  // A fresh context starts with the stock BLACK_PEN selected.
  EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
  DeleteObject(red);  // still selected: drawing must go on with it
  MoveTo(dc, 0, 5);
  LineTo(dc, 10, 5);
  // Column 4 lies on the 10-step line, so it shows the deleted but still selected red pen.
  EXPECT_EQ(screen.At(4, 5), RGB(255, 0, 0));
  // Selecting another pen hands back the deleted red pen, and its colour can still be read.
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)).AsPen()->color, RGB(255, 0, 0));
}

TEST(Objects, BitmapSelectsIntoOneMemoryContextOnly) {
  auto a = CreateCompatibleDC(nullptr);
  auto b = CreateCompatibleDC(nullptr);
  Bitmap bitmap = CreateBitmap(4, 4, 1, 24, nullptr);
  // SelectObject's result converts to bool, and false means the selection was refused.
  EXPECT_TRUE(SelectObject(*a, bitmap));
  EXPECT_FALSE(SelectObject(*b, bitmap));
  PixelBuffer screen(4, 4);
  DeviceContext window(screen);
  EXPECT_FALSE(SelectObject(window, bitmap)) << "window contexts take no bitmap";
  DeleteDC(a);
  // DeleteDC(a) releases the bitmap from a, so b can now take it.
  EXPECT_TRUE(SelectObject(*b, bitmap)) << "free again once its context is gone";
}

TEST(Objects, PatternBrushFromWordAlignedMonochromeBits) {
  // Two bytes a row, as the program's fill patterns are stored; 1 = white.
  const std::uint8_t bits[16] = {0xF0, 0, 0x0F, 0, 0xFF, 0, 0x00, 0,
                                 0x80, 0, 0x01, 0, 0xAA, 0, 0x55, 0};
  // An 8 by 8, 1-bit bitmap takes 16 bytes because each row is padded to two bytes.
  Bitmap bm = CreateBitmap(8, 8, 1, 1, bits);
  BitmapDescription d;
  ASSERT_TRUE(GetObject(bm, d));
  EXPECT_EQ(d.bmBitsPixel, 1);
  EXPECT_EQ(d.bmWidthBytes, 2);
  Brush brush = CreatePatternBrush(bm);
  DeleteObject(bm);  // the brush keeps its own copy
  // 15 bytes is one short of 8 rows of 2 bytes, so creation fails.
  EXPECT_FALSE(CreateBitmap(8, 8, 1, 1, std::span<const std::uint8_t>(bits, 15)))
      << "rows cut short";
  ASSERT_NE(brush.AsBrush(), nullptr);
  // The brush keeps the first byte of each two-byte row, the even-indexed bytes of bits.
  EXPECT_EQ(brush.AsBrush()->rows,
            (std::array<std::uint8_t, 8>{0xF0, 0x0F, 0xFF, 0x00, 0x80, 0x01, 0xAA, 0x55}));
}

TEST(Objects, PalettesSelectAndRealizeWithoutChangingPixels) {
  LogPalette record;
  // i & 0xFF gives red 0 to 255, and i >> 8 is always 0 for i below 256.
  for (int i = 0; i < 256; ++i)
    record.palPalEntry.push_back(
        {static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8), 0, PC_EXPLICIT});
  Palette palette = CreatePalette(record);
  ASSERT_TRUE(palette);
  EXPECT_FALSE(CreatePalette(LogPalette{})) << "a palette needs entries";
  PixelBuffer screen(4, 4, RGB(10, 20, 30));
  DeviceContext dc(screen);
  EXPECT_EQ(SelectPalette(dc, palette, false), GetStockObject(DEFAULT_PALETTE));
  // RealizePalette maps no entries here and leaves the screen's pixels unchanged.
  EXPECT_EQ(RealizePalette(dc), 0);
  EXPECT_EQ(screen.At(1, 1), RGB(10, 20, 30));
  PaletteEntry entries[2];
  // Reading 2 entries from index 254 returns entries 254 and 255, so entries[1] has red 255.
  EXPECT_EQ(GetPaletteEntries(palette, 254, entries), 2);
  EXPECT_EQ(entries[1].peRed, 255);
  EXPECT_EQ(entries[1].peFlags, PC_EXPLICIT);
  // Selecting the default palette back returns the palette that was selected.
  EXPECT_EQ(SelectPalette(dc, GetStockObject(DEFAULT_PALETTE), true), palette);
}

TEST(Objects, SaveAndRestoreState) {
  PixelBuffer screen(10, 10);
  DeviceContext dc(screen);
  SetTextColor(dc, RGB(1, 2, 3));
  const int level = SaveDC(dc);
  SetTextColor(dc, RGB(9, 9, 9));
  SetMapMode(dc, MM_ISOTROPIC);
  SelectObject(dc, CreateRectRgn(0, 0, 2, 2));
  // One restore undoes the text colour, the map mode and the clip set by selecting a region.
  EXPECT_TRUE(RestoreDC(dc, level));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_FALSE(dc.GetState().clip.has_value());
  // -1 asks for the most recent save, and the single save is already used up.
  EXPECT_FALSE(RestoreDC(dc, -1)) << "nothing left to restore";
}

TEST(Objects, DeviceCapsOfScreenAndPage) {
  PixelBuffer screen(640, 480);
  DeviceContext dc(screen);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
  EXPECT_GT(GetDeviceCaps(dc, SIZEPALETTE) + GetDeviceCaps(dc, NUMCOLORS), 0);
  // The page context is 2400 by 3150 pixels with 300 and 150 logical pixels per inch, and it
  // reports itself as a raster printer.
  auto page = CreatePageDC(2400, 3150, 300, 150);
  EXPECT_EQ(GetDeviceCaps(*page, HORZRES), 2400);
  EXPECT_EQ(GetDeviceCaps(*page, VERTRES), 3150);
  EXPECT_EQ(GetDeviceCaps(*page, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(*page, LOGPIXELSY), 150);
  EXPECT_EQ(GetDeviceCaps(*page, TECHNOLOGY), DT_RASPRINTER);
  // Explicit caps override the size of the buffer behind the context.
  DeviceContext sized(screen, DeviceCaps{.horzRes = 1024, .vertRes = 768});
  EXPECT_EQ(GetDeviceCaps(sized, HORZRES), 1024);
}

}  // namespace
}  // namespace gdi
