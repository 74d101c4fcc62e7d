#pragma once
// Capturing the main window (whole or client area) from the screen into a device-independent
// bitmap, and the helpers that measure such a bitmap.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/handles.h"

// One block: the 40-byte info header, the colour table, then the pixel rows (bottom row first,
// each padded to 4 bytes). The helpers also take a block with the 12-byte core header.
struct Dib {
  std::vector<std::uint8_t> block;
};

constexpr int kPrintAreaWholeWindow = 1;
constexpr int kPrintAreaClient = 2;

[[nodiscard]] std::optional<Dib> CaptureWindowToDib(win::HWND window, int area);
// A device-dependent bitmap of the screen inside `screenRect`; empty when there is nothing.
[[nodiscard]] gdi::Bitmap CaptureScreenToBitmap(const gdi::Rect& screenRect);
[[nodiscard]] std::optional<Dib> BitmapToDib(const gdi::Bitmap& bitmap, gdi::Palette palette);
// A palette mapping logical index i to system palette entry i.
[[nodiscard]] gdi::Palette MakeSystemPalette();
[[nodiscard]] int DisplayColorCount(const gdi::DeviceContext& dc);

[[nodiscard]] int DibColorCount(std::span<const std::uint8_t> dib);
[[nodiscard]] int DibPaletteSize(std::span<const std::uint8_t> dib);
// Offset of the pixel rows in the block.
[[nodiscard]] std::size_t DibBits(std::span<const std::uint8_t> dib);
// Width and height from either header kind.
[[nodiscard]] int DibWidth(std::span<const std::uint8_t> dib);
[[nodiscard]] int DibHeight(std::span<const std::uint8_t> dib);
