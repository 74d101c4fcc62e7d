// EncodePng: the program's pictures as PNG bytes in one pass per row, from the pixels to the
// compressed stream, with no full-size copy of the picture on the way.

#include <zlib.h>

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/gdi/png_writer.h"
#include "platform/gdi/run_deflate.h"

namespace gdi {
namespace {

constexpr std::size_t kMostPaletteColors = 256;

// The first x from `from` where the row leaves colour `c`. Pictures are mostly flat runs, so
// eight pixels are compared at a time.
std::size_t RunEnd(const ColorRef* row, std::size_t from, std::size_t width, ColorRef c) {
  std::size_t x = from;
  for (; x + 8 <= width; x += 8) {
    ColorRef diff = 0;
    for (std::size_t k = 0; k < 8; ++k) diff |= row[x + k] ^ c;
    if (diff != 0) break;
  }
  while (x < width && row[x] == c) ++x;
  return x;
}

// Most rows of a graph repeat the row above; memcmp finds them at a fraction of the cost of
// looking at the pixels.
bool SameAsRowAbove(const PixelBuffer& pixels, int y) {
  return std::memcmp(pixels.Row(y).data(), pixels.Row(y - 1).data(),
                     static_cast<std::size_t>(pixels.Width()) * sizeof(ColorRef)) == 0;
}

// The picture's colours in order of first appearance with their indexes (nothing past 256), and
// the picture as runs of one index, found once: rows equal to the row above have none.
struct Palette {
  struct Run {
    std::uint32_t end;  // the x where the run ends
    std::uint8_t index;
  };
  std::vector<ColorRef> colors;
  std::unordered_map<ColorRef, std::uint8_t> index;
  std::vector<Run> runs;
  std::vector<bool> repeatsRowAbove;
};

std::optional<Palette> PaletteOf(const PixelBuffer& pixels) {
  Palette palette;
  const auto width = static_cast<std::size_t>(pixels.Width());
  palette.repeatsRowAbove.resize(static_cast<std::size_t>(pixels.Height()));
  for (int y = 0; y < pixels.Height(); ++y) {
    const ColorRef* row = pixels.Row(y).data();
    if (y > 0 && SameAsRowAbove(pixels, y)) {
      palette.repeatsRowAbove[static_cast<std::size_t>(y)] = true;
      continue;
    }
    for (std::size_t x = 0; x < width;) {
      const ColorRef c = row[x];
      const auto [at, added] =
          palette.index.try_emplace(c, static_cast<std::uint8_t>(palette.colors.size()));
      if (added) {
        if (palette.colors.size() == kMostPaletteColors) return std::nullopt;
        palette.colors.push_back(c);
      }
      x = RunEnd(row, x + 1, width, c);
      palette.runs.push_back({static_cast<std::uint32_t>(x), at->second});
    }
  }
  return palette;
}

// Fewer bits per index when the colours allow (1, 2 or 4), so there is less to compress.
int IndexBits(std::size_t colors) {
  return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
}

// Colour index `index` for pixels [x, end) of a row of `bits`-wide indexes packed from the
// left of each byte; the row starts out zero. Whole bytes of the run are set at once.
void PutRun(std::uint8_t* row, std::size_t x, std::size_t end, int bits, std::uint8_t index) {
  const std::size_t perByte = 8 / static_cast<std::size_t>(bits);
  const auto put = [&](std::size_t at) {
    const auto shift = static_cast<unsigned>(8 - bits * static_cast<int>(at % perByte + 1));
    row[at / perByte] = static_cast<std::uint8_t>(row[at / perByte] | (index << shift));
  };
  for (; x < end && x % perByte != 0; ++x) put(x);
  const std::size_t whole = (end - x) / perByte;
  if (whole > 0) {
    // The index repeated across a byte: 0xFF, 0x55, 0x11 or 0x01 times the index.
    const unsigned repeat = bits == 1 ? 0xFFu : bits == 2 ? 0x55u : bits == 4 ? 0x11u : 0x01u;
    std::memset(row + x / perByte, static_cast<int>(index * repeat), whole);
    x += whole * perByte;
  }
  for (; x < end; ++x) put(x);
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutBigEndian(std::string& out, std::size_t at, std::uint32_t value) {
  for (std::size_t k = 0; k < 4; ++k) out[at + k] = static_cast<char>(value >> (24 - 8 * k));
}

// Closes the chunk whose length field starts at `start`: its length, then its CRC.
void EndChunk(std::string& out, std::size_t start) {
  PutBigEndian(out, start, static_cast<std::uint32_t>(out.size() - start - 8));
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start + 4),
                          static_cast<uInt>(out.size() - start - 4));
  AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::size_t BeginChunk(std::string& out, const char* type) {
  const std::size_t start = out.size();
  out.append(4, '\0');
  out.append(type, 4);
  return start;
}

// Compresses rows of colours (pictures of more than 256 colours) into the end of a string as
// they come.
class RowDeflater {
 public:
  explicit RowDeflater(std::string& out) : out_(out) {
    ok_ = deflateInit2(&stream_, 1, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
  }
  ~RowDeflater() {
    if (ok_) deflateEnd(&stream_);
  }
  RowDeflater(const RowDeflater&) = delete;
  RowDeflater& operator=(const RowDeflater&) = delete;

  bool Add(const std::uint8_t* data, std::size_t size) { return Run(data, size, Z_NO_FLUSH); }
  bool Finish() { return Run(nullptr, 0, Z_FINISH); }

 private:
  bool Run(const std::uint8_t* data, std::size_t size, int flush) {
    if (!ok_) return false;
    stream_.next_in = const_cast<Bytef*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    do {
      stream_.next_out = chunk_.data();
      stream_.avail_out = static_cast<uInt>(chunk_.size());
      result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) return ok_ = false;
      out_.append(reinterpret_cast<const char*>(chunk_.data()), chunk_.size() - stream_.avail_out);
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return true;
  }

  std::string& out_;
  z_stream stream_{};
  bool ok_ = false;
  std::array<Bytef, 16384> chunk_{};
};

// Rows of palette indexes, each led by its filter type: 0 (none), or 2 (up) for a row equal to
// the row above, which then is all zeros.
void DeflateIndexedRows(const PixelBuffer& pixels, const Palette& palette, int bits,
                        RunDeflater& deflater) {
  const auto width = static_cast<std::size_t>(pixels.Width());
  const std::size_t perByte = 8 / static_cast<std::size_t>(bits);
  std::vector<std::uint8_t> row(1 + (width + perByte - 1) / perByte);
  std::vector<std::uint8_t> repeated(row.size(), 0);  // filter "up" on an equal row: all zeros
  repeated[0] = 2;
  auto run = palette.runs.begin();
  for (int y = 0; y < pixels.Height(); ++y) {
    if (palette.repeatsRowAbove[static_cast<std::size_t>(y)]) {
      deflater.Add(repeated.data(), repeated.size());
      continue;
    }
    std::memset(row.data(), 0, row.size());
    for (std::size_t x = 0; x < width; ++run) {
      PutRun(row.data() + 1, x, run->end, bits, run->index);
      x = run->end;
    }
    deflater.Add(row.data(), row.size());
  }
}

bool DeflateRgbRows(const PixelBuffer& pixels, RowDeflater& deflater) {
  std::vector<std::uint8_t> row(1 + static_cast<std::size_t>(pixels.Width()) * 3);
  for (int y = 0; y < pixels.Height(); ++y) {
    std::uint8_t* to = row.data() + 1;
    for (const ColorRef c : pixels.Row(y)) {
      *to++ = GetRValue(c);
      *to++ = GetGValue(c);
      *to++ = GetBValue(c);
    }
    if (!deflater.Add(row.data(), row.size())) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const PixelBuffer& pixels) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;
  try {
    const std::optional<Palette> palette = PaletteOf(pixels);
    const int bits = palette ? IndexBits(palette->colors.size()) : 8;

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::size_t chunk = BeginChunk(png, "IHDR");
    AppendBigEndian(png, static_cast<std::uint32_t>(pixels.Width()));
    AppendBigEndian(png, static_cast<std::uint32_t>(pixels.Height()));
    png += static_cast<char>(bits);             // bits per index or channel
    png += static_cast<char>(palette ? 3 : 2);  // indexed or RGB
    png.append(3, '\0');                        // deflate, adaptive filtering, no interlace
    EndChunk(png, chunk);
    if (palette) {
      chunk = BeginChunk(png, "PLTE");
      for (const ColorRef c : palette->colors) {
        png += static_cast<char>(GetRValue(c));
        png += static_cast<char>(GetGValue(c));
        png += static_cast<char>(GetBValue(c));
      }
      EndChunk(png, chunk);
    }
    chunk = BeginChunk(png, "IDAT");
    if (palette) {
      RunDeflater deflater(png);
      DeflateIndexedRows(pixels, *palette, bits, deflater);
      deflater.Finish();
    } else {
      RowDeflater deflater(png);
      if (!DeflateRgbRows(pixels, deflater) || !deflater.Finish()) return std::nullopt;
    }
    EndChunk(png, chunk);
    EndChunk(png, BeginChunk(png, "IEND"));
    return png;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace gdi
