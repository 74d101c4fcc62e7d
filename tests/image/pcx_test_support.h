#pragma once
// Shared by the image tests: a scratch folder, hand-made PCX files, pictures as PPM files for
// the netpbm and ImageMagick tools, and running those tools.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "image/pcx_header.h"
#include "platform/gdi/color.h"
#include "platform/gdi/pixel_buffer.h"

namespace pcx_testing {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string templ = (fs::temp_directory_path() / "vortelin_pcx_XXXXXX").string();
    root_ = ::mkdtemp(templ.data());
  }
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] fs::path operator/(const std::string& name) const { return root_ / name; }
  [[nodiscard]] const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A header of the given kind and size, version 5, bytesPerLine from the width unless given.
inline PcxHeader MakeHeader(int bitsPerPixel, int planes, int width, int height,
                            int bytesPerLine = 0) {
  PcxHeader h;
  h.manufacturer = kPcxManufacturer;
  h.version = 5;
  h.encoding = 1;
  h.bitsPerPixel = static_cast<std::uint8_t>(bitsPerPixel);
  h.windowXMax = static_cast<std::int16_t>(width - 1);
  h.windowYMax = static_cast<std::int16_t>(height - 1);
  h.planes = static_cast<std::uint8_t>(planes);
  h.bytesPerLine = static_cast<std::int16_t>(
      bytesPerLine ? bytesPerLine : (width * bitsPerPixel + 7) / 8);
  return h;
}

// The header followed by `data` (run-length codes as given) and an optional trailer.
inline Bytes MakePcx(const PcxHeader& header, const Bytes& data, const Bytes& trailer = {}) {
  const auto h = SerializePcxHeader(header);
  Bytes out(h.begin(), h.end());
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), trailer.begin(), trailer.end());
  return out;
}

// Image data in literal codes only (bytes of 0xC0 and more as runs of one), so that a test's
// file does not depend on the writer under test.
inline Bytes EncodePlain(const Bytes& decoded) {
  Bytes out;
  for (const std::uint8_t b : decoded) {
    if (b >= kPcxRunMarker) out.push_back(0xC1);
    out.push_back(b);
  }
  return out;
}

// A colour map whose sixteen entries all differ: entry i = (16 i, 255 - 16 i, i).
inline std::array<PcxColor, 16> DistinctColorMap() {
  std::array<PcxColor, 16> map{};
  for (int i = 0; i < 16; ++i)
    map[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(16 * i),
                                        static_cast<std::uint8_t>(255 - 16 * i),
                                        static_cast<std::uint8_t>(i)};
  return map;
}
inline gdi::ColorRef MapColor(const PcxHeader& h, int i) {
  const PcxColor c = h.colorMap[static_cast<std::size_t>(i)];
  return gdi::RGB(c.red, c.green, c.blue);
}

// A 256-colour trailer: the marker and colour i = (i, 255 - i, i / 2).
inline gdi::ColorRef GreyishColor(int i) {
  return gdi::RGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i / 2));
}
inline Bytes GreyishTrailer() {
  Bytes t{kPcxPaletteMarker};
  for (int i = 0; i < 256; ++i) {
    t.push_back(static_cast<std::uint8_t>(i));
    t.push_back(static_cast<std::uint8_t>(255 - i));
    t.push_back(static_cast<std::uint8_t>(i / 2));
  }
  return t;
}

// Binary PPM (P6, maxval 255) of a picture, and back (none when it is not one).
inline void WritePpm(const fs::path& path, const gdi::PixelBuffer& picture) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << picture.Width() << ' ' << picture.Height() << "\n255\n";
  for (int y = 0; y < picture.Height(); ++y)
    for (const gdi::ColorRef c : picture.Row(y)) {
      const char rgb[3] = {static_cast<char>(gdi::GetRValue(c)), static_cast<char>(gdi::GetGValue(c)),
                           static_cast<char>(gdi::GetBValue(c))};
      out.write(rgb, 3);
    }
}

inline std::optional<gdi::PixelBuffer> ReadPpm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  if (!(in >> magic >> width >> height >> maxval) || magic != "P6" || maxval != 255) return {};
  in.get();
  gdi::PixelBuffer picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      char rgb[3];
      if (!in.read(rgb, 3)) return {};
      picture.At(x, y) = gdi::RGB(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                  static_cast<std::uint8_t>(rgb[2]));
    }
  return picture;
}

// Runs a shell command; true when it exits with 0.
inline bool RunTool(const std::string& command) {
  return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// The first pixel where two pictures differ, as "x,y: expected/actual", or empty when equal.
inline std::string FirstDifference(const gdi::PixelBuffer& expected, const gdi::PixelBuffer& actual) {
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
    return "size " + std::to_string(expected.Width()) + "x" + std::to_string(expected.Height()) +
           " / " + std::to_string(actual.Width()) + "x" + std::to_string(actual.Height());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (gdi::ColorOnly(expected.At(x, y)) != gdi::ColorOnly(actual.At(x, y))) {
        char text[80];
        std::snprintf(text, sizeof text, "%d,%d: %06X/%06X", x, y,
                      static_cast<unsigned>(gdi::ColorOnly(expected.At(x, y))),
                      static_cast<unsigned>(gdi::ColorOnly(actual.At(x, y))));
        return text;
      }
  return {};
}

}  // namespace pcx_testing
