#pragma once
// A device context: the drawing state (one State value) over a pixel buffer. Three kinds:
// a window's client buffer that the context does not own, a memory context drawing into the
// bitmap selected into it, and a printer page that the context owns. Drawing operations are
// free functions named as the program calls them (lines.h, shapes.h, text.h, blit.h, dib.h).
// Any kind may also record what it draws as vectors (vector_recording.h) for a vector device.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/constants.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixel_buffer.h"

namespace gdi {

class VectorRecording;

// What GetDeviceCaps reports. A resolution of 0 means "the size of the target buffer".
struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 96;
  int logPixelsY = 96;
  int bitsPixel = 24;
  // True-colour devices: the palette calls are accepted and map nothing, but both counts are
  // positive so that code sizing a palette from them gets a usable number.
  int sizePalette = 256;
  int numColors = 256;
};

// The drawing state; SaveDC keeps a copy of it.
struct State {
  Pen pen;
  Brush brush;
  Font font;
  Palette palette;
  ColorRef textColor = kBlack;
  ColorRef bkColor = kWhite;
  int bkMode = OPAQUE;
  unsigned textAlign = TA_LEFT | TA_TOP;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  Point currentPosition;
  std::optional<Rect> clip;  // device units; none = the whole target
  int mapMode = MM_TEXT;
  Point windowOrg;
  Point viewportOrg;
  Size windowExt{1, 1};
  Size viewportExt{1, 1};
  int penStylePhase = 0;  // where a styled pen's dash pattern continues on the next LineTo
};

// A surface a primitive paints on: the target and the rectangle it may touch.
struct Surface {
  PixelBuffer& pixels;
  Rect clip;
  bool monochrome;
  VectorRecording* recording = nullptr;  // where the primitive records itself, if anywhere
};

class DeviceContext {
 public:
  struct MemoryTag {};
  struct PageTag {};

  // A context over a window's client buffer; the buffer must outlive the context.
  explicit DeviceContext(PixelBuffer& target);
  DeviceContext(PixelBuffer& target, const DeviceCaps& caps);
  // A memory context like `like` (or like the display when null), holding a 1 x 1 monochrome
  // bitmap until another is selected.
  DeviceContext(MemoryTag, const DeviceContext* like);
  // A printer page of the given size and resolution that the context owns.
  DeviceContext(PageTag, int width, int height, int dpiX, int dpiY);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  [[nodiscard]] State& GetState() { return state_; }
  [[nodiscard]] const State& GetState() const { return state_; }
  [[nodiscard]] PixelBuffer& Target() { return *target_; }
  [[nodiscard]] const PixelBuffer& Target() const { return *target_; }
  [[nodiscard]] bool IsMemory() const { return memory_; }
  [[nodiscard]] bool IsMonochrome() const;
  [[nodiscard]] const DeviceCaps& Caps() const { return caps_; }
  // The bitmap selected into a memory context (empty for other kinds).
  [[nodiscard]] const Bitmap& SelectedBitmap() const { return bitmap_; }

  // The area the window system lets this context paint (a paint's invalid rectangle), in
  // device units. Every primitive stays inside it whatever clip region the program selects.
  void SetSystemClip(std::optional<Rect> clip) { systemClip_ = clip; }
  [[nodiscard]] const std::optional<Rect>& SystemClip() const { return systemClip_; }

  // Logical to device units with the current mapping mode.
  [[nodiscard]] Point ToDevice(Point logical) const;
  [[nodiscard]] Rect ToDeviceRect(const Rect& logical) const;
  [[nodiscard]] Point ToLogical(Point device) const;
  // Device size of a logical distance along x (for pen widths and text advances).
  [[nodiscard]] int ScaleX(int logical) const;
  // True when the mapping turns one axis round (a y-up system).
  [[nodiscard]] bool MirrorsOneAxis() const;

  // The shared start of every primitive: the area it may paint, or none when `deviceBounds`
  // misses it (an empty `deviceBounds` means "unknown extent").
  [[nodiscard]] std::optional<Surface> BeginPrimitive(const Rect& deviceBounds = Rect{});
  // Colour as it lands on this target (monochrome targets keep black and white only; with
  // black ink every colour but white is black).
  [[nodiscard]] ColorRef DeviceColor(ColorRef c) const;

