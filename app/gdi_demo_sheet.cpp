// gdi_demo_sheet out.png: draws one sheet with every primitive of the drawing layer, both
// stock fonts with all 256 codes, the nine logical faces, the program's fill patterns, the
// six hatch styles and the 64 palette colours, and writes it as a PNG.

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/gdi/gdi.h"

namespace {

using namespace gdi;

// The program's 64-colour palette.
constexpr std::uint8_t kPalette[64][3] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0},
    {128, 0, 128},   {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
    {0, 255, 0},     {0, 255, 255},   {255, 0, 0},     {255, 0, 255},   {255, 255, 0},
    {255, 255, 255}, {64, 64, 64},    {0, 0, 192},     {0, 192, 0},     {0, 192, 192},
    {192, 0, 0},     {192, 0, 192},   {192, 192, 0},   {80, 80, 80},    {32, 32, 32},
    {0, 0, 64},      {0, 64, 0},      {0, 64, 64},     {64, 0, 0},      {64, 0, 64},
    {64, 64, 0},     {48, 48, 48},    {96, 96, 96},    {64, 64, 128},   {64, 128, 64},
    {64, 128, 128},  {128, 64, 64},   {192, 64, 192},  {128, 128, 64},  {112, 112, 112},
    {160, 160, 160}, {128, 128, 192}, {128, 192, 128}, {128, 192, 192}, {192, 128, 128},
    {192, 128, 192}, {192, 192, 128}, {144, 144, 144}, {208, 208, 208}, {128, 128, 255},
    {128, 255, 128}, {128, 255, 255}, {255, 128, 128}, {255, 128, 255}, {255, 255, 128},
    {176, 176, 176}, {224, 224, 224}, {192, 192, 255}, {192, 255, 192}, {192, 255, 255},
    {255, 192, 192}, {255, 192, 255}, {255, 255, 192}, {208, 208, 208}};

// Takes an index 0..63 into kPalette; every call in this file stays in that range.
ColorRef Pal(int i) {
  return RGB(kPalette[i][0], kPalette[i][1], kPalette[i][2]);
}

// The first bytes of the eight rows of the program's ten fill patterns.
constexpr std::uint8_t kFillPatterns[10][8] = {{0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD, 0xFB, 0xF7},
                                               {0xF7, 0xFB, 0xFD, 0xFE, 0x7F, 0xBF, 0xDF, 0xEF},
                                               {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},
                                               {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},
                                               {0xE7, 0xDB, 0xBD, 0x7E, 0x7E, 0xBD, 0xDB, 0xE7},
                                               {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF},
                                               {0xDB, 0xDB, 0x00, 0xDB, 0xDB, 0x00, 0xDB, 0xDB},
                                               {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},
                                               {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF},
                                               {0xFF, 0x99, 0x99, 0xFF, 0xFF, 0x99, 0x99, 0xFF}};

// A caption in the system font, left/top aligned, transparent.
void Caption(DeviceContext& dc, int x, int y, const std::string& text) {
  // Leaves transparent mode and black text set on `dc` after it returns.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  TextOut(dc, x, y, text);
}

// A pen of one colour, selected for the lifetime of the value.
class ScopedPen {
 public:
  // Members are initialised in declaration order, so pen_ exists before SelectObject. The
  // destructor body selects the old pen back before pen_ is destroyed.
  ScopedPen(DeviceContext& dc, int style, int width, ColorRef c)
      : dc_(dc), pen_(CreatePen(style, width, c)), old_(SelectObject(dc, pen_)) {}
  ~ScopedPen() { SelectObject(dc_, old_); }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  DeviceContext& dc_;
  Pen pen_;
  GdiObject old_;
};

// Same pattern as ScopedPen, but it takes ownership of a ready-made brush (solid, hatch, pattern
// or stock) by move.
class ScopedBrush {
 public:
  ScopedBrush(DeviceContext& dc, Brush brush)
      : dc_(dc), brush_(std::move(brush)), old_(SelectObject(dc, brush_)) {}
  ~ScopedBrush() { SelectObject(dc_, old_); }
  ScopedBrush(const ScopedBrush&) = delete;
  ScopedBrush& operator=(const ScopedBrush&) = delete;

