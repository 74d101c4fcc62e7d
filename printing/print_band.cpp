#include "printing/print_band.h"

#include <algorithm>

#include "platform/gdi/dib.h"

gdi::Rect ComputePrintRect(const gdi::DeviceContext& printer, int type, int w, int h) {
  const int p = gdi::GetDeviceCaps(printer, gdi::HORZRES);
  const int q = gdi::GetDeviceCaps(printer, gdi::VERTRES);
  const int x = gdi::GetDeviceCaps(printer, gdi::LOGPIXELSX);
  const int y = gdi::GetDeviceCaps(printer, gdi::LOGPIXELSY);
  // A picture without pixels has no place on the page (and would divide by zero).
  if (w <= 0 || h <= 0) return gdi::Rect{};
  switch (type) {
    case kPrintBestFit:
      return gdi::Rect{0, 0, p,
                       static_cast<int>(static_cast<double>(h) * p * y /
                                        (static_cast<double>(w) * x))};
    case kPrintMultiple:
      return gdi::Rect{0, 0, w * (p / w), h * (q / h)};
    case kPrintFullPage:
    default:
      return gdi::Rect{0, 0, p, q};
  }
}

int PrintBand(gdi::DeviceContext& printer, const gdi::Rect& dest, const gdi::Rect& band,
              bool graphics, const Dib& dib) {
  if (!graphics) return 0;
  const std::span<const std::uint8_t> block(dib.block);
  const int width = DibWidth(block);
  const int height = DibHeight(block);
  if (width <= 0 || height <= 0) return 9;
  const double sx = static_cast<double>(dest.right - dest.left) / width;
  const double sy = static_cast<double>(dest.bottom - dest.top) / height;
  const gdi::Rect r = dest.Intersected(band);
  if (r.IsEmpty()) return 0;
  const int x0 = std::min(width - 1, static_cast<int>((r.left - dest.left) / sx + 0.5));
  const int y0 = std::min(height - 1, static_cast<int>((r.top - dest.top) / sy + 0.5));
  // A band a few pixels high (the last of a page) may cover less than half a source row: it
  // still draws the row it lies on, not nothing.
  const int x1 = std::max(x0 + 1, static_cast<int>(x0 + (r.right - r.left) / sx + 0.5));
  const int y1 = std::max(y0 + 1, static_cast<int>(y0 + (r.bottom - r.top) / sy + 0.5));
  const std::optional<gdi::BitmapInfo> info = gdi::ParseBitmapInfo(block);
  const std::size_t bitsAt = DibBits(block);
  if (!info || bitsAt > block.size()) return 9;
  const int drawn = gdi::StretchDIBits(printer, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                       x0, height - y1, x1 - x0, y1 - y0, block.subspan(bitsAt),
                                       *info, gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
  return drawn == 0 ? 9 : 0;
}
