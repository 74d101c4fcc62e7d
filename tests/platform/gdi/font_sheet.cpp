// Draws sample text in every face the program asks for into a PNG, for looking at:
//   font_sheet out.png [zoom [width height]]   (zoom enlarges the top-left width x height)
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/font_engine.h"

namespace {

// Renders text samples from stock faces and requested faces onto a 1000 by 1500 grayscale sheet,
// then writes it as an 8-bit grayscale PNG through libpng, optionally enlarged first. The sheet
// holds one byte per pixel, row-major, starting all white at 255, and Text only ever writes 0, so
// overlapping glyphs merge instead of covering one another. main keeps a y cursor moving down the
// sheet; each Text call draws one line with its cell top at y, and the cursor then moves by the
// returned cell height or by a fixed 16 rows. With a zoom argument, Zoomed copies the top-left
// region by repeating pixels before Save writes it.
struct Sheet {
  int width, height;
  std::vector<std::uint8_t> gray;  // 255 white, 0 ink
  Sheet(int w, int h) : width(w), height(h), gray(static_cast<std::size_t>(w * h), 255) {}

  // Draws text with its cell's top at y; returns the cell height.
  int Text(const gdi::FontFace& face, int x, int y, std::string_view text) {
    // Glyphs are placed against the baseline, which sits one ascent below the cell top: with y 4
    // and ascent 13 the baseline is row 17.
    const int baseline = y + face.Metrics().tmAscent;
    for (char c : text) {
      const gdi::GlyphBitmap& g = face.Glyph(static_cast<std::uint8_t>(c));
      for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.width; ++gx) {
          // g.left shifts the bitmap from the pen position and g.top lifts it above the baseline,
          // so a glyph with top 10 on baseline 17 starts at row 7.
          const int px = x + g.left + gx, py = baseline - g.top + gy;
          // Glyph bits are one byte per pixel with a stride of g.width; each pixel outside the
          // sheet is dropped on its own, so text past the right or bottom edge is cut off rather
          // than wrapped.
          if (g.bits[gy * g.width + gx] && px >= 0 && py >= 0 && px < width && py < height)
            gray[py * width + px] = 0;
        }
      // The pen moves by the face's advance, not by the bitmap width, so spacing comes from the
      // face.
      x += g.advance;
    }
    // The cell height is returned even for empty text, so callers always move down by one line.
    return face.Metrics().tmHeight;
  }

  // Output pixel (x, y) reads source pixel (x / zoom, y / zoom); with zoom 3, output columns 0 to
  // 2 all copy column 0. The caller must keep zoom at least 1 and w, h within the sheet, as main
  // does by clamping.
  [[nodiscard]] Sheet Zoomed(int zoom, int w, int h) const {
    Sheet out(w * zoom, h * zoom);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.gray[y * out.width + x] = gray[(y / zoom) * width + x / zoom];
    return out;
  }