 private:
  DeviceContext& dc_;
  Brush brush_;
  GdiObject old_;
};

// CreateBitmap rows of a one-bit bitmap are padded to 16 bits, so each 8-pixel row takes two bytes
// and only the even bytes are set.
Brush PatternBrush(int k) {
  std::uint8_t bits[16] = {};
  for (int r = 0; r < 8; ++r) bits[r * 2] = kFillPatterns[k][r];
  Bitmap bm = CreateBitmap(8, 8, 1, 1, bits);
  return CreatePatternBrush(bm);  // the bitmap goes right after, as the program does
}

// Returns where the next row starts.
int DrawLineSamples(DeviceContext& dc, int x0, int y0) {
  Caption(dc, x0, y0, "Lines: width 0, width 4, dotted opaque, dotted transparent, fan");
  const int y = y0 + 24;
  {
    ScopedPen p(dc, PS_SOLID, 0, Pal(12));
    for (int i = 0; i < 5; ++i) {
      MoveTo(dc, x0, y + i * 6);
      LineTo(dc, x0 + 120, y + i * 6 + i * 4);
    }
  }
  {
    ScopedPen p(dc, PS_SOLID, 4, Pal(9));
    MoveTo(dc, x0 + 140, y + 4);
    LineTo(dc, x0 + 260, y + 40);
  }
  {
    // The same dotted pen is drawn twice. In opaque mode the gaps take the yellow background
    // colour; in transparent mode they stay unpainted.
    ScopedPen p(dc, PS_DOT, 0, Pal(2));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, Pal(14));
    MoveTo(dc, x0 + 280, y + 10);
    LineTo(dc, x0 + 400, y + 10);
    SetBkMode(dc, TRANSPARENT);
    MoveTo(dc, x0 + 280, y + 30);
    LineTo(dc, x0 + 400, y + 30);
    // Resets the background to white so later opaque hatches get white gaps.
    SetBkColor(dc, kWhite);
  }
  {
    // Sixteen radials spaced pi/30 apart, from 0 to 90 degrees. Index 15 is white in the palette,
    // so colour 8 is used instead to keep that line visible on the sheet.
    for (int i = 0; i < 16; ++i) {
      ScopedPen p(dc, PS_SOLID, 0, Pal(i == 15 ? 8 : i));
      const double a = i * 3.14159265 / 30;
      // y decreases as sin grows, because device y points down.
      MoveTo(dc, x0 + 420, y + 44);
      LineTo(dc, x0 + 420 + static_cast<int>(std::cos(a) * 60),
             y + 44 - static_cast<int>(std::sin(a) * 60));
    }
  }

  return y + 70;
}

// Drawn with the outline pen of the caller; returns where the next row starts.
int DrawShapeSamples(DeviceContext& dc, int x0, int s) {
  {
    // Draws with the outline pen that DrawPrimitives has selected.
    ScopedBrush b(dc, CreateSolidBrush(Pal(11)));
    Rectangle(dc, x0, s, x0 + 70, s + 60);
    const Point star[] = {{x0 + 115, s},
                          {x0 + 137, s + 60},
                          {x0 + 80, s + 22},
                          {x0 + 150, s + 22},
                          {x0 + 93, s + 60}};
    // The same five-point star is drawn twice: ALTERNATE leaves the central pentagon unfilled and
    // WINDING fills it. The mode is set back to ALTERNATE afterwards.
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star);
    Point star2[5];
    for (int i = 0; i < 5; ++i) star2[i] = Point{star[i].x + 80, star[i].y};
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star2);
    SetPolyFillMode(dc, ALTERNATE);
  }
  {
    // The bar graph's 3-D box: top, side and front faces.
    const int a = x0 + 250, b = s + 15, c = x0 + 300, d = s + 60, e = 12;
    ScopedBrush br(dc, CreateSolidBrush(Pal(20)));
    const Point top[] = {{a, b}, {a + e, b - e}, {c + e, b - e}, {c, b}};
    const Point side[] = {{c + e, b - e}, {c, b}, {c, d}, {c + e, d - e}};
    const Point front[] = {{a, b}, {a, d}, {c, d}, {c, b}};
    Polygon(dc, top);
    Polygon(dc, side);
    Polygon(dc, front);
  }
  {
    ScopedBrush b(dc, CreateSolidBrush(Pal(13)));
    Ellipse(dc, x0 + 330, s, x0 + 420, s + 60);
    Arc(dc, x0 + 430, s, x0 + 490, s + 60, x0 + 490, s + 30, x0 + 460, s);  // a quarter
    Arc(dc, x0 + 500, s, x0 + 560, s + 60, x0 + 530, s, x0 + 530, s);       // full circle
    // Running counter-clockwise from the right-hand point to the bottom one, the pie covers three
    // quarters of the circle.
    Pie(dc, x0 + 570, s, x0 + 630, s + 60, x0 + 630, s + 30, x0 + 600, s + 60);
  }

  return s + 80;
}

