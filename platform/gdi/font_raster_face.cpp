/*
 * Builds a one-bit FontFace from a FaceRequest using FreeType. The constructor asks MatchFontFile
 * for the requested family and then its fallback, and opens each distinct file as a glyph source.
 * It reads vertical design metrics from the first source, picks the em sizes, decides for each
 * code of the code page whether it shows nothing, a box or an outline, and then fills the text
 * metrics. These steps must run in this order: sizing needs the design metrics, width scaling
 * needs resolved characters and their advances, and the metrics need the final sizes. Advances and
 * glyph bitmaps are made only when first asked for, under one mutex, and are kept for the face's
 * life.
 */
#include "platform/gdi/font_raster_face.h"

#include <freetype/ftsynth.h>
#include <freetype/tttables.h>
#include <ft2build.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/gdi/font_files.h"

namespace gdi {
namespace {

// The horizontal em may reach twice the vertical limit, so ScaleToWidth can stretch glyphs wider
// than they are tall.
constexpr int kMaxHorizontalPixels = 2 * kMaxFontPixels;

// Rounds to nearest with halves away from zero, for example 7/2 gives 4 and -7/2 gives -4; every
// caller passes a nonzero den (upem, a constant or a value held at 1 or more).
int RoundDiv(long long num, long long den) {
  return static_cast<int>(std::llround(static_cast<double>(num) / static_cast<double>(den)));
}

// The synth flags are set when the request wants a style that the matched file lacks, and
// LoadOutline then applies it to each glyph.
struct GlyphSource {
  FtFacePtr face;
  bool synthBold = false;
  bool synthItalic = false;
};

// Vertical design metrics of a face, in font units.
struct DesignMetrics {
  // Ascent plus descent equals this em (1638 + 410 = 2048), so scaling stays sensible when no font
  // opened.
  long upem = 2048;
  long ascent = 1638;  // used when no font could be opened
  long descent = 410;
  long underlinePos = -205;  // centre of the stroke, negative below the baseline
  long underlineThickness = 102;
  long strikePos = 530;  // top of the stroke above the baseline
  long strikeThickness = 102;
};

DesignMetrics ReadDesignMetrics(FT_Face face) {
  DesignMetrics m;
  // A face that reports zero units per em keeps the defaults, which keeps every later division by
  // upem nonzero.
  if (face == nullptr || face->units_per_EM == 0) return m;
  m.upem = face->units_per_EM;
  m.ascent = face->ascender;
  m.descent = -face->descender;
  // The Windows cell metrics of the OS/2 table are what the cell heights were made for.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The OS/2 figures are used only when the table is present, its version is not 0xFFFF, and its
  // cell height is positive.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    m.ascent = os2->usWinAscent;
    m.descent = os2->usWinDescent;
    if (os2->yStrikeoutSize > 0) {
      m.strikePos = os2->yStrikeoutPosition + os2->yStrikeoutSize;
      m.strikeThickness = os2->yStrikeoutSize;
    }
  } else {
    // Without a usable OS/2 table the stroke is placed by em fractions: with upem 2048 it gets 512
    // + 102 = 614 for the position and 102 for the thickness.
    m.strikePos = m.upem / 4 + m.upem / 20;
    m.strikeThickness = m.upem / 20;
  }
  if (face->underline_thickness > 0) {
    m.underlinePos = face->underline_position;
    m.underlineThickness = face->underline_thickness;
  }
  // A nonpositive ascent falls back to four fifths of the em, and a negative descent is held at 0.
  if (m.ascent <= 0) m.ascent = m.upem * 4 / 5;
  if (m.descent < 0) m.descent = 0;
  return m;
}

// What a character code shows.
enum class Shape : std::uint8_t { Blank, Box, Outline };

class RasterFace final : public FontFace {
 public:
  explicit RasterFace(const FaceRequest& want) : want_(want) {
    OpenSources();
    design_ = ReadDesignMetrics(sources_.empty() ? nullptr : sources_.front().face.get());
    yPpem_ = ChooseEmPixels();
    xPpem_ = yPpem_;
    ApplySize();
    ResolveCharacters();
    // A pinned advance replaces every code's width anyway, so stretching is done only when a width
    // is wanted and the advance is not pinned.
    if (want_.width > 0 && want_.forcedAdvance == 0) ScaleToWidth();
    FillMetrics();
    // There is one OutlineFont per opened file, in source order, so the source index that Outline
    // returns names its font; each is sized at the final xPpem_ and yPpem_.
    for (std::size_t i = 0; i < files_.size(); ++i)
      outlineFonts_.push_back(OutlineFont{fileFamilies_[i], files_[i].path, files_[i].index,
                                          xPpem_, yPpem_,
                                          want_.bold || want_.family.forceBold,
                                          want_.italic || want_.family.forceItalic});
  }

