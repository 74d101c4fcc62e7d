#pragma once
// Vector pages checked against the pixels they were drawn beside: external rasterisers
// (pdftoppm, rsvg-convert), PNG reading and a pixel comparison that allows for anti-aliasing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/pixel_buffer.h"
#include "tests/support/png_file.h"

namespace picture_testing {

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Standard output of a command line made by the test itself (fixed tools, temporary paths).
inline std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

inline std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Whether every font of a pdffonts listing (at least one) is embedded.
inline bool AllFontsEmbedded(const std::string& listing) {
  std::istringstream lines(listing);
  std::string line;
  int fonts = 0;
  for (int skipped = 0; skipped < 2 && std::getline(lines, line);) ++skipped;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() < 6) continue;
    ++fonts;
    if (w[w.size() - 5] != "yes") return false;  // emb sub uni id gen
  }
  return fonts > 0;
}

// The page of a PDF at `dpi`, anti-aliased as a viewer shows it.
inline std::optional<gdi::PixelBuffer> RasterisePdf(const std::filesystem::path& pdf, int dpi) {
  const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "-pdf");
  RunCommand("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile " + Quoted(pdf) + " " +
      Quoted(stem) + " 2>&1");
  return ReadPngFile(stem.string() + ".png");
}

inline std::optional<gdi::PixelBuffer> RasteriseSvg(const std::filesystem::path& svg, int width,
                                                    int height) {
  const std::filesystem::path png = svg.parent_path() / (svg.stem().string() + "-svg.png");
  RunCommand("rsvg-convert -b white -w " + std::to_string(width) + " -h " + std::to_string(height) +
      " -o " + Quoted(png) + " " + Quoted(svg) + " 2>&1");
  return ReadPngFile(png);
}

// Whether `c` lies within `tolerance` of the per-channel range of a's 3 x 3 neighbourhood of
// (x, y): an edge pixel that a rasteriser blended from the colours on either side matches.
inline bool WithinNeighbourhood(const gdi::PixelBuffer& a, int x, int y, gdi::ColorRef c,
                                int tolerance) {
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (!a.Contains(x + dx, y + dy)) continue;
      const gdi::ColorRef n = a.At(x + dx, y + dy);
      const int channels[3] = {gdi::GetRValue(n), gdi::GetGValue(n), gdi::GetBValue(n)};
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], channels[k]);
        hi[k] = std::max(hi[k], channels[k]);
      }
    }
  const int mine[3] = {gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c)};
  for (int k = 0; k < 3; ++k)
    if (mine[k] < lo[k] - tolerance || mine[k] > hi[k] + tolerance) return false;
  return true;
}

// The share of pixels (over the common area) that differ: a pixel differs when its colour in
// either picture lies outside the other picture's 3 x 3 neighbourhood range (plus tolerance).
inline double DifferingShare(const gdi::PixelBuffer& a, const gdi::PixelBuffer& b,
                             int tolerance = 24) {
  const int w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
  if (w <= 0 || h <= 0) return 1.0;
  long long differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!WithinNeighbourhood(b, x, y, a.At(x, y), tolerance) ||
          !WithinNeighbourhood(a, x, y, b.At(x, y), tolerance))
        ++differing;
  return static_cast<double>(differing) / (static_cast<double>(w) * h);
}

// The share of pixels whose colour is neither grey nor near it (any channel apart by more
// than `spread`): a black-and-white page has none.
inline double ColouredShare(const gdi::PixelBuffer& a, int spread = 16) {
  long long coloured = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const gdi::ColorRef c = a.At(x, y);
      const int r = gdi::GetRValue(c), g = gdi::GetGValue(c), b = gdi::GetBValue(c);
      if (std::max({r, g, b}) - std::min({r, g, b}) > spread) ++coloured;
    }
  return a.Width() * a.Height() > 0
             ? static_cast<double>(coloured) / (static_cast<double>(a.Width()) * a.Height())
             : 0.0;
}

}  // namespace picture_testing