void DrawBlitSamples(DeviceContext& dc, int x0, int y3) {
  Caption(dc, x0, y3, "Flood fill, PatBlt DSTINVERT, BitBlt SRCINVERT, StretchDIBits, clip");
  const int f = y3 + 24;
  {
    // A circle with three radials, each part flood-filled, as the pie graph does on screen.
    ScopedPen p(dc, PS_SOLID, 0, kBlack);
    // Identical start and end radials draw the whole circle.
    Arc(dc, x0, f, x0 + 80, f + 80, x0 + 40, f, x0 + 40, f);
    const int cx = x0 + 39, cy = f + 39;
    const double angles[] = {0.3, 2.2, 4.4};
    for (const double a : angles) {
      MoveTo(dc, cx, cy);
      // The radials are 44 long against a radius of 40, so they cross the outline and close each
      // sector for FloodFill.
      LineTo(dc, cx + static_cast<int>(std::lround(std::cos(a) * 44)),
             cy - static_cast<int>(std::lround(std::sin(a) * 44)));
    }
    const int colors[] = {12, 10, 9};
    for (int i = 0; i < 3; ++i) {
      // Each seed is on the sector's middle angle at radius 20. The last sector wraps past 2 pi:
      // (4.4 + 0.3 + 6.28) / 2 is about 5.49.
      const double m = (angles[i] + (i == 2 ? angles[0] + 6.283185307 : angles[i + 1])) / 2;
      ScopedBrush b(dc, CreateSolidBrush(Pal(colors[i])));
      FloodFill(dc, cx + static_cast<int>(std::cos(m) * 20),
                cy - static_cast<int>(std::sin(m) * 20), kBlack);
    }
  }
  {
    ScopedBrush b(dc, CreateSolidBrush(Pal(14)));
    Rectangle(dc, x0 + 100, f, x0 + 180, f + 80);
    // Inverts only the inner 40 x 40 square of the yellow rectangle.
    PatBlt(dc, x0 + 120, f + 20, 40, 40, DSTINVERT);
  }
  {
    PixelBuffer tile(40, 40, Pal(15));
    DeviceContext src(tile);
    {
      // The inner scope selects the brush out of `src` again before the tile is blitted.
      ScopedBrush b(src, CreateHatchBrush(HS_DIAGCROSS, Pal(5)));
      Rectangle(src, 0, 0, 40, 40);
    }
    ScopedBrush b(dc, CreateSolidBrush(Pal(10)));
    Rectangle(dc, x0 + 200, f, x0 + 280, f + 80);
    // SRCINVERT XORs the hatched white tile into the green square.
    BitBlt(dc, x0 + 220, f + 20, 40, 40, &src, 0, 0, SRCINVERT);
  }
  {
    // A 4-bit DIB, 4 x 4, scaled up 20 times.
    BitmapInfo info;
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biBitCount = 4;
    for (int i = 0; i < 16; ++i)
      info.bmiColors.push_back(RgbQuad{kPalette[i][2], kPalette[i][1], kPalette[i][0], 0});
    // At 4 bits per pixel each byte holds two pixels. Each 4-pixel row is padded to 4 bytes, hence
    // the two zero bytes, and indices 0..15 each appear once.
    const std::uint8_t bits[16] = {0x01, 0x23, 0, 0, 0x45, 0x67, 0, 0,
                                   0x89, 0xAB, 0, 0, 0xCD, 0xEF, 0, 0};
    StretchDIBits(dc, x0 + 300, f, 80, 80, 0, 0, 4, 4, bits, info, DIB_RGB_COLORS, SRCCOPY);
  }
  {
    // The ellipse is larger than the clip, so only its inside part is painted. Opaque mode fills
    // the hatch gaps with the white background.
    SelectClipRgn(dc, CreateRectRgn(x0 + 400, f + 10, x0 + 470, f + 70));
    ScopedBrush b(dc, CreateHatchBrush(HS_CROSS, Pal(4)));
    SetBkMode(dc, OPAQUE);
    Ellipse(dc, x0 + 390, f, x0 + 480, f + 80);
    SetBkMode(dc, TRANSPARENT);
    // Lifts the clip so the outline below is drawn in full, with the hollow brush leaving the
    // ellipse visible.
    SelectClipRgn(dc, Region{});
    ScopedPen p(dc, PS_DOT, 0, Pal(8));
    ScopedBrush hollow(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, x0 + 400, f + 10, x0 + 470, f + 70);
  }
  {
    // The pie graph's isotropic system, y up, slices with Pie.
    SaveDC(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, 1000, 1000);
    // The negative viewport y makes logical y point up. 1000 units map to 40 px, so the radius of
    // 950 is 38 px.
    SetViewportExt(dc, 40, -40);
    SetViewportOrg(dc, x0 + 540, f + 40);
    const double values[] = {3, 5, 2, 6};
    double sum = 0;
    for (const double v : values) sum += v;
    double c = 0;
    for (int k = 0; k < 4; ++k) {
      // The slice angles come from cumulative fractions of a sum of 16: the first slice runs from
      // 0 to 3/16 of 2 pi.
      const double a1 = c * 6.283185307 / sum;
      c += values[k];
      const double a2 = c * 6.283185307 / sum;
      ScopedBrush b(dc, CreateSolidBrush(Pal(17 + k)));
      Pie(dc, -950, 950, 950, -950, static_cast<int>(std::lround(std::cos(a1) * 950)),
          static_cast<int>(std::lround(std::sin(a1) * 950)),
          static_cast<int>(std::lround(std::cos(a2) * 950)),
          static_cast<int>(std::lround(std::sin(a2) * 950)));
    }
    RestoreDC(dc, -1);
  }
}

