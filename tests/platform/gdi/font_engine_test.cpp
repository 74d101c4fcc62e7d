/*
 * Checks the font engine through LoadFontFace for a LogFont request and LoadStockFontFace for a
 * stock id, reading TextMetrics and the GlyphBitmap of single codes. Helpers count ink, test a
 * pixel in pen-relative coordinates and recognise the hollow rectangle drawn for missing codes.
 * Several tests compare faces by pointer and glyphs by address, so repeated requests are expected
 * to share one face and its stored glyphs.
 */
#include "platform/gdi/font_engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <string>

namespace gdi {
namespace {

// Sets only face, height and weight; tests that need width, underline or strikeOut change them on
// the returned request.
LogFont Request(const char* face, int height, int weight = 400) {
  LogFont f;
  f.faceName = face;
  f.height = height;
  f.weight = weight;
  return f;
}

int InkCount(const GlyphBitmap& g) {
  // Adds up the bytes of the glyph, which the tests use as a relative measure of how much ink a
  // glyph carries.
  return std::accumulate(g.bits.begin(), g.bits.end(), 0);
}

int InkCount(const FontFace& face, std::string_view text) {
  int sum = 0;
  for (char c : text) sum += InkCount(face.Glyph(static_cast<std::uint8_t>(c)));
  return sum;
}

bool InkAt(const GlyphBitmap& g, int penX, int baselineY) {  // coordinates relative to pen
  // left is the bitmap's offset right of the pen and top its reach above the baseline, so
  // baselineY counts negative upward: with top 10, baselineY -10 reads bitmap row 0 and baselineY
  // 0 reads row 10. Anything outside the bitmap counts as no ink.
  const int x = penX - g.left;
  const int y = baselineY + g.top;
  return x >= 0 && y >= 0 && x < g.width && y < g.height && g.bits[y * g.width + x] != 0;
}

// The default character: ink on the whole outline of a rectangle and nowhere inside.
bool IsDefaultBox(const GlyphBitmap& g) {
  // Anything under 3 x 3 cannot have an outline with an empty inside, so it is never taken for the
  // box.
  if (g.width < 3 || g.height < 3) return false;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1;
      if ((g.bits[y * g.width + x] != 0) != edge) return false;
    }
  return true;
}

void ExpectConsistent(const TextMetrics& m) {
  // Ascent plus descent must equal the cell height, and the widest character may not be narrower
  // than the average.
  EXPECT_EQ(m.tmAscent + m.tmDescent, m.tmHeight);
  EXPECT_GE(m.tmDescent, 0);
  EXPECT_GT(m.tmAveCharWidth, 0);
  EXPECT_GE(m.tmMaxCharWidth, m.tmAveCharWidth);
}

TEST(StockFonts, SystemFontHasSevenBySixteenCells) {
  const auto face = LoadStockFontFace(StockFontId::System);
  const TextMetrics& m = face->Metrics();
  EXPECT_EQ(m.tmAveCharWidth, 7);
  EXPECT_EQ(m.tmHeight, 16);
  EXPECT_EQ(m.tmWeight, 700);
  EXPECT_FALSE(m.fixedPitch);
  ExpectConsistent(m);
  // The stated average is what the letters really take, not just a label.
  std::string letters;
  for (char c = 'a'; c <= 'z'; ++c) letters += {c, static_cast<char>(c - 'a' + 'A')};
  // Both cases of every letter, 52 in all; their mean advance must lie within 0.5 of the stated 7.
  const double average = face->TextWidth(letters) / 52.0;
  EXPECT_NEAR(average, 7.0, 0.5);
  // Different widths for "iiii" and "WWWW" show the face is proportional.
  EXPECT_NE(face->TextWidth("iiii"), face->TextWidth("WWWW"));
}

TEST(StockFonts, OemFontHasEightPixelCellsForEveryCode) {
  const auto face = LoadStockFontFace(StockFontId::OemFixed);
  const TextMetrics& m = face->Metrics();
  EXPECT_EQ(m.tmHeight, 16);
  EXPECT_EQ(m.tmAveCharWidth, 8);
  EXPECT_EQ(m.tmMaxCharWidth, 8);
  EXPECT_TRUE(m.fixedPitch);
  ExpectConsistent(m);
  std::string all;
  // Every code, control codes included, must advance exactly 8, so all 256 codes total 2048.
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(face->Glyph(static_cast<std::uint8_t>(c)).advance, 8) << c;
    all.push_back(static_cast<char>(c));
  }
  EXPECT_EQ(face->TextWidth(all), 256 * 8);
}

