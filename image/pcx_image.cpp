#include "image/pcx_image.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/gdi/blit.h"
#include "platform/window.h"

namespace {

// The hourglass while a picture is decoded, the arrow afterwards.
class WaitCursor {
 public:
  WaitCursor() { win::SetCursor(win::LoadCursor(win::IDC_WAIT)); }
  ~WaitCursor() { win::SetCursor(win::LoadCursor(win::IDC_ARROW)); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void PcxImage::Clear() {
  gdi::DeleteObject(bitmap_);
  gdi::DeleteObject(palette_);
  width_ = 0;
  height_ = 0;
}

bool PcxImage::Load(std::string_view fileName, gdi::DeviceContext& dc) {
  Clear();
  // Only a regular file is opened: a named pipe or a device is refused, never read.
  win::OpenedFile file = win::OpenRegularFile(std::string(fileName));
  if (file.error != win::FileError::None) {
    report_("Unable to Open PCX File!");
    return false;
  }
  std::array<std::uint8_t, kPcxHeaderSize> bytes{};
  if (file.handle.ReadFully(bytes.data(), bytes.size()) != kPcxHeaderSize) {
    report_("Error Reading PCX File Header!");
    return false;
  }
  const PcxHeader header = ParsePcxHeader(bytes);
  if (header.manufacturer != kPcxManufacturer) {
    report_("Not a PCX File!");
    return false;
  }
  width_ = header.Width();
  height_ = header.Height();
  const std::int16_t colors = PcxColorCount(header);
  if (colors == 0) {
    report_("Unsupported PCX Format!");
    report_("Cannot Create PCX Decoder");
    return false;
  }
  colorCount_ = colors;
  // Sizes no real picture has are refused before anything is allocated for them.
  if (const auto problem = PcxSizeProblem(header)) {
    width_ = 0;
    height_ = 0;
    report_(*problem);
    return false;
  }
  std::unique_ptr<PcxDecoder> decoder = MakePcxDecoder(file.handle, header, report_);
  if (!decoder) {
    report_("Cannot Create PCX Decoder");
    return false;
  }
  try {
    WaitCursor wait;
    bitmap_ = decoder->Decode(dc);
    palette_ = decoder->TakePalette();
  } catch (const std::bad_alloc&) {
    // The bitmap itself (four bytes a pixel) can be more than the machine has left.
    bitmap_.Reset();
    report_("Insufficient Memory!");
    return false;
  }
  if (bitmap_ && decoder->Truncated()) report_("PCX File Ends Early--Image Incomplete!");
  return static_cast<bool>(bitmap_);
}

int PcxImage::Draw(gdi::DeviceContext& dc, gdi::Point origin, const gdi::Rect& rect) const {
  if (!bitmap_) return 0;
  const int width = std::min(rect.right, width_ - origin.x);
  const int height = std::min(rect.bottom, height_ - origin.y);
  if (width <= 0 || height <= 0) return 1;
  std::unique_ptr<gdi::DeviceContext> memory = gdi::CreateCompatibleDC(&dc);
  const gdi::GdiObject previous = gdi::SelectObject(*memory, bitmap_);
  const bool copied = gdi::BitBlt(dc, rect.left, rect.top, width, height, memory.get(), origin.x,
                                  origin.y, gdi::SRCCOPY);
  if (previous) gdi::SelectObject(*memory, previous);
  gdi::DeleteDC(memory);
  return copied ? 1 : 0;
}
