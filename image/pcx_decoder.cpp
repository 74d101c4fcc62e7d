/*
 * Turns the run-length image data of a PCX file into a device-dependent bitmap, with one decoder
 * class per picture kind, chosen by MakePcxDecoder. ReadScanLine pulls bytes through NextByte's
 * block buffer and can carry an unfinished run into its next call. DecodeRows, or the 16-colour
 * plane loop, fills a zeroed bottom-up buffer from AllocateBits, and MakeBitmap then hands that
 * buffer to CreateDIBitmap. The 256-colour decoder reads its palette trailer only after the rows.
 */
#include "image/pcx_decoder.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// PCX colour maps hold red, green, blue; a DIB colour table entry holds blue, green, red and a
// zero reserved byte.
gdi::RgbQuad Quad(const PcxColor& c) {
  return gdi::RgbQuad{c.blue, c.green, c.red, 0};
}

// For each plane byte, its eight bits spread to bit 0 of eight 4-bit pixels, laid out as the
// four bytes of a 4-bit row (left pixel in the high half of each byte).
struct PlaneSpread {
  // Example: 0x80 (only the leftmost pixel set) gives a first byte of 0x10, and 0x41 gives 0x01 in
  // both the first and the fourth byte. Each pixel uses only bit 0 of its nibble, so Pcx16Decoder
  // can shift an entry left by up to three bits without one nibble spilling into the next.
  std::array<std::uint32_t, 256> table{};
  PlaneSpread() {
    for (int b = 0; b < 256; ++b) {
      std::array<std::uint8_t, 4> bytes{};
      for (int j = 0; j < 8; ++j)
        if (b & (0x80 >> j)) bytes[j / 2] |= static_cast<std::uint8_t>(j % 2 ? 0x01 : 0x10);
      std::memcpy(&table[b], bytes.data(), 4);
    }
  }
};
const PlaneSpread kSpread;

}  // namespace

PcxDecoder::PcxDecoder(win::FileHandle& file, const PcxHeader& header, PcxReport report)
    : file_(file),
      header_(header),
      bytesPerLine_(header.bytesPerLine),
      width_(header.Width()),
      height_(header.Height()),
      report_(std::move(report)) {
  if (::lseek(file_.Descriptor(), kPcxHeaderSize, SEEK_SET) != kPcxHeaderSize)
    Report("Error positioning past header");
}

int PcxDecoder::ReadScanLine(std::span<std::uint8_t> line) {
  const int length = static_cast<int>(line.size());
  std::uint8_t* out = line.data();
  int i = 0;
  if (pendingRunCount_ > 0) {
    // Never past the end of the line, however long the carried run is.
    const int take = std::min(pendingRunCount_, length);
    std::memset(out, pendingRunValue_, static_cast<std::size_t>(take));
    i = take;
    pendingRunCount_ -= take;
    // The carried run still covers more than this whole line, so the line is done and the rest
    // waits for the next call.
    if (pendingRunCount_ > 0) return 0;
  }
  while (i < length) {
    if (!NextByte()) return i;
    const std::uint8_t code = currentByte_;
    if (code < kPcxRunMarker) {
      out[i++] = code;
      continue;
    }
    // The low six bits are the repeat count. The code 0xC0 itself gives 0, which consumes the
    // value byte and stores nothing.
    int count = code & 0x3F;
    if (!NextByte()) return i;
    const int take = std::min(count, length - i);
    std::memset(out + i, currentByte_, static_cast<std::size_t>(take));
    i += take;
    count -= take;
    // Example: with 4 bytes left and code 0xC6, four copies fill the line and 2 are kept for the
    // next call. A run that ends exactly at the line end stores a count of 0.
    if (i == length) {
      pendingRunCount_ = count;
      pendingRunValue_ = currentByte_;
      return 0;
    }
  }
  return i;
}