TEST(StockFonts, OemFontShowsCodePage437Symbols) {
  const auto face = LoadStockFontFace(StockFontId::OemFixed);
  for (int code : {1,   3,   4,   5,   6,   14,  16,  17,  24,  25,  26,  27,  30,  31,  127,
                   176, 177, 178, 179, 186, 196, 201, 205, 206, 219, 224, 227, 228, 236, 251}) {
    const GlyphBitmap& g = face->Glyph(static_cast<std::uint8_t>(code));
    // More than 3 inked pixels and no missing-code box mean the face draws its own shape for each
    // listed code.
    EXPECT_GT(InkCount(g), 3) << "code " << code;
    EXPECT_FALSE(IsDefaultBox(g)) << "code " << code;
  }

  // The triangle of code 30 points up: narrow at its top row, wide at its bottom row.
  const GlyphBitmap& triangle = face->Glyph(30);
  auto rowInk = [&](int row) {
    int n = 0;
    for (int x = 0; x < triangle.width; ++x) n += triangle.bits[row * triangle.width + x];
    return n;
  };
  // Fewer inked pixels in row 0 than in the last row show the shape widens downward.
  EXPECT_LT(rowInk(0), rowInk(triangle.height - 1));

  // Box lines join across cells: the horizontal line fills the cell's full width, the
  // vertical line its full height, and the cross reaches all four sides.
  const TextMetrics& m = face->Metrics();
  auto spansWidth = [&](const GlyphBitmap& g) {
    // Looks through every row of the cell, from -ascent to just above the descent, for one inked
    // across all 8 columns, so the line meets the neighbouring cells on both sides.
    for (int y = -m.tmAscent; y < m.tmDescent; ++y) {
      bool full = true;
      for (int x = 0; x < 8; ++x) full = full && InkAt(g, x, y);
      if (full) return true;
    }
    return false;
  };
  auto spansHeight = [&](const GlyphBitmap& g) {
    // The same check by columns: one column must be inked through the full cell height.
    for (int x = 0; x < 8; ++x) {
      bool full = true;
      for (int y = -m.tmAscent; y < m.tmDescent; ++y) full = full && InkAt(g, x, y);
      if (full) return true;
    }
    return false;
  };
  EXPECT_TRUE(spansWidth(face->Glyph(196)));
  EXPECT_TRUE(spansWidth(face->Glyph(205)));
  EXPECT_TRUE(spansHeight(face->Glyph(179)));
  EXPECT_TRUE(spansHeight(face->Glyph(186)));
  EXPECT_TRUE(spansWidth(face->Glyph(197)) && spansHeight(face->Glyph(197)));
  EXPECT_TRUE(spansWidth(face->Glyph(219)) && spansHeight(face->Glyph(219)));
}

TEST(LogicalFonts, TextWidthIsTheSumOfTheDrawnAdvances) {
  // The texts cover the empty string, codes with and without glyphs, an embedded NUL and mixed
  // widths; for every face TextWidth must equal the sum of the advances Glyph reports.
  const std::string texts[] = {"",
                               "Hello, World",
                               "x",
                               "\x81\x80\xe9 box and euro",
                               std::string("a\0b", 3),
                               "iiiiWWWW 1234567890"};
  for (const char* name : {"System", "Helv", "Courier", "Tms Rmn", "Symbol", "Script"}) {
    const auto face = LoadFontFace(Request(name, 21));
    for (const std::string& text : texts) {
      int sum = 0;
      for (char c : text) sum += face->Glyph(static_cast<std::uint8_t>(c)).advance;
      EXPECT_EQ(face->TextWidth(text), sum) << name << " '" << text << "'";
    }
  }
  const auto oem = LoadStockFontFace(StockFontId::OemFixed);
  // Five codes at 8 pixels each.
  EXPECT_EQ(oem->TextWidth("\x03\xc4\xc4 A"), 5 * 8);
}

TEST(LogicalFonts, FaceNamesPickDifferentFamilies) {
  const auto courier = LoadFontFace(Request("Courier", 21));
  const auto helv = LoadFontFace(Request("Helv", 21));
  const auto tmsRmn = LoadFontFace(Request("Tms Rmn", 21));
  EXPECT_TRUE(courier->Metrics().fixedPitch);
  EXPECT_FALSE(helv->Metrics().fixedPitch);
  EXPECT_FALSE(tmsRmn->Metrics().fixedPitch);
  // Equal widths for "iiii" and "WWWW" confirm Courier is fixed pitch.
  EXPECT_EQ(courier->TextWidth("iiii"), courier->TextWidth("WWWW"));
  // Sans and serif differ in their glyphs: the serif 'l' carries feet the sans one lacks.
  EXPECT_NE(helv->Glyph('l').width, tmsRmn->Glyph('l').width);
  EXPECT_NE(helv->TextWidth("Graphing quickly"), tmsRmn->TextWidth("Graphing quickly"));
  // Other spellings of a face reach the same face.
  EXPECT_EQ(LoadFontFace(Request("TmsRmn", 21)), tmsRmn);
  EXPECT_EQ(LoadFontFace(Request("helv", 21)), helv);
}

