/*
 * Copies a window, or its client area, from the screen pixels into a bitmap and then converts it
 * into a packed DIB block: the serialized bitmap info followed by the pixel bits.
 * CaptureWindowToDib picks the screen rectangle, CaptureScreenToBitmap blits the on-screen part
 * through a memory context, and BitmapToDib reads it out with two GetDIBits calls under the
 * palette MakeSystemPalette builds. The Dib readers parse the header of such a block, whether it
 * is a 40-byte info header or the smaller core header.
 */
#include "printing/dib_capture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/blit.h"
#include "platform/gdi/dib.h"
#include "platform/screen_capture.h"
#include "platform/window.h"

namespace {

constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  if (b.size() < at + 4) return 0;
  // Little-endian. A read past the end gives 0, so a short block reads as zeros instead of being
  // overrun.
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  if (b.size() < at + 2) return 0;
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool IsInfoHeader(std::span<const std::uint8_t> dib) {
  // The first dword is the header size; any value other than 40 is treated as a core header.
  return Read32(dib, 0) == kInfoHeaderSize;
}

// The display's pixels stand in for the screen device context.
struct ScreenContext {
  gdi::PixelBuffer pixels;
  gdi::DeviceContext dc;
  // Each context takes its own copy of the screen pixels at construction.
  ScreenContext() : pixels(win::ScreenPixels()), dc(pixels) {}
};

}  // namespace

int DibColorCount(std::span<const std::uint8_t> dib) {
  int bitCount = 0;
  if (IsInfoHeader(dib)) {
    const std::uint32_t used = Read32(dib, 32);
    // A nonzero colours-used field at offset 32 overrides the count derived from the bit count.
    if (used != 0) return static_cast<int>(used);
    bitCount = Read16(dib, 14);
  } else {
    // The core header has 16-bit fields, with its bit count at offset 10.
    bitCount = Read16(dib, 10);
  }
  return gdi::PaletteEntriesForBitCount(bitCount);
}

int DibPaletteSize(std::span<const std::uint8_t> dib) {
  // Info-header entries take 4 bytes and core entries 3. With colours-used 16 this gives 64, and
  // DibBits then gives 40+64 = 104.
  return DibColorCount(dib) * (IsInfoHeader(dib) ? 4 : 3);
}

std::size_t DibBits(std::span<const std::uint8_t> dib) {
  // This is the offset of the pixel bits from the start of the block.
  return Read32(dib, 0) + static_cast<std::size_t>(DibPaletteSize(dib));
}

int DibWidth(std::span<const std::uint8_t> dib) {
  // Info-header sizes are signed 32-bit values, while core sizes are 16-bit values at offsets 4
  // and 6.
  return IsInfoHeader(dib) ? static_cast<std::int32_t>(Read32(dib, 4)) : Read16(dib, 4);
}

int DibHeight(std::span<const std::uint8_t> dib) {
  return IsInfoHeader(dib) ? static_cast<std::int32_t>(Read32(dib, 8)) : Read16(dib, 6);
}

int DisplayColorCount(const gdi::DeviceContext& dc) {
  int colors = gdi::GetDeviceCaps(dc, gdi::SIZEPALETTE);
  if (colors == 0) colors = gdi::GetDeviceCaps(dc, gdi::NUMCOLORS);
  // If both queries give zero the process aborts, so the palette is never empty.
  if (colors == 0) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", "nColors", "vrtl8",
                 __LINE__);
    std::abort();
  }
  return colors;
}

gdi::Palette MakeSystemPalette() {
  int colors = 0;
  {
    // The inner scope lets the screen copy go before the palette is built.
    ScreenContext screen;
    colors = DisplayColorCount(screen.dc);
  }
  gdi::LogPalette palette;
  palette.palVersion = 0x300;
  palette.palPalEntry.resize(static_cast<std::size_t>(colors));
  for (int i = 0; i < colors; ++i) {
    gdi::PaletteEntry& e = palette.palPalEntry[static_cast<std::size_t>(i)];
    // With PC_EXPLICIT, red and green together carry the entry's device index as a low and high
    // byte. For example, i = 300 gives red 44 and green 1.
    e.peRed = static_cast<std::uint8_t>(i & 0xFF);
    e.peGreen = static_cast<std::uint8_t>((i >> 8) & 0xFF);
    e.peBlue = 0;
    e.peFlags = gdi::PC_EXPLICIT;
  }
  return gdi::CreatePalette(palette);
}