  std::span<const OutlineFont> OutlineFonts() const override { return outlineFonts_; }

  OutlineGlyph Outline(std::uint8_t code) const override {
    if (shape_[code] != Shape::Outline) return {};
    // The third value centres a glyph in a pinned cell: an advance of 8 with a natural advance of
    // 6 shifts it by 1.
    return OutlineGlyph{source_[code], ToUnicode(want_.family.codePage, code),
                        (advances_[code] - naturalAdvances_[code]) / 2};
  }

  StyleLines Lines() const override {
    return StyleLines{want_.underline, underlineRow_, underlineThickness_,
                      want_.strikeOut, strikeRow_,    strikeThickness_};
  }

  const TextMetrics& Metrics() const override { return metrics_; }

  // Each code is rendered once; the slot's unique_ptr is never replaced, so the reference returned
  // stays valid for the face's life.
  const GlyphBitmap& Glyph(std::uint8_t code) const override {
    std::lock_guard guard(mutex_);
    auto& slot = glyphs_[code];
    if (!slot) slot = std::make_unique<GlyphBitmap>(Render(code));
    return *slot;
  }

  int TextWidth(std::string_view text) const override {
    std::lock_guard guard(mutex_);
    long long sum = 0;
    for (char c : text) sum += Advance(static_cast<std::uint8_t>(c));
    // The sum is held in a long long and clamped to INT_MAX so that a long string cannot overflow
    // the int result.
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
  }

 private:
  void OpenSources() {
    const bool bold = want_.bold || want_.family.forceBold;
    const bool italic = want_.italic || want_.family.forceItalic;
    std::string firstPath;
    // The family is tried first and then the fallback family. A fallback that resolves to the same
    // file as the first opened source is skipped, so no file is opened twice.
    for (const std::string* family : {&want_.family.family, &want_.family.fallbackFamily}) {
      const auto file = MatchFontFile(*family, bold, italic);
      if (!file || file->path == firstPath) continue;
      FtFacePtr face = OpenFtFace(*file);
      if (!face) continue;
      if (firstPath.empty()) firstPath = file->path;
      sources_.push_back(
          GlyphSource{std::move(face), bold && !file->bold, italic && !file->italic});
      files_.push_back(*file);
      fileFamilies_.push_back(*family);
    }
  }

  // Ascent and descent are rounded separately, as FillMetrics rounds them, so the cell height
  // chosen here matches the metrics reported later.
  [[nodiscard]] int CellHeightAt(int ppem) const {
    return RoundDiv(design_.ascent * ppem, design_.upem) +
           RoundDiv(design_.descent * ppem, design_.upem);
  }