TEST(LogicalFonts, BoldIsHeavierThanNormal) {
  const std::string text = "Bold Heavier 123";
  for (const char* name : {"Helv", "Courier", "Tms Rmn", "Roman", "Script", "Symbol"}) {
    const auto normal = LoadFontFace(Request(name, 28, 400));
    const auto bold = LoadFontFace(Request(name, 28, 700));
    EXPECT_EQ(normal->Metrics().tmWeight, 400) << name;
    EXPECT_EQ(bold->Metrics().tmWeight, 700) << name;
    // In integer arithmetic bold must exceed normal by more than a tenth: a normal count of 200
    // needs at least 221 in bold.
    EXPECT_GT(InkCount(*bold, text), InkCount(*normal, text) * 11 / 10) << name;
  }
  // "System" is bold whatever weight is asked.
  const auto system = LoadFontFace(Request("System", 21, 400));
  EXPECT_EQ(system->Metrics().tmWeight, 700);
}

TEST(LogicalFonts, HeightRequestsAreHonoured) {
  for (const char* name : {"System", "Helv", "Courier", "Tms Rmn", "Script", "Symbol"}) {
    // lastCapital holds the previous height's top of 'H', which may not shrink as the requested
    // height grows.
    int lastCapital = 0;
    for (int height : {8, 14, 20, 21, 24, 28, 35, 42, 49, 100}) {
      // A positive height is the cell: exactly that many rows.
      const auto cell = LoadFontFace(Request(name, height));
      const TextMetrics& m = cell->Metrics();
      EXPECT_EQ(m.tmHeight, height) << name;
      ExpectConsistent(m);
      const GlyphBitmap& h = cell->Glyph('H');
      EXPECT_LE(h.top, m.tmAscent) << name << " " << height;
      EXPECT_GE(h.top, lastCapital) << name << " " << height;
      lastCapital = h.top;
      // A negative height is the character height: the cell less its internal leading.
      const auto character = LoadFontFace(Request(name, -height));
      const TextMetrics& c = character->Metrics();
      // The cell less its internal leading may miss the requested character height by one row, but
      // the cell itself may never be smaller than it.
      EXPECT_NEAR(c.tmHeight - c.tmInternalLeading, height, 1) << name;
      EXPECT_GE(c.tmHeight, height) << name;
      ExpectConsistent(c);
    }
  }
}

TEST(LogicalFonts, WidthRequestScalesTheAverageCharacter) {
  for (int width : {3, 6, 12, 20, 40}) {
    LogFont request = Request("Helv", 24);
    request.width = width;
    const auto face = LoadFontFace(request);
    // The tolerance is a tenth of the width with a floor of 1, so 3 allows 2..4 and 40 allows
    // 36..44, and the height must stay 24 whatever the width.
    EXPECT_NEAR(face->Metrics().tmAveCharWidth, width, std::max(1, width / 10)) << width;
    EXPECT_EQ(face->Metrics().tmHeight, 24);
  }
}

