/*
 * Creates and queries the drawing objects. Each object is a shared ObjectData that holds one
 * payload variant and is built through Make. Non-stock objects are counted in a global counter
 * from construction to destruction, and LiveObjectCount reports that count; stock objects are made
 * once, kept for the program's life, and never counted. A font resolves its FontFace the first
 * time it is asked, falling back to the system stock font and then to a face that draws nothing.
 */
#include "platform/gdi/objects.h"

#include <algorithm>

namespace gdi {

namespace {

// The counter is atomic so that increments and decrements from different threads do not race.
std::atomic<int> g_liveObjects{0};

GdiObject Make(detail::ObjectData::Payload payload, bool stock = false) {
  return GdiObject(std::make_shared<detail::ObjectData>(std::move(payload), stock));
}

// The eight rows of each hatch style (most significant bit leftmost).
constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatchRows = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal, falling to the right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal, rising to the right
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
}};

// An id without a stock object gives an empty object; GetStockObject asks for every id up to
// SYSTEM_FIXED_FONT, so any gaps in that range stay empty.
GdiObject MakeStock(int id) {
  auto solid = [](ColorRef c) { return Make(BrushData{BrushKind::Solid, c, 0, {}}, true); };
  auto font = [](StockFontId f) {
    FontData data;
    data.stock = f;
    return Make(std::move(data), true);
  };
  switch (id) {
    case WHITE_BRUSH:
      return solid(kWhite);
    case LTGRAY_BRUSH:
      return solid(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return solid(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return solid(RGB(64, 64, 64));
    case BLACK_BRUSH:
      return solid(kBlack);
    case NULL_BRUSH:
      return Make(BrushData{BrushKind::Null, kBlack, 0, {}}, true);
    case WHITE_PEN:
      return Make(PenData{PS_SOLID, 0, kWhite}, true);
    case BLACK_PEN:
      return Make(PenData{PS_SOLID, 0, kBlack}, true);
    case NULL_PEN:
      return Make(PenData{PS_NULL, 0, kBlack}, true);
    case OEM_FIXED_FONT:
      return font(StockFontId::OemFixed);
    case ANSI_FIXED_FONT:
      return font(StockFontId::AnsiFixed);
    case ANSI_VAR_FONT:
      return font(StockFontId::AnsiVar);
    case SYSTEM_FONT:
      return font(StockFontId::System);
    case DEVICE_DEFAULT_FONT:
      return font(StockFontId::DeviceDefault);
    case SYSTEM_FIXED_FONT:
      return font(StockFontId::SystemFixed);
    case DEFAULT_PALETTE: {
      static constexpr std::uint8_t kColors[20][3] = {
          {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
          {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
          {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
          {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
      PaletteData data;
      for (const auto& c : kColors) data.entries.push_back({c[0], c[1], c[2], 0});
      return Make(std::move(data), true);
    }
    default:
      return {};
  }
}

}  // namespace

namespace detail {
// The stock flag is fixed at construction, so each increment is matched by exactly one decrement
// in the destructor.
ObjectData::ObjectData(Payload p, bool isStock) : payload(std::move(p)), stock(isStock) {
  if (!stock) ++g_liveObjects;
}
ObjectData::~ObjectData() {
  if (!stock) --g_liveObjects;
}
}  // namespace detail

namespace {
// Stands in when no installed font can be loaded at all: text then measures 0 and draws
// nothing instead of failing.
class MissingFace final : public FontFace {
 public:
  MissingFace() {
    metrics_.tmHeight = 16;
    metrics_.tmAscent = 13;
    metrics_.tmDescent = 3;
    metrics_.tmAveCharWidth = 7;
    metrics_.tmMaxCharWidth = 7;
  }
  const TextMetrics& Metrics() const override { return metrics_; }
  const GlyphBitmap& Glyph(std::uint8_t) const override { return glyph_; }
  int TextWidth(std::string_view) const override { return 0; }

 private:
  TextMetrics metrics_;
  GlyphBitmap glyph_;
};
}  // namespace

const FontFace& FontData::Face() const {
  // The face is cached in the object. A stock font uses the stock loader and any other font uses
  // its request; if that fails, the system font and then MissingFace follow, so a face is always
  // returned.
  if (!face) face = stock ? LoadStockFontFace(*stock) : LoadFontFace(request);
  if (!face) face = LoadStockFontFace(StockFontId::System);
  if (!face) face = std::make_shared<MissingFace>();
  return *face;
}

std::optional<ObjectKind> GdiObject::Kind() const {
  if (!data_) return std::nullopt;
  return static_cast<ObjectKind>(data_->payload.index());
}

Pen CreatePen(int style, int width, ColorRef color) {
  // Styles out of range become solid pens, and a negative width becomes 0.
  if (style < PS_SOLID || style > PS_NULL) style = PS_SOLID;
  return Make(PenData{style, std::max(width, 0), ColorOnly(color)});
}

Brush CreateSolidBrush(ColorRef color) {
  return Make(BrushData{BrushKind::Solid, ColorOnly(color), 0, {}});
}

Brush CreateHatchBrush(int style, ColorRef color) {
  // An unknown style falls back to a solid brush of the same colour; otherwise the style itself is
  // the index into kHatchRows.
  if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return CreateSolidBrush(color);
  return Make(BrushData{BrushKind::Hatch, ColorOnly(color), style,
                        kHatchRows[static_cast<std::size_t>(style)]});
}

Brush CreatePatternBrush(const Bitmap& bitmap) {
  const BitmapData* bm = bitmap.AsBitmap();
  if (!bm || bm->pixels.Width() == 0 || bm->pixels.Height() == 0) return {};
  BrushData data{BrushKind::Pattern, kBlack, 0, {}};
  for (int y = 0; y < 8; ++y) {
    std::uint8_t row = 0;
    for (int x = 0; x < 8; ++x) {
      // Smaller bitmaps repeat to fill the 8 x 8 cell.
      const ColorRef c = bm->pixels.At(x % bm->pixels.Width(), y % bm->pixels.Height());
      // White pixels set a bit and every other colour leaves it clear, with x = 0 in the high bit;
      // white only at x 0 and 7 gives 0x81.
      if (ColorOnly(c) == kWhite) row |= static_cast<std::uint8_t>(0x80u >> x);
    }
    data.rows[static_cast<std::size_t>(y)] = row;
  }
  return Make(data);
}

Font CreateFontIndirect(const LogFont& request) {
  FontData data;
  data.request = request;
  return Make(std::move(data));
}

Font CreateFontFromFace(std::shared_ptr<const FontFace> face, const LogFont& request) {
  FontData data;
  data.request = request;
  data.face = std::move(face);
  return Make(std::move(data));
}

Region CreateRectRgn(int left, int top, int right, int bottom) {
  return Make(RegionData{Rect{left, top, right, bottom}.Normalized()});
}

namespace {
int BitmapRowBytes(int width, bool mono) {
  // Rows are padded to an even byte count. A mono width of 17 takes 4 bytes, and a colour width of
  // 5 takes 15 bytes rounded up to 16.
  return mono ? ((width + 15) / 16) * 2 : ((width * 3 + 1) / 2) * 2;
}
}  // namespace

Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel,
                    std::span<const std::uint8_t> bits) {
  if (width <= 0 || height <= 0 || planes <= 0 || bitsPerPixel <= 0) return {};
  // Either dimension above 32768 is rejected.
  if (width > 1 << 15 || height > 1 << 15) return {};
  BitmapData data;
  const bool mono = planes * bitsPerPixel == 1;
  // A depth other than one bit in total is stored as 24-bit colour.
  data.bitsPerPixel = mono ? 1 : 24;
  data.pixels.Resize(width, height, kBlack);
  if (!bits.empty()) {
    const auto rowBytes = static_cast<std::size_t>(BitmapRowBytes(width, mono));
    // Bits too short for every row reject the whole bitmap rather than fill it partly.
    if (bits.size() < rowBytes * static_cast<std::size_t>(height)) return {};
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = bits.data() + static_cast<std::size_t>(y) * rowBytes;
      for (int x = 0; x < width; ++x) {
        if (mono) {
          const bool set = (row[x / 8] >> (7 - x % 8)) & 1;
          data.pixels.At(x, y) = set ? kWhite : kBlack;
        } else {
          // Colour bytes are read in blue, green, red order.
          data.pixels.At(x, y) = RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        }
      }
    }
  }
  return Make(std::move(data));
}

Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel, const void* bits) {
  // A null pointer or bad size goes to the span overload with no bits: it returns empty for a bad
  // size and a black bitmap for null bits.
  if (!bits || width <= 0 || height <= 0 || planes <= 0 || bitsPerPixel <= 0 || width > 1 << 15 ||
      height > 1 << 15)
    return CreateBitmap(width, height, planes, bitsPerPixel, std::span<const std::uint8_t>{});
  const bool mono = planes * bitsPerPixel == 1;
  // The pointer overload trusts that the buffer holds this many bytes: the padded row size times
  // the height.
  const auto size =
      static_cast<std::size_t>(BitmapRowBytes(width, mono)) * static_cast<std::size_t>(height);
  return CreateBitmap(width, height, planes, bitsPerPixel,
                      std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(bits), size));
}

Palette CreatePalette(const LogPalette& palette) {
  if (palette.palPalEntry.empty()) return {};
  return Make(PaletteData{palette.palPalEntry});
}

GdiObject GetStockObject(int id) {
  static const auto stock = [] {
    // The table is built once, on first use, with a slot for every id from 0 to SYSTEM_FIXED_FONT.
    std::array<GdiObject, SYSTEM_FIXED_FONT + 1> all;
    for (int i = 0; i <= SYSTEM_FIXED_FONT; ++i) all[static_cast<std::size_t>(i)] = MakeStock(i);
    return all;
  }();
  if (id < 0 || id > SYSTEM_FIXED_FONT) return {};
  return stock[static_cast<std::size_t>(id)];
}

bool DeleteObject(GdiObject& object) {
  if (!object) return false;
  // Only this handle's reference is dropped; other copies keep the data alive, and stock objects
  // stay in their table.
  object.Reset();
  return true;
}

bool GetObject(const GdiObject& object, BitmapDescription& out) {
  const BitmapData* bm = object.AsBitmap();
  if (!bm) return false;
  out.bmType = 0;
  out.bmWidth = bm->pixels.Width();
  out.bmHeight = bm->pixels.Height();
  out.bmPlanes = 1;
  out.bmBitsPixel = bm->bitsPerPixel;
  // Bytes per row are rounded up to an even count: width 10 at 24 bits is 240 bits, so 15 words,
  // or 30 bytes.
  out.bmWidthBytes = ((out.bmWidth * out.bmBitsPixel + 15) / 16) * 2;
  return true;
}

int GetPaletteEntries(const Palette& palette, int start, std::span<PaletteEntry> out) {
  const PaletteData* pal = palette.AsPalette();
  // A start past the last entry copies nothing; otherwise entries are copied until either the
  // palette or out runs out.
  if (!pal || start < 0) return 0;
  int n = 0;
  for (std::size_t i = static_cast<std::size_t>(start);
       i < pal->entries.size() && static_cast<std::size_t>(n) < out.size(); ++i)
    out[static_cast<std::size_t>(n++)] = pal->entries[i];
  return n;
}

int LiveObjectCount() {
  return g_liveObjects.load();
}

}  // namespace gdi