  // A positive height names the cell, a negative one the em; the em is what FreeType sizes.
  [[nodiscard]] int ChooseEmPixels() const {
    // For a positive cell height, the estimate is refined up while the next em still fits and then
    // down while it is too tall. With the defaults and cell 16, the estimate is 16;
    // CellHeightAt(17) = 14 + 3 = 17 does not fit, and CellHeightAt(16) = 13 + 3 = 16 does, so the
    // em is 16.
    if (want_.height < 0) return std::clamp(-want_.height, kMinFontPixels, kMaxFontPixels);
    const int cell = std::clamp(want_.height, kMinFontPixels, kMaxFontPixels);
    int ppem = std::clamp(
        static_cast<int>(cell * design_.upem / std::max(1L, design_.ascent + design_.descent)),
        kMinFontPixels, kMaxFontPixels);
    while (ppem < kMaxFontPixels && CellHeightAt(ppem + 1) <= cell) ++ppem;
    while (ppem > kMinFontPixels && CellHeightAt(ppem) > cell) --ppem;
    return ppem;
  }

  void ApplySize() {
    // Both sizes go to every source; this is called again after ScaleToWidth changes xPpem_.
    for (auto& source : sources_)
      FT_Set_Pixel_Sizes(source.face.get(), static_cast<FT_UInt>(xPpem_),
                         static_cast<FT_UInt>(yPpem_));
  }

  void ResolveCharacters() {
    for (int code = 0; code < 256; ++code) {
      const char32_t ch = ToUnicode(want_.family.codePage, static_cast<std::uint8_t>(code));
      shape_[code] = Shape::Box;
      // Code 0 is always blank: it has no ink and no natural advance.
      if (code == 0) {
        shape_[code] = Shape::Blank;
        continue;
      }
      // Control codes of the ANSI code page have no picture; they show the default box.
      if (ch == 0 || (want_.family.codePage != CodePage::Oem437 && (ch < 0x20 || ch == 0x7F)))
        continue;
      // The first source that has the character wins, so the fallback only supplies codes the main
      // family lacks; a code found in no source stays a box.
      for (std::size_t s = 0; s < sources_.size(); ++s) {
        const FT_UInt index = FT_Get_Char_Index(sources_[s].face.get(), ch);
        if (index == 0) continue;
        shape_[code] = Shape::Outline;
        source_[code] = static_cast<std::uint8_t>(s);
        glyphIndex_[code] = index;
        break;
      }
    }
  }

