/*
 * Saves the window's client area as a 16-colour, four-plane PCX file, and copies it to the
 * clipboard. Both paths go through Capture, which blits the window into a compatible bitmap.
 * SavePcx reads that bitmap back as 4-bit DIB rows and splits each row into four plane lines with
 * PlaneGather. EncodeLine then run-length encodes them into one buffer, which is written in pieces
 * to a ReplacingFile and committed at the end. SavePcxCommand asks before an existing file is
 * replaced.
 */
#include "image/pcx_writer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "document/format_text.h"
#include "document/message_boxes.h"
#include "image/pcx_header.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dib.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

// The client area copied into a bitmap of its own.
struct Capture {
  std::unique_ptr<gdi::DeviceContext> memory;
  gdi::Bitmap bitmap;
  gdi::GdiObject previous;
  Capture(gdi::DeviceContext& windowDc, int width, int height)
      : memory(gdi::CreateCompatibleDC(&windowDc)),
        bitmap(gdi::CreateCompatibleBitmap(windowDc, width, height)) {
    // Without a bitmap nothing is selected, so previous stays empty and the destructor does not
    // reselect it.
    if (!bitmap) return;
    previous = gdi::SelectObject(*memory, bitmap);
    gdi::BitBlt(*memory, 0, 0, width, height, &windowDc, 0, 0, gdi::SRCCOPY);
  }
  // The original object is put back first, so the bitmap is no longer selected into the DC when
  // both are deleted.
  ~Capture() {
    if (previous) gdi::SelectObject(*memory, previous);
    gdi::DeleteDC(memory);
    gdi::DeleteObject(bitmap);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
};

// The hourglass for the length of a save; the previous cursor and show count come back after.
class SaveCursor {
 public:
  // ShowCursor(true) raises the display count and the destructor lowers it again, so the count
  // ends as it started.
  SaveCursor() : previous_(win::SetCursor(win::LoadCursor(win::IDC_WAIT))) { win::ShowCursor(true); }
  ~SaveCursor() {
    win::ShowCursor(false);
    win::SetCursor(previous_);
  }
  SaveCursor(const SaveCursor&) = delete;
  SaveCursor& operator=(const SaveCursor&) = delete;

 private:
  win::HCURSOR previous_;
};

// For each byte of a 4-bit row (two pixels, left in the high half): in byte lane p of the
// result, bit p of the left pixel at bit 1 and bit p of the right pixel at bit 0.
struct PlaneGather {
  std::array<std::uint32_t, 256> table{};
  PlaneGather() {
    for (int b = 0; b < 256; ++b) {
      const int left = b >> 4, right = b & 0x0F;
      std::uint32_t v = 0;
      for (int p = 0; p < 4; ++p)
        v |= static_cast<std::uint32_t>(((left >> p) & 1) << 1 | ((right >> p) & 1)) << (8 * p);
      table[static_cast<std::size_t>(b)] = v;
    }
  }
};
const PlaneGather kGather;

// The output buffer goes to the file once it holds at least this many bytes.
constexpr std::size_t kFlushBytes = 1 << 16;

}  // namespace