void DrawPrimitives(DeviceContext& dc, int x0, int y0) {
  const int y2 = DrawLineSamples(dc, x0, y0);
  Caption(dc, x0, y2, "Rectangle, polygons (alternate, winding), 3-D box, ellipse, arcs, pies");
  // The outline pen stays selected until this function returns, covering both sample rows below.
  ScopedPen outline(dc, PS_SOLID, 0, kBlack);  // also for the row below
  const int y3 = DrawShapeSamples(dc, x0, y2 + 24);
  DrawBlitSamples(dc, x0, y3);
}

void DrawCodeGrid(DeviceContext& dc, int x0, int y0, int stockFont, const std::string& title) {
  Caption(dc, x0, y0, title);
  const GdiObject old = SelectObject(dc, GetStockObject(stockFont));
  TextMetrics tm;
  GetTextMetrics(dc, tm);
  // Cells are laid out 32 across and 8 down for the 256 codes, with a row pitch of tmHeight + 4.
  const int cell = std::max(tm.tmMaxCharWidth, tm.tmAveCharWidth) + 6;
  // The opaque background shows each glyph's cell.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Pal(56));
  for (int code = 0; code < 256; ++code) {
    const char ch = static_cast<char>(code);
    const int col = code % 32, row = code / 32;
    // The explicit length of 1 lets code 0 be drawn like any other code.
    TextOut(dc, x0 + col * cell, y0 + 24 + row * (tm.tmHeight + 4), std::string_view(&ch, 1));
  }
  SetBkMode(dc, TRANSPARENT);
  // The stock font is selected out again, and the caller's font is restored.
  SelectObject(dc, old);
}