  // Loads one outline glyph hinted for one-bit output, with any synthetic style applied.
  [[nodiscard]] FT_GlyphSlot LoadOutline(int code) const {
    const GlyphSource& source = sources_[source_[code]];
    FT_Face face = source.face.get();
    // A glyph that fails to load gives null, and the callers then treat the code as a box.
    if (FT_Load_Glyph(face, glyphIndex_[code], FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0)
      return nullptr;
    if (source.synthItalic) FT_GlyphSlot_Oblique(face->glyph);
    if (source.synthBold) FT_GlyphSlot_Embolden(face->glyph);
    return face->glyph;
  }

  [[nodiscard]] int NaturalAdvance(int code) const {
    switch (shape_[code]) {
      case Shape::Blank:
        return 0;
      case Shape::Box:
        // A box is three fifths of the em wide and at least 2 pixels: an em of 16 gives 10.
        return std::max(2, RoundDiv(xPpem_ * 3L, 5));
      case Shape::Outline:
        break;
    }
    const FT_GlyphSlot slot = LoadOutline(code);
    if (slot == nullptr) return std::max(2, RoundDiv(xPpem_ * 3L, 5));
    // The advance is in 26.6 fixed point; adding 32 and shifting by 6 rounds it to whole pixels,
    // so 416 (6.5 px) becomes 7.
    return std::max(0, static_cast<int>((slot->advance.x + 32) >> 6));
  }

  // A code's advance, measured when first asked for: loading a hinted outline is the costly
  // part of a face, and a picture uses few of its 256 codes. Callers hold mutex_ (or are the
  // constructor).
  int Advance(int code) const {
    // A measured_ bit marks codes that are already computed; ScaleToWidth clears all of them so
    // that advances taken at the old width are measured again.
    if (!measured_[static_cast<std::size_t>(code)]) {
      naturalAdvances_[code] = NaturalAdvance(code);
      // A pinned advance applies to every code, blank ones included, while the natural advance is
      // kept for centring.
      advances_[code] = want_.forcedAdvance > 0 ? want_.forcedAdvance : naturalAdvances_[code];
      measured_[static_cast<std::size_t>(code)] = true;
    }
    return advances_[code];
  }

  // The widest advance the font files declare at this size (their horizontal header's, as
  // TrueType fonts give it), or a box's: measuring every code's glyph instead would load all
  // 256 hinted outlines of a face that draws a few.
  [[nodiscard]] int DeclaredMaxAdvance() const {
    int widest = std::max(2, RoundDiv(xPpem_ * 3L, 5));
    for (const GlyphSource& source : sources_) {
      const FT_Face face = source.face.get();
      if (face->size == nullptr) continue;
      // max_advance is in 26.6 pixels at the size that ApplySize set.
      FT_Pos advance = face->size->metrics.max_advance;
      // What synthetic bold adds to each advance (FT_GlyphSlot_Embolden).
      if (source.synthBold)
        advance += FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
      widest = std::max(widest, static_cast<int>((advance + 32) >> 6));
    }
    return widest;
  }

  [[nodiscard]] int AverageLetterAdvance() const {
    int sum = 0;
    // This measures 52 codes through Advance, so it loads those outlines if they are not yet
    // known.
    for (int c = 'A'; c <= 'Z'; ++c) sum += Advance(c) + Advance(c + ('a' - 'A'));
    return std::max(1, RoundDiv(sum, 52));
  }

  // A requested width stretches the glyphs horizontally until the letters average it.
  void ScaleToWidth() {
    // Example: yPpem_ 16, a natural average of 8 and a wanted width of 6 give an xPpem_ of 16 * 6
    // / 8 = 12.
    const int wanted = std::clamp(want_.width, kMinFontPixels, kMaxFontPixels);
    const int natural = AverageLetterAdvance();
    xPpem_ = std::clamp(RoundDiv(static_cast<long long>(yPpem_) * wanted, natural), 1,
                        kMaxHorizontalPixels);
    ApplySize();
    // Clearing the bits makes FillMetrics' later AverageLetterAdvance, and every glyph, measure
    // again at the new width.
    measured_.reset();
  }

  void FillMetrics() {
    const int ascent = RoundDiv(design_.ascent * yPpem_, design_.upem);
    const int descent = RoundDiv(design_.descent * yPpem_, design_.upem);
    TextMetrics& m = metrics_;
    if (want_.forcedHeight > 0)
      m.tmHeight = want_.forcedHeight;
    else if (want_.height > 0)
      m.tmHeight = std::clamp(want_.height, kMinFontPixels, kMaxFontPixels);
    else
      m.tmHeight = std::max(1, ascent + descent);
    // Spare rows of a pinned cell are shared above and below the glyphs.
    const int spare = m.tmHeight - (ascent + descent);
    // When the cell is pinned, the spare rows are split, with any odd row going above. A cell of
    // 18 with ascent 13 and descent 3 has a spare of 2 and gets an ascent of 14 and a descent of
    // 4.
    m.tmAscent = std::clamp(ascent + (spare + 1) / 2, 0, m.tmHeight);
    m.tmDescent = m.tmHeight - m.tmAscent;
    // Internal leading is the number of cell rows beyond the em.
    m.tmInternalLeading = std::max(0, m.tmHeight - yPpem_);
    m.tmExternalLeading = 0;
    m.tmAveCharWidth =
        want_.forcedAveCharWidth > 0 ? want_.forcedAveCharWidth : AverageLetterAdvance();
    // A pinned advance is every code's.
    m.tmMaxCharWidth = want_.forcedAdvance > 0 ? want_.forcedAdvance : DeclaredMaxAdvance();
    m.tmWeight = (want_.bold || want_.family.forceBold) ? 700 : 400;
    m.tmItalic = want_.italic || want_.family.forceItalic;
    m.tmUnderlined = want_.underline;
    m.tmStruckOut = want_.strikeOut;
    m.fixedPitch = want_.forcedAdvance > 0 ||
                   (!sources_.empty() && FT_IS_FIXED_WIDTH(sources_.front().face.get()));

    // Line metrics scale with the vertical em, so stretching the width does not thicken them.
    const auto scaled = [&](long units) { return RoundDiv(units * yPpem_, design_.upem); };
    underlineThickness_ = std::max(1, scaled(design_.underlineThickness));
    // The underline row is counted downward from the baseline. It is kept at least one row below,
    // and where there is room the stroke ends within the descent. The defaults at 16 px give
    // position 2 and thickness 1, and the limit is 3 - 1 = 2, so the row is 2.
    underlineRow_ = std::clamp(scaled(-design_.underlinePos) - underlineThickness_ / 2, 1,
                               std::max(1, m.tmDescent - underlineThickness_));
    strikeThickness_ = std::max(1, scaled(design_.strikeThickness));
    // The strike row is negative, above the baseline, and names the stroke's top; the stroke runs
    // downward by its thickness. The defaults at 16 px give round(4.14) = 4, so the row is -4.
    strikeRow_ = -std::max(1, scaled(design_.strikePos));
  }

  // Glyph pixels relative to the pen on the baseline (y grows downward).
  struct Canvas {
    // x0 and y0 are the top-left corner relative to the pen; Set quietly drops pixels that fall
    // outside w by h.
    int x0, y0, w, h;
    std::vector<std::uint8_t> bits;
    Canvas(int xa, int ya, int xb, int yb)
        : x0(xa),
          y0(ya),
          w(std::max(0, xb - xa)),
          h(std::max(0, yb - ya)),
          bits(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
    void Set(int x, int y) {
      x -= x0;
      y -= y0;
      if (x >= 0 && y >= 0 && x < w && y < h)
        bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
             static_cast<std::size_t>(x)] = 1;
    }
    // An empty canvas yields only the advance; top is the height above the baseline, hence -y0.
    GlyphBitmap Finish(int advance) && {
      GlyphBitmap g;
      g.advance = advance;
      if (w == 0 || h == 0) return g;
      g.left = x0;
      g.top = -y0;
      g.width = w;
      g.height = h;
      g.bits = std::move(bits);
      return g;
    }
  };

  struct Ink {  // the glyph's own pixels before lines are added
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> bits;
  };

  [[nodiscard]] Ink OutlineInk(int code) const {
    Ink ink;
    const FT_GlyphSlot slot = LoadOutline(code);
    // If an outline fails to load or render, the code is drawn as the default box instead.
    if (slot == nullptr || FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return BoxInk(code);
    const FT_Bitmap& bm = slot->bitmap;
    ink.left = slot->bitmap_left;
    ink.top = slot->bitmap_top;
    ink.width = static_cast<int>(bm.width);
    ink.height = static_cast<int>(bm.rows);
    ink.bits.assign(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height), 0);
    for (int y = 0; y < ink.height; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (int x = 0; x < ink.width; ++x) {
        const bool on =
            bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x / 8] >> (7 - x % 8)) & 1 : row[x] >= 128;
        ink.bits[static_cast<std::size_t>(y * ink.width + x)] = on ? 1 : 0;
      }
    }
    // A glyph borrowed into a pinned cell is centred in it.
    ink.left += (Advance(code) - naturalAdvances_[code]) / 2;
    return ink;
  }

