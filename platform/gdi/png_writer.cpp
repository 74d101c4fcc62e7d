#include "platform/gdi/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace gdi {

namespace {

std::vector<std::uint8_t> RgbBytes(const PixelBuffer& pixels) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels.Width()) *
                                static_cast<std::size_t>(pixels.Height()) * 3);
  std::size_t i = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (const ColorRef c : pixels.Row(y)) {
      rgb[i++] = GetRValue(c);
      rgb[i++] = GetGValue(c);
      rgb[i++] = GetBValue(c);
    }
  return rgb;
}

// The simplified libpng interface reports errors in the image record, without longjmp.
png_image ImageRecord(const PixelBuffer& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.Width());
  image.height = static_cast<png_uint_32>(pixels.Height());
  image.format = PNG_FORMAT_RGB;
  return image;
}

struct IndexedPixels {
  std::vector<ColorRef> colors;
  std::vector<std::uint8_t> indexes;
};

// The pixels as indexes into at most 256 colours, or nothing when there are more.
std::optional<IndexedPixels> IndexColors(const PixelBuffer& pixels) {
  IndexedPixels out;
  out.indexes.reserve(static_cast<std::size_t>(pixels.Width()) *
                      static_cast<std::size_t>(pixels.Height()));
  std::unordered_map<ColorRef, std::uint8_t> index;
  ColorRef last = 0;
  std::uint8_t lastIndex = 0;
  bool haveLast = false;
  for (int y = 0; y < pixels.Height(); ++y)
    for (const ColorRef c : pixels.Row(y)) {
      if (!haveLast || c != last) {
        const auto [it, added] = index.try_emplace(c, static_cast<std::uint8_t>(out.colors.size()));
        if (added) {
          if (out.colors.size() == 256) return std::nullopt;
          out.colors.push_back(c);
        }
        last = c;
        lastIndex = it->second;
        haveLast = true;
      }
      out.indexes.push_back(lastIndex);
    }
  return out;
}

std::optional<std::string> Deflate(const std::vector<std::uint8_t>& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, data.data(),
                static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK)
    return std::nullopt;
  out.resize(size);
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
    const std::optional<IndexedPixels> indexed = IndexColors(pixels);
    std::vector<std::uint8_t> rows;  // each row starts with filter type 0 (none)
    if (indexed) {
      rows.reserve(indexed->indexes.size() + static_cast<std::size_t>(pixels.Height()));
      const auto width = static_cast<std::size_t>(pixels.Width());
      for (std::size_t y = 0; y < static_cast<std::size_t>(pixels.Height()); ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), indexed->indexes.begin() + y * width,
                    indexed->indexes.begin() + (y + 1) * width);
      }
    } else {
      for (int y = 0; y < pixels.Height(); ++y) {
        rows.push_back(0);
        for (const ColorRef c : pixels.Row(y)) {
          rows.push_back(GetRValue(c));
          rows.push_back(GetGValue(c));
          rows.push_back(GetBValue(c));
        }
      }
    }
    const std::optional<std::string> compressed = Deflate(rows);
    if (!compressed) return std::nullopt;

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(pixels.Width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(pixels.Height()));
    header += static_cast<char>(8);                  // bit depth
    header += static_cast<char>(indexed ? 3 : 2);    // indexed or RGB
    header += std::string("\0\0\0", 3);              // deflate, adaptive filtering, no interlace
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

PngResult WritePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {false, "empty image"};
  try {
    const std::vector<std::uint8_t> rgb = RgbBytes(pixels);
    png_image image = ImageRecord(pixels);
    const int ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), pixels.Width() * 3, nullptr);
    std::string message = image.message;
    png_image_free(&image);
    if (!ok) return {false, message.empty() ? "cannot write " + path : message};
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace gdi
