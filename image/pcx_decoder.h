#pragma once
// The PCX decoders: one object per load, of the class for the file's kind (monochrome,
// 16 colours in four planes, 256 colours with a palette trailer). Each turns the image data
// into a bitmap of the device context's format; the 256-colour decoder also makes the logical
// palette of the picture and realises it in that context.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "image/pcx_header.h"
#include "platform/files.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"

// Where the reader's messages go (the program shows them in its error box).
using PcxReport = std::function<void(const char* message)>;

class PcxDecoder {
 public:
  // Positions `file` after the header; a failed seek is reported and decoding goes on.
  PcxDecoder(win::FileHandle& file, const PcxHeader& header, PcxReport report);
  virtual ~PcxDecoder() = default;
  PcxDecoder(const PcxDecoder&) = delete;
  PcxDecoder& operator=(const PcxDecoder&) = delete;

  // The picture as a bitmap of `dc`'s format, or none.
  [[nodiscard]] virtual gdi::Bitmap Decode(gdi::DeviceContext& dc) = 0;

  // Decodes the next line.size() bytes of image data into `line`. Returns the bytes stored,
  // but 0 when the line was completed by a run (whose rest, if any, starts the next line).
  // A run longer than the whole line fills it and carries on into the following lines.
  int ReadScanLine(std::span<std::uint8_t> line);

  // The palette made by the decoder (256 colours only), handed over to the caller.
  [[nodiscard]] gdi::Palette TakePalette() { return std::exchange(palette_, gdi::Palette{}); }
  // True when the image data ended before the picture was complete.
  [[nodiscard]] bool Truncated() const { return endOfData_; }

 protected:
  // Makes the next file byte currentByte_; false at the end of the file or on a read error.
  bool NextByte() {
    if (bufferedCount_ == 0) {
      const long n = file_.Read(readBuffer_.data(), readBuffer_.size());
      if (n <= 0) {
        endOfData_ = true;
        return false;
      }
      bufferedCount_ = static_cast<int>(n);
      readPosition_ = 0;
    }
    --bufferedCount_;
    currentByte_ = readBuffer_[static_cast<std::size_t>(readPosition_++)];
    return true;
  }
  // Decodes every scan line of a one-plane picture into rows of `stride` bytes, bottom-up: the
  // first line goes to the last row. A line wider than the row is cut to the row.
  void DecodeRows(std::span<std::uint8_t> bits, std::size_t stride);
  // The bits of the picture, zeroed, stride x height; none (after a message) when out of memory.
  std::vector<std::uint8_t> AllocateBits(std::size_t stride);
  [[nodiscard]] gdi::Bitmap MakeBitmap(gdi::DeviceContext& dc, int bitCount,
                                       std::vector<gdi::RgbQuad> colors,
                                       std::span<const std::uint8_t> bits) const;
  void Report(const char* message) const { report_(message); }
  // Every Decode starts without a carried run.
  void StartImage() { pendingRunCount_ = 0; }

  win::FileHandle& file_;
  gdi::Palette palette_;
  PcxHeader header_;
  std::int16_t bytesPerLine_;
  std::int16_t width_;
  std::int16_t height_;

 private:
  PcxReport report_;
  std::uint8_t currentByte_ = 0;
  int bufferedCount_ = 0;
  // File data is read in blocks of this size, never byte by byte from the system.
  std::array<std::uint8_t, 5120> readBuffer_{};
  int readPosition_ = 0;
  // The part of a run that did not fit in the previous line.
  int pendingRunCount_ = 0;
  std::uint8_t pendingRunValue_ = 0;
  bool endOfData_ = false;
};

class PcxMonoDecoder final : public PcxDecoder {
 public:
  using PcxDecoder::PcxDecoder;
  [[nodiscard]] gdi::Bitmap Decode(gdi::DeviceContext& dc) override;
};

class Pcx16Decoder final : public PcxDecoder {
 public:
  using PcxDecoder::PcxDecoder;
  [[nodiscard]] gdi::Bitmap Decode(gdi::DeviceContext& dc) override;
};

class Pcx256Decoder final : public PcxDecoder {
 public:
  using PcxDecoder::PcxDecoder;
  [[nodiscard]] gdi::Bitmap Decode(gdi::DeviceContext& dc) override;

 private:
  std::vector<gdi::RgbQuad> ReadPaletteTrailer();
};

// The colours of a 16-colour file of version 3, whatever its header's colour map holds.
inline constexpr std::array<PcxColor, 16> kPcxVersion3Colors = {{
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},   {128, 0, 128},   {128, 128, 0}, {128, 128, 128},
    {192, 192, 192}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
}};

// A logical palette of 256 entries from a colour table of 256 entries; none on failure.
[[nodiscard]] gdi::Palette MakeImagePalette(std::span<const gdi::RgbQuad> colors);

// The decoder for the header's kind, or none for a kind the reader does not know.
[[nodiscard]] std::unique_ptr<PcxDecoder> MakePcxDecoder(win::FileHandle& file,
                                                         const PcxHeader& header,
                                                         const PcxReport& report);
// The colour count the kind stands for: 256, 16, or 1 for monochrome; 0 for other kinds.
[[nodiscard]] std::int16_t PcxColorCount(const PcxHeader& header);