  // The default character: an outlined box on the baseline, as tall as a capital.
  [[nodiscard]] Ink BoxInk(int code) const {
    Ink ink;
    const int advance = Advance(code);
    // An advance of at least 4 leaves a blank column on each side of the box.
    ink.left = advance >= 4 ? 1 : 0;
    ink.width = std::max(1, advance - 2 * ink.left);
    // The box is seven tenths of the em tall, capped by the ascent: an em of 16 gives 11.
    ink.height = std::clamp(RoundDiv(yPpem_ * 7L, 10), 1, std::max(1, metrics_.tmAscent));
    ink.top = ink.height;
    ink.bits.assign(static_cast<std::size_t>(ink.width * ink.height), 0);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        if (y == 0 || y == ink.height - 1 || x == 0 || x == ink.width - 1)
          ink.bits[static_cast<std::size_t>(y * ink.width + x)] = 1;
    return ink;
  }

  [[nodiscard]] GlyphBitmap Render(int code) const {
    Ink ink;
    // A Blank code leaves the ink empty, so only underline or strike-out can mark it.
    if (shape_[code] == Shape::Outline) ink = OutlineInk(code);
    if (shape_[code] == Shape::Box) ink = BoxInk(code);
    const int advance = Advance(code);
    // Lines need a positive advance, which code 0 has only when the advance is pinned.
    const bool lines = advance > 0 && (want_.underline || want_.strikeOut);
    int xa = ink.left, xb = ink.left + ink.width, ya = -ink.top, yb = -ink.top + ink.height;
    // Empty ink starts from a zero box at the pen, so the lines alone set the bounds.
    if (ink.width == 0 || ink.height == 0) xa = xb = ya = yb = 0;
    // Underline and strike-out run under the whole advance so they join across characters.
    if (lines) {
      xa = std::min(xa, 0);
      xb = std::max(xb, advance);
      if (want_.underline) {
        ya = std::min(ya, underlineRow_);
        yb = std::max(yb, underlineRow_ + underlineThickness_);
      }
      if (want_.strikeOut) {
        ya = std::min(ya, strikeRow_);
        yb = std::max(yb, strikeRow_ + strikeThickness_);
      }
    }
    Canvas canvas(xa, ya, xb, yb);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        if (ink.bits[static_cast<std::size_t>(y * ink.width + x)] != 0)
          canvas.Set(ink.left + x, y - ink.top);
    if (lines) {
      for (int x = 0; x < advance; ++x) {
        if (want_.underline)
          for (int t = 0; t < underlineThickness_; ++t) canvas.Set(x, underlineRow_ + t);
        if (want_.strikeOut)
          for (int t = 0; t < strikeThickness_; ++t) canvas.Set(x, strikeRow_ + t);
      }
    }
    return std::move(canvas).Finish(advance);
  }