TEST(LogicalFonts, MissingCodesShowABoxAndCodeZeroNothing) {
  const auto face = LoadFontFace(Request("Helv", 21));
  // Each listed code must draw the hollow box with an advance at least as wide as the box reaches.
  for (int code : {0x01, 0x09, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const GlyphBitmap& g = face->Glyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(IsDefaultBox(g)) << code;
    EXPECT_GE(g.advance, g.left + g.width) << code;
  }
  EXPECT_FALSE(IsDefaultBox(face->Glyph(0x80)));  // the euro sign exists
  const GlyphBitmap& zero = face->Glyph(0);
  // Code 0 draws nothing and takes no space, so an embedded NUL adds nothing to a text's width.
  EXPECT_EQ(zero.advance, 0);
  EXPECT_EQ(InkCount(zero), 0);
}

TEST(LogicalFonts, UnderlineAndStrikeOutRunUnderTheWholeAdvance) {
  LogFont request = Request("Tms Rmn", 28);
  request.underline = true;
  const auto underlined = LoadFontFace(request);
  request.underline = false;
  request.strikeOut = true;
  const auto struck = LoadFontFace(request);
  EXPECT_TRUE(underlined->Metrics().tmUnderlined);
  EXPECT_TRUE(struck->Metrics().tmStruckOut);
  // Underlines are looked for from row 1 below the baseline down to the descent and strike-outs
  // from half the ascent above the baseline down to it; the line must span the whole advance, even
  // for a space, which has no other ink.
  const int descent = underlined->Metrics().tmDescent;
  const int ascent = struck->Metrics().tmAscent;
  for (char ch : {' ', 'i', 'W', 'g'}) {
    const auto c = static_cast<std::uint8_t>(ch);
    auto lineRow = [&](const GlyphBitmap& g, int from, int to) {
      for (int y = from; y < to; ++y) {
        bool full = true;
        for (int x = 0; x < g.advance; ++x) full = full && InkAt(g, x, y);
        if (full) return true;
      }
      return false;
    };
    EXPECT_TRUE(lineRow(underlined->Glyph(c), 1, descent)) << c;
    EXPECT_TRUE(lineRow(struck->Glyph(c), -ascent / 2, 0)) << c;
  }
}

TEST(LogicalFonts, AbsurdRequestsGiveUsableFaces) {
  struct Case {
    int height, width, weight;
    const char* face;
  };
  // Heights of zero, one, huge, INT_MIN and INT_MAX, widths far beyond the height or negative, and
  // bad weights and face names; each must still yield a face whose cell stays within 1..600 rows
  // and whose glyph bitmaps stay bounded.
  const Case cases[] = {
      {0, 0, 400, "Helv"},
      {-1, 0, 400, "Helv"},
      {1, 0, 400, "Roman"},
      {10000, 0, 700, "Helv"},
      {-10000, 0, 400, "Courier"},
      {INT_MIN, 0, 400, "Helv"},
      {INT_MAX, INT_MAX, 400, "Script"},
      {20, 100000, 400, "Helv"},
      {1, 100000, 400, "Helv"},
      {20, -5, 400, "Helv"},
      {20, 0, -1, ""},
      {20, 0, 100000, "\xff\x01"},
  };
  for (const Case& c : cases) {
    LogFont request = Request(c.face, c.height, c.weight);
    request.width = c.width;
    const auto face = LoadFontFace(request);
    ASSERT_NE(face, nullptr);
    const TextMetrics& m = face->Metrics();
    EXPECT_GE(m.tmHeight, 1) << c.height;
    EXPECT_LE(m.tmHeight, 600) << c.height;
    EXPECT_EQ(m.tmAscent + m.tmDescent, m.tmHeight);
    for (int code : {int{'W'}, int{'g'}, 0x81, 0xFF}) {
      const GlyphBitmap& g = face->Glyph(static_cast<std::uint8_t>(code));
      // The byte count must match width times height, so indexing by y * width + x, as the helpers
      // do, stays inside the bitmap.
      EXPECT_EQ(g.bits.size(), static_cast<std::size_t>(g.width) * g.height);
      EXPECT_LE(g.width, 2000) << c.height << " " << c.width;
      EXPECT_LE(g.height, 1000) << c.height << " " << c.width;
      EXPECT_LE(g.advance, 2000);
    }
  }
  // Height 0 asks for the default size.
  EXPECT_EQ(LoadFontFace(Request("Helv", 0))->Metrics().tmHeight, 16);
}

TEST(FontCache, SameRequestSameFaceAndGlyph) {
  const auto a = LoadFontFace(Request("Courier", 35, 700));
  const auto b = LoadFontFace(Request("Courier", 35, 700));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, LoadFontFace(Request("Courier", 35, 400)));
  // The same glyph address shows both requests read one stored bitmap rather than each rendering
  // its own.
  EXPECT_EQ(&a->Glyph('Q'), &b->Glyph('Q'));
  EXPECT_EQ(LoadStockFontFace(StockFontId::System), LoadStockFontFace(StockFontId::System));
}

TEST(StockFonts, OtherStockFontsMapSensibly) {
  struct Case {
    StockFontId id;
    bool fixed;
  };
  for (const Case& c :
       {Case{StockFontId::AnsiFixed, true}, Case{StockFontId::SystemFixed, true},
        Case{StockFontId::AnsiVar, false}, Case{StockFontId::DeviceDefault, false}}) {
    const auto face = LoadStockFontFace(c.id);
    // The fixed ANSI and system fonts must be fixed pitch and the variable and device-default
    // fonts not, all with a 16-row cell and visible ink for "Abc".
    EXPECT_EQ(face->Metrics().fixedPitch, c.fixed) << static_cast<int>(c.id);
    EXPECT_EQ(face->Metrics().tmHeight, 16);
    ExpectConsistent(face->Metrics());
    EXPECT_GT(InkCount(*face, "Abc"), 10);
  }
  // ANSI fonts use the ANSI code page: 0xE9 is e-acute there, theta in the OEM font.
  const auto ansi = LoadStockFontFace(StockFontId::AnsiFixed);
  const auto oem = LoadStockFontFace(StockFontId::OemFixed);
  EXPECT_NE(ansi->Glyph(0xE9).bits, oem->Glyph(0xE9).bits);
}

}  // namespace
}  // namespace gdi