int EncodeLine(std::span<const std::uint8_t> line, std::string& out) {
  const std::size_t length = line.size();
  const std::size_t start = out.size();
  out.resize(start + 2 * length);  // the most a line can take: a prefix for every byte
  char* o = out.data() + start;
  const std::uint8_t* in = line.data();
  std::size_t pos = 0;
  while (pos < length) {
    std::size_t n = 0;
    // n counts equal neighbouring pairs from pos, up to 63, the largest count six bits hold. The
    // run covers n bytes and the last equal byte starts the next step. Example: 5, 5, 5 gives n =
    // 2, written as 0xC2 0x05, and the third 5 follows as a literal.
    for (std::size_t k = pos; k + 1 < length && in[k] == in[k + 1] && n < 63; ++k) ++n;
    if (n > 0) {
      *o++ = static_cast<char>(kPcxRunMarker + n);
      *o++ = static_cast<char>(in[pos]);
      pos += n;
    } else {
      // A literal of 0xC0 or more would read as a run code, so it is written as a run of one,
      // 0xC1.
      if (in[pos] >= kPcxRunMarker) *o++ = static_cast<char>(0xC1);
      *o++ = static_cast<char>(in[pos]);
      ++pos;
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return static_cast<int>(out.size() - start);
}

int SavePcx(GraphDocument& doc, std::string_view fileName, win::HWND window) {
  const gdi::Rect client = win::GetClientRect(window);
  SaveCursor cursor;
  win::WindowDC scope = win::GetDC(window);
  if (!scope.Valid()) return -1;
  const int width = std::abs(client.right - client.left);
  const int height = std::abs(client.bottom - client.top);
  Capture capture(scope.dc(), client.right - client.left, client.bottom - client.top);
  // The bytes that hold width bits, rounded up: width 20 gives 3.
  const int bytesPerLine = (width >> 3) + ((width & 7) ? 1 : 0);
  // A window without a client area has no picture: a file of the header alone would be one
  // that no reader takes.
  if (width <= 0 || height <= 0) {
    ShowNote(doc, "ERROR!", "Cannot create PCX file...");
    return -1;
  }

  win::ReplacingFile file{std::string(fileName)};
  if (!file.IsOpen()) {
    ShowNote(doc, "ERROR!", "Cannot create PCX file...");
    return -1;
  }
  PcxHeader header;
  header.manufacturer = kPcxManufacturer;
  header.version = 5;
  header.encoding = 1;
  // One bit per pixel in four planes is the kind PcxColorCount reads as 16 colours, so the
  // reader's Pcx16Decoder can load the file.
  header.bitsPerPixel = 1;
  header.windowXMax = static_cast<std::int16_t>(width - 1);
  header.windowYMax = static_cast<std::int16_t>(height - 1);
  header.horizontalResolution = static_cast<std::int16_t>(width);
  header.verticalResolution = static_cast<std::int16_t>(height);
  header.planes = 4;
  header.bytesPerLine = static_cast<std::int16_t>(bytesPerLine);
  header.paletteInfo = 1;

  // The bytes of a 4-bit DIB row: half a byte per pixel, rounded up to a multiple of four. Width
  // 20 gives 12.
  const auto stride = static_cast<std::size_t>(((width + 1) / 2 + 3) / 4 * 4);
  std::vector<std::uint8_t> bits;
  try {
    bits.resize(stride * static_cast<std::size_t>(height + 16));
  } catch (const std::bad_alloc&) {
    ReportError(doc, "Insufficient Memory!");
    return -1;
  }
  gdi::BitmapInfo info;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biBitCount = 4;
  // With a positive height the rows come bottom-up. info.bmiColors receives the colour table, and
  // its first 16 entries become the header's colour map.
  gdi::GetDIBits(scope.dc(), capture.bitmap, 0, static_cast<unsigned>(height), bits, info,
                 gdi::DIB_RGB_COLORS);
  for (std::size_t i = 0; i < 16 && i < info.bmiColors.size(); ++i)
    header.colorMap[i] = {info.bmiColors[i].rgbRed, info.bmiColors[i].rgbGreen,
                          info.bmiColors[i].rgbBlue};

  const auto head = SerializePcxHeader(header);
  std::string out(reinterpret_cast<const char*>(head.data()), head.size());
  // Plane lines of bytesPerLine bytes whatever the width.
  const auto lineBytes = static_cast<std::size_t>(bytesPerLine);
  std::vector<std::uint8_t> planes(4 * lineBytes);
  // The last DIB row is the top of the window, and PCX lines run top to bottom.
  for (int row = height - 1; row >= 0; --row) {
    const std::uint8_t* pixels = bits.data() + stride * static_cast<std::size_t>(row);
    for (std::size_t k = 0; k < lineBytes; ++k) {
      const std::uint8_t* four = pixels + 4 * k;
      // Four row bytes hold eight pixels, and shifting by 6, 4, 2 and 0 puts the leftmost pixel at
      // bit 7 of every lane. Example: a first byte of 0x10 alone gives 0x80 in plane 0.
      const std::uint32_t g = kGather.table[four[0]] << 6 | kGather.table[four[1]] << 4 |
                              kGather.table[four[2]] << 2 | kGather.table[four[3]];
      for (std::size_t p = 0; p < 4; ++p)
        planes[p * lineBytes + k] = static_cast<std::uint8_t>(g >> (8 * p));
    }
    // Each plane line is encoded on its own, so no run crosses into the next plane line or scan
    // line.
    for (std::size_t p = 0; p < 4; ++p)
      EncodeLine({planes.data() + p * lineBytes, lineBytes}, out);
    if (out.size() >= kFlushBytes) {
      file.Write(out);
      out.clear();
    }
  }
  // The old file is replaced only by a complete new one.
  file.Write(out);
  switch (file.CommitReporting()) {
    case win::SaveError::None:
      return 0;
    case win::SaveError::CannotCreate:
      ShowNote(doc, "ERROR!", "Cannot create PCX file...");
      return -1;
    case win::SaveError::WriteFailed:
      ShowNote(doc, "ERROR!", "Cannot write PCX file--disk full? No file changed...");
      return -1;
  }
  return -1;
}

void ProposePcxName(GraphDocument& doc) {
  // The loaded picture's name, whatever the case of its ending.
  std::string path(TextOf(doc.filePath));
  for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The name is kept if ".PCX" appears anywhere in it, in any case; otherwise NONAME.PCX is
  // proposed.
  if (path.find(".PCX") == std::string::npos) StoreText(doc.filePath, "NONAME.PCX");
}

void SavePcxCommand(GraphDocument& doc, win::HWND window, const std::filesystem::path& file) {
  const std::string name = file.string();
  // An existing file is replaced only when the user answers Yes.
  if (::access(name.c_str(), F_OK) == 0) {
    const std::string_view question = FormatScratchText(doc, "Replace %s", name.c_str());
    if (win::MessageBox(window, question, "VORTELIN", win::MB_ICONQUESTION | win::MB_YESNO) !=
        win::IDYES)
      return;
  }
  if (SavePcx(doc, name, window) == 0) ShowNote(doc, " OK ", "PCX Image Saved...");
}

void CopyToClipboard(win::HWND window) {
  const gdi::Rect client = win::GetClientRect(window);
  win::WindowDC scope = win::GetDC(window);
  if (!scope.Valid()) return;
  // Each early return before OpenClipboard leaves the clipboard as it was.
  Capture capture(scope.dc(), std::abs(client.right), std::abs(client.bottom));
  if (!capture.bitmap) return;
  if (!win::OpenClipboard(window)) return;
  win::EmptyClipboard();
  win::SetClipboardBitmap(capture.bitmap.AsBitmap()->pixels);
  win::CloseClipboard();
}