  FaceRequest want_;
  std::vector<GlyphSource> sources_;
  // files_ and fileFamilies_ hold one entry per source, at the same index as in sources_.
  std::vector<FontFile> files_;  // beside sources_
  std::vector<std::string> fileFamilies_;
  std::vector<OutlineFont> outlineFonts_;
  DesignMetrics design_;
  int xPpem_ = 1;
  int yPpem_ = 1;
  std::array<Shape, 256> shape_{};
  // For Outline codes, this is the index into sources_ of the font that draws the code; it fits a
  // byte because at most two sources are opened.
  std::array<std::uint8_t, 256> source_{};
  std::array<FT_UInt, 256> glyphIndex_{};
  mutable std::array<int, 256> naturalAdvances_{};
  mutable std::array<int, 256> advances_{};
  mutable std::bitset<256> measured_;
  mutable TextMetrics metrics_;
  int underlineRow_ = 1;
  int underlineThickness_ = 1;
  int strikeRow_ = -4;
  int strikeThickness_ = 1;

  // Guards the glyph cache, the advances measured so far and the FreeType faces while they
  // load or render.
  mutable std::mutex mutex_;
  // One lazily rendered bitmap per code, filled by Glyph.
  mutable std::array<std::unique_ptr<GlyphBitmap>, 256> glyphs_;
};

}  // namespace

// Building never fails: without any opened source, every code except 0 resolves to a box.
std::shared_ptr<const FontFace> BuildRasterFace(const FaceRequest& want) {
  return std::make_shared<RasterFace>(want);
}

}  // namespace gdi
