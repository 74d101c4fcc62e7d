#pragma once
// Drawing objects as reference-counted values: pens, brushes, fonts, rectangular regions,
// bitmaps and logical palettes. A device context keeps what is selected into it alive, so
// dropping (or `DeleteObject`-ing) a handle while it is selected never leaves a dangling object.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/constants.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_buffer.h"

namespace gdi {

class DeviceContext;

struct PenData {
  int style = PS_SOLID;
  int width = 0;  // 0 and 1 both paint one pixel
  ColorRef color = kBlack;
};

enum class BrushKind { Solid, Hatch, Pattern, Null };

struct BrushData {
  BrushKind kind = BrushKind::Solid;
  ColorRef color = kBlack;
  int hatch = HS_HORIZONTAL;
  // Eight rows of eight pixels, most significant bit leftmost. For hatch brushes a set bit is
  // a hatch line; for pattern brushes a set bit paints the background colour.
  std::array<std::uint8_t, 8> rows{};
};

struct FontData {
  LogFont request;
  std::optional<StockFontId> stock;
  // Loaded on first use so that making a font costs nothing until text is drawn or measured.
  mutable std::shared_ptr<const FontFace> face;
  [[nodiscard]] const FontFace& Face() const;
};

struct RegionData {
  Rect rect;
};

struct BitmapData {
  int bitsPerPixel = 24;  // 1 for monochrome bitmaps (pixels then hold only black and white)
  PixelBuffer pixels;
  DeviceContext* selectedInto = nullptr;  // a bitmap is selected into one memory context at most
};

struct PaletteEntry {
  std::uint8_t peRed = 0;
  std::uint8_t peGreen = 0;
  std::uint8_t peBlue = 0;
  std::uint8_t peFlags = 0;
};

struct LogPalette {
  std::uint16_t palVersion = 0x300;
  std::vector<PaletteEntry> palPalEntry;
};

struct PaletteData {
  std::vector<PaletteEntry> entries;
};

enum class ObjectKind { Pen, Brush, Font, Region, Bitmap, Palette };

namespace detail {
struct ObjectData {
  using Payload = std::variant<PenData, BrushData, FontData, RegionData, BitmapData, PaletteData>;
  ObjectData(Payload p, bool isStock);
  ~ObjectData();
  ObjectData(const ObjectData&) = delete;
  ObjectData& operator=(const ObjectData&) = delete;
  Payload payload;
  bool stock;
};
}  // namespace detail

// A handle to one drawing object; copies share the object. An empty handle is "no object".
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(std::shared_ptr<detail::ObjectData> data) : data_(std::move(data)) {}

  [[nodiscard]] explicit operator bool() const { return data_ != nullptr; }
  [[nodiscard]] std::optional<ObjectKind> Kind() const;
  [[nodiscard]] bool IsStock() const { return data_ && data_->stock; }

  [[nodiscard]] const PenData* AsPen() const { return Get<PenData>(); }
  [[nodiscard]] const BrushData* AsBrush() const { return Get<BrushData>(); }
  [[nodiscard]] const FontData* AsFont() const { return Get<FontData>(); }
  [[nodiscard]] const RegionData* AsRegion() const { return Get<RegionData>(); }
  [[nodiscard]] BitmapData* AsBitmap() const { return Get<BitmapData>(); }
  [[nodiscard]] const PaletteData* AsPalette() const { return Get<PaletteData>(); }

  void Reset() { data_.reset(); }
  friend bool operator==(const GdiObject& a, const GdiObject& b) { return a.data_ == b.data_; }

 private:
  template <typename T>
  [[nodiscard]] T* Get() const {
    return data_ ? std::get_if<T>(&data_->payload) : nullptr;
  }
  std::shared_ptr<detail::ObjectData> data_;
};

// Names that say what a handle is meant to hold.
using Pen = GdiObject;
using Brush = GdiObject;
using Font = GdiObject;
using Region = GdiObject;
using Bitmap = GdiObject;
using Palette = GdiObject;

[[nodiscard]] Pen CreatePen(int style, int width, ColorRef color);
[[nodiscard]] Brush CreateSolidBrush(ColorRef color);
// An unknown hatch style gives a solid brush.
[[nodiscard]] Brush CreateHatchBrush(int style, ColorRef color);
// The brush copies the top-left 8 x 8 pixels of the bitmap: white pixels paint the background
// colour, black ones the text colour. The bitmap may be deleted afterwards.
[[nodiscard]] Brush CreatePatternBrush(const Bitmap& bitmap);
[[nodiscard]] Font CreateFontIndirect(const LogFont& request);
// A font over a face the caller already has (a face made elsewhere, or a test face).
[[nodiscard]] Font CreateFontFromFace(std::shared_ptr<const FontFace> face, const LogFont& request);
[[nodiscard]] Region CreateRectRgn(int left, int top, int right, int bottom);
// Monochrome when planes x bitsPerPixel is 1, else a colour bitmap. `bits` (may be null) holds
// rows top-down; monochrome rows are padded to 2 bytes, most significant bit leftmost, 1 = white;
// colour rows are 3 bytes a pixel (blue, green, red) padded to 2 bytes.
// Bits shorter than the rows need give no bitmap; empty bits leave the bitmap black.
[[nodiscard]] Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel,
                                  std::span<const std::uint8_t> bits);
// As above, reading exactly the bytes the rows need from `bits` (null: none).
[[nodiscard]] Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel,
                                  const void* bits);
[[nodiscard]] Palette CreatePalette(const LogPalette& palette);
[[nodiscard]] GdiObject GetStockObject(int id);

// Drops this handle. The object lives on while a device context still has it selected.
bool DeleteObject(GdiObject& object);

struct BitmapDescription {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  int bmPlanes = 1;
  int bmBitsPixel = 0;
};
// Describes a bitmap; false for any other object.
bool GetObject(const GdiObject& object, BitmapDescription& out);
// Entries of a palette (up to out.size()); returns the number copied.
int GetPaletteEntries(const Palette& palette, int start, std::span<PaletteEntry> out);

// Objects made by the Create functions and not yet destroyed (stock objects not counted).
[[nodiscard]] int LiveObjectCount();

}  // namespace gdi