gdi::Bitmap CaptureScreenToBitmap(const gdi::Rect& rect) {
  if (rect.IsEmpty()) return {};
  ScreenContext screen;
  auto memory = gdi::CreateCompatibleDC(&screen.dc);
  const int screenWidth = gdi::GetDeviceCaps(screen.dc, gdi::HORZRES);
  const int screenHeight = gdi::GetDeviceCaps(screen.dc, gdi::VERTRES);
  // The rectangle is clamped to the screen. For {-10, 20, 2000, 100} on a 1024x768 screen this
  // gives left 0, top 20, width 1024, height 80.
  const int left = std::max(0, rect.left);
  const int top = std::max(0, rect.top);
  const int width = std::min(screenWidth, rect.right) - left;
  const int height = std::min(screenHeight, rect.bottom) - top;
  gdi::Bitmap bitmap;
  // A rectangle wholly off-screen returns an empty Bitmap; the memory context is deleted either
  // way.
  if (width > 0 && height > 0) {
    bitmap = gdi::CreateCompatibleBitmap(screen.dc, width, height);
    gdi::GdiObject previous = gdi::SelectObject(*memory, bitmap);
    gdi::BitBlt(*memory, 0, 0, width, height, &screen.dc, left, top, gdi::SRCCOPY);
    // The previous object is selected back so the returned bitmap is not left in the memory
    // context.
    gdi::SelectObject(*memory, previous);
  }
  gdi::DeleteDC(memory);
  return bitmap;
}

std::optional<Dib> BitmapToDib(const gdi::Bitmap& bitmap, gdi::Palette palette) {
  if (!bitmap) return std::nullopt;
  // A null palette is replaced by the stock default palette.
  if (!palette) palette = gdi::GetStockObject(gdi::DEFAULT_PALETTE);
  gdi::BitmapDescription description;
  if (!gdi::GetObject(bitmap, description)) return std::nullopt;
  gdi::BitmapInfo info;
  info.bmiHeader.biWidth = description.bmWidth;
  info.bmiHeader.biHeight = description.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount =
      static_cast<std::uint16_t>(description.bmPlanes * description.bmBitsPixel);

  // The 1x1 buffer provides a device context into which the palette is selected and realized for
  // the reads.
  gdi::PixelBuffer screenPixels(1, 1);
  gdi::DeviceContext screen(screenPixels);
  const gdi::Palette previous = gdi::SelectPalette(screen, palette, false);
  gdi::RealizePalette(screen);

  std::optional<Dib> result;
  // The first call passes no bits, so it only fills in the header fields.
  if (gdi::GetDIBits(screen, bitmap, 0, static_cast<unsigned>(description.bmHeight), {}, info,
                     gdi::DIB_RGB_COLORS) != 0) {
    gdi::BitmapInfoHeader& h = info.bmiHeader;
    if (h.biSizeImage == 0)
      h.biSizeImage = static_cast<std::uint32_t>(((h.biWidth * h.biBitCount + 31) / 32) * 4 *
                                                 h.biHeight);
    Dib dib;
    dib.block = gdi::SerializeBitmapInfo(info);
    // The bits are placed right after the serialized header and colour table.
    const std::size_t bitsAt = dib.block.size();
    dib.block.resize(bitsAt + h.biSizeImage);
    std::span<std::uint8_t> bits(dib.block.data() + bitsAt, h.biSizeImage);
    if (gdi::GetDIBits(screen, bitmap, 0, static_cast<unsigned>(h.biHeight), bits, info,
                       gdi::DIB_RGB_COLORS) != 0) {
      const std::vector<std::uint8_t> header = gdi::SerializeBitmapInfo(info);
      // The header is written again after the second call, limited to bitsAt bytes so the pixel
      // bits are not overwritten.
      std::memcpy(dib.block.data(), header.data(), std::min(header.size(), bitsAt));
      result = std::move(dib);
    }
  }
  // The previous palette is restored whether or not the conversion succeeded.
  gdi::SelectPalette(screen, previous, true);
  gdi::RealizePalette(screen);
  return result;
}

std::optional<Dib> CaptureWindowToDib(win::HWND window, int area) {
  if (!window || !win::IsWindow(window)) return std::nullopt;
  gdi::Rect rect;
  // Any area other than the two known values yields nothing.
  if (area == kPrintAreaWholeWindow) {
    rect = win::GetWindowRect(window);
  } else if (area == kPrintAreaClient) {
    const gdi::Rect client = win::GetClientRect(window);
    // Both client corners are mapped to the screen; right and bottom are exclusive, so the size
    // stays the client size.
    const win::POINT topLeft = win::ClientToScreen(window, win::POINT{client.left, client.top});
    const win::POINT bottomRight =
        win::ClientToScreen(window, win::POINT{client.right, client.bottom});
    rect = gdi::Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  } else {
    return std::nullopt;
  }
  gdi::Bitmap bitmap = CaptureScreenToBitmap(rect);
  if (!bitmap) return std::nullopt;
  gdi::Palette palette = MakeSystemPalette();
  std::optional<Dib> dib = BitmapToDib(bitmap, palette);
  // The palette and bitmap are deleted even when the conversion failed; only the Dib leaves this
  // function.
  gdi::DeleteObject(palette);
  gdi::DeleteObject(bitmap);
  return dib;
}