  // A vector device: every primitive also records its geometry here (not owned; null = none).
  // The pixels are still painted, so flood fills and pixel reads see what was drawn.
  void SetRecording(VectorRecording* recording) { recording_ = recording; }
  [[nodiscard]] VectorRecording* Recording() const { return recording_; }
  // A monochrome printer: every colour that is not white prints black, patterns stay patterns.
  void SetBlackInk(bool on) { blackInk_ = on; }
  [[nodiscard]] bool BlackInk() const { return blackInk_; }

  GdiObject SelectBitmap(const Bitmap& bitmap);
  // Working storage of the flood fill, kept between fills of this context.
  std::vector<std::uint32_t>& FillScratch() { return fillScratch_; }
  std::uint32_t& FillGeneration() { return fillGeneration_; }
  std::vector<State>& SavedStates() { return saved_; }

 private:
  void InitDefaults();

  PixelBuffer* target_ = nullptr;
  std::unique_ptr<PixelBuffer> ownedPage_;
  Bitmap bitmap_;
  bool memory_ = false;
  DeviceCaps caps_;
  State state_;
  std::optional<Rect> systemClip_;
  VectorRecording* recording_ = nullptr;
  bool blackInk_ = false;
  std::vector<State> saved_;
  std::vector<std::uint32_t> fillScratch_;
  std::uint32_t fillGeneration_ = 0;
};

[[nodiscard]] std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* like);
[[nodiscard]] std::unique_ptr<DeviceContext> CreatePageDC(int width, int height, int dpiX,
                                                          int dpiY);
// Ends a context made by CreateCompatibleDC or CreatePageDC.
bool DeleteDC(std::unique_ptr<DeviceContext>& dc);
// Device contexts alive now (all kinds).
[[nodiscard]] int LiveDeviceContextCount();

// A bitmap in the format of `dc`: colour for screens and pages, monochrome for a memory
// context that still holds its initial monochrome bitmap.
[[nodiscard]] Bitmap CreateCompatibleBitmap(const DeviceContext& dc, int width, int height);

// Selecting returns the object that was selected before (a region returns nothing: it is
// copied into the clip). Selecting a bitmap works on memory contexts only and fails (empty
// result) when it is selected into another context.
GdiObject SelectObject(DeviceContext& dc, const GdiObject& object);
int SelectClipRgn(DeviceContext& dc, const Region& region);  // empty region = no clipping
Palette SelectPalette(DeviceContext& dc, const Palette& palette, bool forceBackground);
// True-colour devices change no system palette entries.
int RealizePalette(DeviceContext& dc);

ColorRef SetTextColor(DeviceContext& dc, ColorRef color);
ColorRef SetBkColor(DeviceContext& dc, ColorRef color);
int SetBkMode(DeviceContext& dc, int mode);
unsigned SetTextAlign(DeviceContext& dc, unsigned align);
int SetPolyFillMode(DeviceContext& dc, int mode);
int SetStretchBltMode(DeviceContext& dc, int mode);
[[nodiscard]] ColorRef GetTextColor(const DeviceContext& dc);
[[nodiscard]] ColorRef GetBkColor(const DeviceContext& dc);
[[nodiscard]] int GetBkMode(const DeviceContext& dc);

int SetMapMode(DeviceContext& dc, int mode);
Size SetWindowExt(DeviceContext& dc, int x, int y);
Size SetViewportExt(DeviceContext& dc, int x, int y);
Point SetWindowOrg(DeviceContext& dc, int x, int y);
Point SetViewportOrg(DeviceContext& dc, int x, int y);
[[nodiscard]] int GetMapMode(const DeviceContext& dc);

[[nodiscard]] int GetDeviceCaps(const DeviceContext& dc, int index);

// Returns the saved level (1, 2, ...); RestoreDC(dc, -1) goes back one level.
int SaveDC(DeviceContext& dc);
bool RestoreDC(DeviceContext& dc, int level);

}  // namespace gdi