void DrawFaces(DeviceContext& dc, int x0, int y0) {
  static const char* const kFaces[] = {"System", "Courier", "Helv",     "Modern", "Roman",
                                       "Script", "Symbol",  "Terminal", "Tms Rmn"};
  Caption(dc, x0, y0, "The nine logical faces (21 units; bold, italic, underlined)");
  int y = y0 + 24;
  for (const char* face : kFaces) {
    LogFont request;
    request.height = 21;
    request.faceName = face;
    Font plain = CreateFontIndirect(request);
    // The same request is changed only after the plain font exists, so the two fonts differ only
    // in weight, italic and underline.
    request.weight = 700;
    request.italic = true;
    request.underline = true;
    Font styled = CreateFontIndirect(request);
    const GdiObject old = SelectObject(dc, plain);
    TextOut(dc, x0, y, std::string(face) + ": The quick brown fox 0123");
    SelectObject(dc, styled);
    TextOut(dc, x0 + 420, y, "Jumps over 4.56");
    // The old font must be selected back before `plain` and `styled` are destroyed at the end of
    // the iteration.
    SelectObject(dc, old);
    y += 26;
  }
}

void DrawFills(DeviceContext& dc, int x0, int y0) {
  Caption(dc, x0, y0, "Fill patterns 1-10, hatch styles 0-5, palette 0-63");
  const int y = y0 + 24;
  ScopedPen p(dc, PS_SOLID, 0, kBlack);
  // A monochrome pattern brush takes its two colours from the text and background colours, so both
  // are set first.
  SetTextColor(dc, kBlack);
  SetBkColor(dc, kWhite);
  for (int k = 0; k < 10; ++k) {
    ScopedBrush b(dc, PatternBrush(k));
    Rectangle(dc, x0 + k * 50, y, x0 + k * 50 + 44, y + 40);
  }
  SetBkMode(dc, OPAQUE);
  for (int k = 0; k < 6; ++k) {
    // k is the hatch style 0..5, and opaque mode paints the gaps white.
    ScopedBrush b(dc, CreateHatchBrush(k, Pal(1 + k)));
    Rectangle(dc, x0 + k * 50, y + 50, x0 + k * 50 + 44, y + 90);
  }
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < 64; ++i) {
    ScopedBrush b(dc, CreateSolidBrush(Pal(i)));
    // The palette is an 8 x 8 grid with a pitch of 24 x 16 and cells of 22 x 14.
    const int gx = x0 + 320 + (i % 8) * 24, gy = y + 50 + (i / 8) * 16;
    Rectangle(dc, gx, gy, gx + 22, gy + 14);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gdi_demo_sheet out.png\n");
    return 2;
  }
  // Layout: the primitives on the left and the fills at x 700, then the two code grids and the
  // faces below. Nine faces at 26 px from y 774 end near 1008, inside the 1080 height.
  PixelBuffer sheet(1320, 1080, kWhite);
  {
    // The context's scope ends before WritePng reads the sheet.
    DeviceContext dc(sheet);
    DrawPrimitives(dc, 20, 10);
    DrawFills(dc, 700, 10);
    DrawCodeGrid(dc, 20, 370, SYSTEM_FONT, "SYSTEM_FONT, codes 0-255");
    DrawCodeGrid(dc, 20, 560, OEM_FIXED_FONT, "OEM_FIXED_FONT, codes 0-255");
    DrawFaces(dc, 20, 750);
  }
  const PngResult result = WritePng(sheet, argv[1]);
  if (!result.ok) {
    std::fprintf(stderr, "gdi_demo_sheet: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}