std::vector<std::uint8_t> PcxDecoder::AllocateBits(std::size_t stride) {
  try {
    // Value-initialised, so bytes that no scan line reaches stay 0.
    return std::vector<std::uint8_t>(stride * static_cast<std::size_t>(height_));
  } catch (const std::bad_alloc&) {
    Report("Insufficient Memory!");
    return {};
  }
}

void PcxDecoder::DecodeRows(std::span<std::uint8_t> bits, std::size_t stride) {
  pendingRunCount_ = 0;
  const auto lineBytes = static_cast<std::size_t>(bytesPerLine_);
  // Lines longer than the row (padding beyond the picture) go through a line buffer.
  std::vector<std::uint8_t> line(lineBytes > stride ? lineBytes : 0);
  // A positive DIB height puts the top of the picture in the last row in memory, so the file's
  // first scan line goes to row height-1. Decoding stops once the file runs out, and unreached
  // rows stay 0.
  for (int row = height_ - 1; row >= 0 && !endOfData_; --row) {
    std::uint8_t* target = bits.data() + stride * static_cast<std::size_t>(row);
    if (line.empty()) {
      ReadScanLine({target, lineBytes});
    } else {
      // Zeroed first, so a line the file cuts short leaves 0 in its tail; only the first stride
      // bytes reach the row.
      std::fill(line.begin(), line.end(), 0);
      ReadScanLine(line);
      std::memcpy(target, line.data(), stride);
    }
  }
}

gdi::Bitmap PcxDecoder::MakeBitmap(gdi::DeviceContext& dc, int bitCount,
                                   std::vector<gdi::RgbQuad> colors,
                                   std::span<const std::uint8_t> bits) const {
  gdi::BitmapInfo info;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = height_;
  info.bmiHeader.biBitCount = static_cast<std::uint16_t>(bitCount);
  info.bmiColors = std::move(colors);
  return gdi::CreateDIBitmap(dc, info.bmiHeader, gdi::CBM_INIT, bits, info, gdi::DIB_RGB_COLORS);
}

gdi::Bitmap PcxMonoDecoder::Decode(gdi::DeviceContext& dc) {
  const auto stride = static_cast<std::size_t>(gdi::DibStride(width_, 1));
  std::vector<std::uint8_t> bits = AllocateBits(stride);
  if (bits.empty()) return {};
  DecodeRows(bits, stride);
  return MakeBitmap(dc, 1, {Quad(header_.colorMap[0]), Quad(header_.colorMap[1])}, bits);
}

gdi::Bitmap Pcx16Decoder::Decode(gdi::DeviceContext& dc) {
  const auto stride = static_cast<std::size_t>(gdi::DibStride(width_, 4));
  std::vector<std::uint8_t> bits = AllocateBits(stride);
  if (bits.empty()) return {};
  // Four plane lines of bytesPerLine bytes each, whatever the width.
  const auto lineBytes = static_cast<std::size_t>(bytesPerLine_);
  std::vector<std::uint8_t> planes(4 * lineBytes);
  // Each plane byte covers eight pixels, which fill four bytes of the 4-bit row. stride / 4 counts
  // such groups, so used stops at whichever of line and row is shorter. Example: width 20,
  // bytesPerLine 4 and a 12-byte row give used 3.
  const std::size_t used = std::min(lineBytes, stride / 4);  // plane bytes that fit a row
  // Runs may continue across the four plane lines and across scan lines, so the carried run is
  // cleared only here, once per picture.
  StartImage();
  for (int row = height_ - 1; row >= 0 && !Truncated(); --row) {
    // Cleared first, so that a short file leaves colour 0 where its data ends.
    std::fill(planes.begin(), planes.end(), 0);
    for (int p = 0; p < 4; ++p) ReadScanLine({planes.data() + p * lineBytes, lineBytes});
    std::uint8_t* target = bits.data() + stride * static_cast<std::size_t>(row);
    const std::uint8_t* p0 = planes.data();
    const std::uint8_t* p1 = p0 + lineBytes;
    const std::uint8_t* p2 = p1 + lineBytes;
    const std::uint8_t* p3 = p2 + lineBytes;
    for (std::size_t k = 0; k < used; ++k) {
      // Plane p gives bit p of each pixel's nibble. Example: a leftmost pixel set in planes 0 and
      // 2 gives 0b0101, colour 5, in the high half of the first byte.
      const std::uint32_t pixels = kSpread.table[p0[k]] | kSpread.table[p1[k]] << 1 |
                                   kSpread.table[p2[k]] << 2 | kSpread.table[p3[k]] << 3;
      std::memcpy(target + 4 * k, &pixels, 4);
    }
  }
  std::vector<gdi::RgbQuad> colors;
  for (const PcxColor& c : header_.version == 3 ? kPcxVersion3Colors : header_.colorMap)
    colors.push_back(Quad(c));
  return MakeBitmap(dc, 4, std::move(colors), bits);
}

