#include "platform/gdi/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace gdi {

namespace {

// RGB bytes, or RGBA with the pixels of `transparent` fully transparent.
std::vector<std::uint8_t> RgbBytes(const PixelBuffer& pixels, std::optional<ColorRef> transparent) {
  const std::size_t channels = transparent ? 4 : 3;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.Width()) *
                                static_cast<std::size_t>(pixels.Height()) * channels);
  std::size_t i = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (const ColorRef c : pixels.Row(y)) {
      rgb[i++] = GetRValue(c);
      rgb[i++] = GetGValue(c);
      rgb[i++] = GetBValue(c);
      if (transparent) rgb[i++] = c == *transparent ? 0 : 255;
    }
  return rgb;
}

// The simplified libpng interface reports errors in the image record, without longjmp.
png_image ImageRecord(const PixelBuffer& pixels, bool alpha = false) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.Width());
  image.height = static_cast<png_uint_32>(pixels.Height());
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return image;
}

// PNG rows, each led by filter type 0 (none), of colour indexes into at most 256 colours; nothing
// when the picture has more.
struct IndexedRows {
  std::vector<ColorRef> colors;
  std::vector<std::uint8_t> rows;
};

std::optional<IndexedRows> IndexedRowsOf(const PixelBuffer& pixels) {
  IndexedRows out;
  const auto width = static_cast<std::size_t>(pixels.Width());
  out.rows.resize((width + 1) * static_cast<std::size_t>(pixels.Height()));
  std::unordered_map<ColorRef, std::uint8_t> index;
  // Runs of one colour are the rule in the program's pictures: look up only at a change.
  ColorRef last = pixels.At(0, 0);
  std::uint8_t lastIndex = 0;
  index.emplace(last, 0);
  out.colors.push_back(last);
  std::uint8_t* to = out.rows.data();
  for (int y = 0; y < pixels.Height(); ++y) {
    *to++ = 0;
    for (const ColorRef c : pixels.Row(y)) {
      if (c != last) {
        const auto [it, added] = index.try_emplace(c, static_cast<std::uint8_t>(out.colors.size()));
        if (added) {
          if (out.colors.size() == 256) return std::nullopt;
          out.colors.push_back(c);
        }
        last = c;
        lastIndex = it->second;
      }
      *to++ = lastIndex;
    }
  }
  return out;
}

std::vector<std::uint8_t> RgbRows(const PixelBuffer& pixels) {
  std::vector<std::uint8_t> rows;
  rows.reserve((static_cast<std::size_t>(pixels.Width()) * 3 + 1) *
               static_cast<std::size_t>(pixels.Height()));
  for (int y = 0; y < pixels.Height(); ++y) {
    rows.push_back(0);
    for (const ColorRef c : pixels.Row(y)) {
      rows.push_back(GetRValue(c));
      rows.push_back(GetGValue(c));
      rows.push_back(GetBValue(c));
    }
  }
  return rows;
}

// Fewer bits per index when the colours allow (1, 2 or 4), so there is less to compress.
int IndexBits(std::size_t colors) {
  return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
}

template <int kBits>
void PackRow(const std::uint8_t* from, std::size_t width, std::uint8_t* to) {
  constexpr std::size_t kPerByte = 8 / kBits;
  std::size_t x = 0;
  for (; x + kPerByte <= width; x += kPerByte) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < kPerByte; ++k) byte = (byte << kBits) | from[x + k];
    *to++ = static_cast<std::uint8_t>(byte);
  }
  if (x < width) {  // the last byte of the row, filled up with zero bits
    unsigned byte = 0;
    for (std::size_t k = 0; k < kPerByte; ++k)
      byte = (byte << kBits) | (x + k < width ? from[x + k] : 0u);
    *to = static_cast<std::uint8_t>(byte);
  }
}

std::vector<std::uint8_t> PackRows(const std::vector<std::uint8_t>& rows, std::size_t width,
                                   int bits) {
  if (bits == 8) return rows;
  const std::size_t perByte = 8 / static_cast<std::size_t>(bits);
  const std::size_t packedWidth = (width + perByte - 1) / perByte;
  const std::size_t height = rows.size() / (width + 1);
  std::vector<std::uint8_t> packed((packedWidth + 1) * height, 0);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* from = rows.data() + y * (width + 1) + 1;
    std::uint8_t* to = packed.data() + y * (packedWidth + 1) + 1;  // the filter byte stays 0
    if (bits == 1) PackRow<1>(from, width, to);
    if (bits == 2) PackRow<2>(from, width, to);
    if (bits == 4) PackRow<4>(from, width, to);
  }
  return packed;
}

// zlib data of the rows; run-length matching is fast and suits pictures made of flat runs.
std::optional<std::string> Deflate(const std::vector<std::uint8_t>& data) {
  z_stream stream{};
  if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return std::nullopt;
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return out;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start),
                          static_cast<uInt>(out.size() - start));
  AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::optional<std::string> EncodePng(const PixelBuffer& pixels) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;
  try {
    std::optional<IndexedRows> indexed = IndexedRowsOf(pixels);
    const int bits = indexed ? IndexBits(indexed->colors.size()) : 8;
    const std::vector<std::uint8_t> rows =
        indexed ? PackRows(indexed->rows, static_cast<std::size_t>(pixels.Width()), bits)
                : RgbRows(pixels);
    const std::optional<std::string> compressed = Deflate(rows);
    if (!compressed) return std::nullopt;

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(pixels.Width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(pixels.Height()));
    header += static_cast<char>(bits);             // bits per index or channel
    header += static_cast<char>(indexed ? 3 : 2);  // indexed or RGB
    header += std::string("\0\0\0", 3);            // deflate, adaptive filtering, no interlace
    AppendChunk(png, "IHDR", header);
    if (indexed) {
      std::string palette;
      for (const ColorRef c : indexed->colors) {
        palette += static_cast<char>(GetRValue(c));
        palette += static_cast<char>(GetGValue(c));
        palette += static_cast<char>(GetBValue(c));
      }
      AppendChunk(png, "PLTE", palette);
    }
    AppendChunk(png, "IDAT", *compressed);
    AppendChunk(png, "IEND", {});
    return png;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

PngResult WritePng(const PixelBuffer& pixels, const std::string& path,
                   std::optional<ColorRef> transparent) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {false, "empty image"};
  try {
    const std::vector<std::uint8_t> rgb = RgbBytes(pixels, transparent);
    png_image image = ImageRecord(pixels, transparent.has_value());
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(),
                                           pixels.Width() * (transparent ? 4 : 3), nullptr);
    std::string message = image.message;
    png_image_free(&image);
    if (!ok) return {false, message.empty() ? "cannot write " + path : message};
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace gdi