  bool Save(const char* path) const {
    // The fclose deleter closes the file on every return path, including the libpng error path
    // below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports write errors by jumping back here; the structs are destroyed and false is
    // returned.
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_init_io(png, file.get());
    // An 8-bit gray image matches the one byte per pixel held in gray.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
      png_write_row(png, const_cast<png_bytep>(&gray[static_cast<std::size_t>(y * width)]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Two, three or five arguments mean out.png, plus zoom, plus width and height; four is rejected
  // and exits with 2.
  if (argc != 2 && argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: font_sheet out.png [zoom [width height]]\n");
    return 2;
  }
  Sheet sheet(1000, 1500);
  int y = 4;
  const std::string sample = "Sales 1990 (x/y) Wiggly quartz: jumps & \xe9\xe8\xfc\xc7 \x80 \x81";
  const auto system = gdi::LoadStockFontFace(gdi::StockFontId::System);
  y += sheet.Text(*system, 4, y, "SYSTEM_FONT: " + sample) + 2;
  const auto oem = gdi::LoadStockFontFace(gdi::StockFontId::OemFixed);
  // Eight rows of 32 codes show every byte value from 0 to 255 in the OEM face, spaced by a fixed
  // 16 rows rather than the face's height.
  for (int row = 0; row < 8; ++row) {
    std::string codes;
    for (int c = row * 32; c < row * 32 + 32; ++c) codes.push_back(static_cast<char>(c));
    sheet.Text(*oem, 4, y, codes);
    y += 16;
  }
  // Boxes drawn from line characters must join across cells and rows.
  for (const char* line :
       {"\xc9\xcd\xcd\xcb\xcd\xcd\xbb \xda\xc4\xc4\xc2\xc4\xc4\xbf \xdb\xdb\xb0\xb1\xb2",
        "\xba  \xba  \xba \xb3  \xb3  \xb3 \xdb\xdb\xb0\xb1\xb2",
        "\xcc\xcd\xcd\xce\xcd\xcd\xb9 \xc3\xc4\xc4\xc5\xc4\xc4\xb4 \xdc\xdf\xdd\xde",
        "\xc8\xcd\xcd\xca\xcd\xcd\xbc \xc0\xc4\xc4\xc1\xc4\xc4\xd9 \x1e\x1f\x10\x11"}) {
    sheet.Text(*oem, 4, y, line);
    y += 16;
  }
  y += 4;
  // Each face returned by LoadStockFontFace lives only until the end of its statement.
  for (auto id :
       {gdi::StockFontId::AnsiFixed, gdi::StockFontId::AnsiVar, gdi::StockFontId::SystemFixed})
    y += sheet.Text(*gdi::LoadStockFontFace(id), 4, y, "stock: " + sample) + 2;

  const char* faces[] = {"System", "Courier", "Helv",     "Modern", "Roman",
                         "Script", "Symbol",  "Terminal", "Tms Rmn"};
  for (const char* name : faces) {
    // Style 0 is regular weight 400, style 1 is bold 700, style 2 is italic and underlined at
    // weight 400.
    for (int style = 0; style < 3; ++style) {
      gdi::LogFont request;
      request.faceName = name;
      request.height = 21;
      request.weight = style == 1 ? 700 : 400;
      request.italic = style == 2;
      request.underline = style == 2;
      const auto face = gdi::LoadFontFace(request);
      const std::string text = std::string(name) + ": " + sample;
      sheet.Text(*face, 4 + style * 0, y, text);
      // Lines are stacked by each face's own tmHeight with no gap.
      y += face->Metrics().tmHeight;
    }
  }
  y += 4;
  int x = 4;
  for (int size = 1; size <= 6; ++size) {
    gdi::LogFont request;
    request.faceName = "Helv";
    // Heights run 14, 21, 28, 35, 42 and 49, and only the last is struck out.
    request.height = 7 * size + 7;
    request.strikeOut = size == 6;
    const auto face = gdi::LoadFontFace(request);
    sheet.Text(*face, x, y, "Ag" + std::to_string(request.height));
    // Samples sit side by side on one row: x moves by the measured width of the same string plus a
    // 12-pixel gap, while y stays put.
    x += face->TextWidth("Ag" + std::to_string(request.height)) + 12;
  }
  // 56 rows is more than the largest requested height of 49.
  y += 56;
  gdi::LogFont wide;
  wide.faceName = "Helv";
  wide.height = 24;
  wide.width = 20;
  sheet.Text(*gdi::LoadFontFace(wide), 4, y, "Wide 20 px average");
  if (argc >= 3) {
    // A non-numeric zoom gives atoi 0, which clamps to 1; width and height clamp to the sheet, so
    // "out.png 4 100 50" writes a 400 by 200 image.
    const int zoom = std::clamp(std::atoi(argv[2]), 1, 16);
    const int w = argc == 5 ? std::clamp(std::atoi(argv[3]), 1, sheet.width) : sheet.width;
    const int h = argc == 5 ? std::clamp(std::atoi(argv[4]), 1, sheet.height) : sheet.height;
    // Exit code 0 means the PNG was written and 1 means it could not be written.
    return sheet.Zoomed(zoom, w, h).Save(argv[1]) ? 0 : 1;
  }
  return sheet.Save(argv[1]) ? 0 : 1;
}
