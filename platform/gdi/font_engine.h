#pragma once
// Glyph rasterising for the drawing layer: faces found with fontconfig, rendered one bit deep
// with FreeType, cached per (face, size, style). Text is single-byte: Windows-1252 for the
// system and logical fonts, code page 437 for the OEM font. The device context composes
// these glyphs when it draws text; nothing here knows about device contexts.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

// A logical font request, as the program makes it (height in pixels, 0 = default; a negative
// height asks for that character height; width 0 = natural).
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string faceName;  // "System", "Courier", "Helv", "Modern", "Roman", "Script", ...
};

enum class StockFontId { System, OemFixed, AnsiFixed, AnsiVar, DeviceDefault, SystemFixed };

struct TextMetrics {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 400;
  bool tmItalic = false;
  bool tmUnderlined = false;
  bool tmStruckOut = false;
  bool fixedPitch = false;
};

// One rendered glyph: `bits` holds width x height bytes, 1 where the glyph paints.
// The glyph's top-left pixel sits at (pen x + left, baseline y - top).
// Underline and strike-out of the face are part of the bits (they run under the whole
// advance), so whoever draws the glyphs adds no lines of its own.
struct GlyphBitmap {
  int advance = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;
};

// A font file at one size: how a device that keeps text as text draws a face's glyphs.
struct OutlineFont {
  std::string family;  // the fontconfig family the file was found by
  std::string file;
  int faceIndex = 0;
  int xPixels = 0;  // em size across and down
  int yPixels = 0;
  bool bold = false;  // the style asked for (synthesised where the file lacks it)
  bool italic = false;
  friend bool operator==(const OutlineFont&, const OutlineFont&) = default;
};

// One character code as text: the font (an index into OutlineFonts(); -1 when the code has no
// outline and only its glyph bitmap shows it), the Unicode character, and how far right of the
// pen position the glyph sits (a glyph borrowed into a fixed cell is centred in it).
struct OutlineGlyph {
  int font = -1;
  char32_t character = 0;
  int offset = 0;
};

// The lines a face draws into its glyphs (rows below the baseline, negative above it).
struct StyleLines {
  bool underline = false;
  int underlineRow = 0;
  int underlineThickness = 0;
  bool strikeOut = false;
  int strikeRow = 0;
  int strikeThickness = 0;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  [[nodiscard]] virtual const TextMetrics& Metrics() const = 0;
  // The glyph for one single-byte character code in this face's code page.
  [[nodiscard]] virtual const GlyphBitmap& Glyph(std::uint8_t code) const = 0;
  // Sum of advances; agrees with what drawing the text paints.
  [[nodiscard]] virtual int TextWidth(std::string_view text) const = 0;
  // For vector devices; a face without font files (a test face) has none and no lines.
  [[nodiscard]] virtual std::span<const OutlineFont> OutlineFonts() const { return {}; }
  [[nodiscard]] virtual OutlineGlyph Outline(std::uint8_t /*code*/) const { return {}; }
  [[nodiscard]] virtual StyleLines Lines() const { return {}; }
};

// Faces are shared and cached; the same request returns the same face.
[[nodiscard]] std::shared_ptr<const FontFace> LoadFontFace(const LogFont& request);
[[nodiscard]] std::shared_ptr<const FontFace> LoadStockFontFace(StockFontId id);
// The stock face for a device of `dpi` dots per inch: the screen's face (96 dpi) at the same
// point size, so a printer's stock text has the size the screen's has.
[[nodiscard]] std::shared_ptr<const FontFace> LoadStockFontFace(StockFontId id, int dpi);
constexpr int kScreenDpi = 96;

}  // namespace gdi