std::vector<gdi::RgbQuad> Pcx256Decoder::ReadPaletteTrailer() {
  // Each failure here is reported but does not stop the decode; the colours are then built from
  // whatever the zero-filled array received.
  if (::lseek(file_.Descriptor(), -kPcxPaletteTrailerSize, SEEK_END) < 0)
    Report("Error Finding 256-Color PCX Palette");
  std::uint8_t marker = 0;
  if (file_.ReadFully(&marker, 1) != 1 || marker != kPcxPaletteMarker) Report("No Palette Found");
  std::array<std::uint8_t, 768> triplets{};
  if (file_.ReadFully(triplets.data(), triplets.size()) != 768)
    Report("Error Reading 256-Color Palette");
  std::vector<gdi::RgbQuad> colors(256);
  for (std::size_t i = 0; i < 256; ++i)
    colors[i] = gdi::RgbQuad{triplets[3 * i + 2], triplets[3 * i + 1], triplets[3 * i], 0};
  return colors;
}

gdi::Bitmap Pcx256Decoder::Decode(gdi::DeviceContext& dc) {
  const auto stride = static_cast<std::size_t>(gdi::DibStride(width_, 8));
  std::vector<std::uint8_t> bits = AllocateBits(stride);
  if (bits.empty()) return {};
  DecodeRows(bits, stride);
  // Must follow DecodeRows, because reading the trailer seeks to the end of the file and would cut
  // off the image stream.
  std::vector<gdi::RgbQuad> colors = ReadPaletteTrailer();
  palette_ = MakeImagePalette(colors);
  // The palette is selected and realised in dc before MakeBitmap, so the bitmap is made while the
  // picture's colours are in the context. TakePalette later hands the palette to the caller.
  if (palette_) {
    gdi::SelectPalette(dc, palette_, false);
    gdi::RealizePalette(dc);
  } else {
    Report("Cannot Create 256-Color Palette");
  }
  return MakeBitmap(dc, 8, std::move(colors), bits);
}

gdi::Palette MakeImagePalette(std::span<const gdi::RgbQuad> colors) {
  gdi::LogPalette record;
  record.palVersion = 0x300;
  for (const gdi::RgbQuad& q : colors)
    record.palPalEntry.push_back(gdi::PaletteEntry{q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
  record.palPalEntry.resize(256);
  return gdi::CreatePalette(record);
}

std::int16_t PcxColorCount(const PcxHeader& h) {
  if (h.bitsPerPixel == 8 && h.planes == 1) return 256;
  if (h.bitsPerPixel == 1 && h.planes == 4) return 16;
  if (h.bitsPerPixel == 1 && h.planes == 1) return 1;
  return 0;
}

std::unique_ptr<PcxDecoder> MakePcxDecoder(win::FileHandle& file, const PcxHeader& header,
                                           const PcxReport& report) {
  switch (PcxColorCount(header)) {
    case 256:
      return std::make_unique<Pcx256Decoder>(file, header, report);
    case 16:
      return std::make_unique<Pcx16Decoder>(file, header, report);
    case 1:
      return std::make_unique<PcxMonoDecoder>(file, header, report);
    default:
      return nullptr;
  }
}
