/*
 * Implements the drawing context and the functions that change its state. Every constructor sets a
 * target buffer and calls InitDefaults once, which counts the context and selects the stock pen,
 * brush, font and palette; the destructor releases its bitmap and uncounts it. A memory context
 * draws into the bitmap it holds, a page context into a white buffer it owns. Coordinates go
 * through the mapping built from the current state, and BeginPrimitive gives each drawing call its
 * clip.
 */
#include "platform/gdi/device_context.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "platform/gdi/mapping.h"

namespace gdi {

namespace {
// Raised in InitDefaults, lowered in the destructor, read by LiveDeviceContextCount.
std::atomic<int> g_liveContexts{0};
}  // namespace

// Only a pointer to the target is kept, so the buffer must outlive the context.
DeviceContext::DeviceContext(PixelBuffer& target) : target_(&target) {
  InitDefaults();
}

DeviceContext::DeviceContext(PixelBuffer& target, const DeviceCaps& caps)
    : target_(&target), caps_(caps) {
  InitDefaults();
}

// Starting on a 1 by 1 one-bit bitmap makes a new memory context monochrome until a colour bitmap
// is selected; caps come from `like` when given.
DeviceContext::DeviceContext(MemoryTag, const DeviceContext* like) : memory_(true) {
  if (like) caps_ = like->caps_;
  // The initial bitmap belongs to the context alone, like a stock object it is not counted.
  BitmapData initial;
  initial.bitsPerPixel = 1;
  initial.pixels.Resize(1, 1, kBlack);
  bitmap_ = GdiObject(std::make_shared<detail::ObjectData>(std::move(initial), true));
  bitmap_.AsBitmap()->selectedInto = this;
  target_ = &bitmap_.AsBitmap()->pixels;
  InitDefaults();
}

// Non-positive resolutions become 300 dots per inch.
DeviceContext::DeviceContext(PageTag, int width, int height, int dpiX, int dpiY)
    : ownedPage_(std::make_unique<PixelBuffer>(width, height, kWhite)) {
  target_ = ownedPage_.get();
  caps_.technology = DT_RASPRINTER;
  caps_.logPixelsX = dpiX > 0 ? dpiX : 300;
  caps_.logPixelsY = dpiY > 0 ? dpiY : 300;
  caps_.sizePalette = 0;
  caps_.numColors = 256;
  InitDefaults();
}

// The bitmap is released only if it still names this context, so it can be selected elsewhere
// afterwards.
DeviceContext::~DeviceContext() {
  if (BitmapData* bm = bitmap_.AsBitmap(); bm && bm->selectedInto == this)
    bm->selectedInto = nullptr;
  --g_liveContexts;
}

void DeviceContext::InitDefaults() {
  ++g_liveContexts;
  state_.pen = GetStockObject(BLACK_PEN);
  state_.brush = GetStockObject(WHITE_BRUSH);
  state_.font = GetStockObject(SYSTEM_FONT);
  state_.palette = GetStockObject(DEFAULT_PALETTE);
}

// Only a memory context holding a one-bit bitmap is monochrome; window and page contexts never
// are.
bool DeviceContext::IsMonochrome() const {
  const BitmapData* bm = bitmap_.AsBitmap();
  return memory_ && bm && bm->bitsPerPixel == 1;
}

Point DeviceContext::ToDevice(Point p) const {
  return MappingOf(state_).ToDevice(p);
}

// Not normalised: a mirroring mapping can give left greater than right.
Rect DeviceContext::ToDeviceRect(const Rect& r) const {
  const Mapping m = MappingOf(state_);
  const Point a = m.ToDevice({r.left, r.top});
  const Point b = m.ToDevice({r.right, r.bottom});
  return Rect{a.x, a.y, b.x, b.y};
}

Point DeviceContext::ToLogical(Point p) const {
  return MappingOf(state_).ToLogical(p);
}

int DeviceContext::ScaleX(int logical) const {
  return std::abs(MappingOf(state_).ScaleX(logical));
}

bool DeviceContext::MirrorsOneAxis() const {
  return MappingOf(state_).MirrorsOneAxis();
}

// The clip is the target's bounds within the system clip within the selected clip. Callers draw
// nothing on nullopt: the clip is empty, or non-empty bounds miss it; empty bounds pass whenever
// the clip is not empty.
std::optional<Surface> DeviceContext::BeginPrimitive(const Rect& deviceBounds) {
  Rect clip = target_->Bounds();
  if (systemClip_) clip = clip.Intersected(*systemClip_);
  if (state_.clip) clip = clip.Intersected(*state_.clip);
  if (clip.IsEmpty()) return std::nullopt;
  if (!deviceBounds.IsEmpty() && deviceBounds.Intersected(clip).IsEmpty()) return std::nullopt;
  return Surface{*target_, clip, IsMonochrome(), recording_};
}

// Black ink keeps only pure white; a monochrome target turns a colour white when its channels sum
// to at least 384: RGB(200, 100, 90) sums to 390 and becomes white, RGB(128, 128, 127) to 383 and
// becomes black.
ColorRef DeviceContext::DeviceColor(ColorRef c) const {
  c = ColorOnly(c);
  if (blackInk_) return c == kWhite ? kWhite : kBlack;
  if (!IsMonochrome()) return c;
  const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
  return sum >= 384 ? kWhite : kBlack;
}

// Only memory contexts take bitmaps, and one held by another context is refused; both failures
// return an empty object. Otherwise the old bitmap is released, the new one marked as held here,
// and drawing moves to its pixels.
GdiObject DeviceContext::SelectBitmap(const Bitmap& bitmap) {
  BitmapData* next = bitmap.AsBitmap();
  if (!memory_ || !next) return {};
  if (next->selectedInto && next->selectedInto != this) return {};
  GdiObject previous = bitmap_;
  if (BitmapData* old = bitmap_.AsBitmap()) old->selectedInto = nullptr;
  bitmap_ = bitmap;
  next->selectedInto = this;
  target_ = &next->pixels;
  return previous;
}

std::unique_ptr<DeviceContext> CreateCompatibleDC(const DeviceContext* like) {
  return std::make_unique<DeviceContext>(DeviceContext::MemoryTag{}, like);
}

std::unique_ptr<DeviceContext> CreatePageDC(int width, int height, int dpiX, int dpiY) {
  return std::make_unique<DeviceContext>(DeviceContext::PageTag{}, width, height, dpiX, dpiY);
}

bool DeleteDC(std::unique_ptr<DeviceContext>& dc) {
  if (!dc) return false;
  dc.reset();
  return true;
}

int LiveDeviceContextCount() {
  return g_liveContexts.load();
}

// Non-positive sizes give an empty bitmap; the depth is one bit for a monochrome context, else 24.
Bitmap CreateCompatibleBitmap(const DeviceContext& dc, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return CreateBitmap(width, height, 1, dc.IsMonochrome() ? 1 : 24, nullptr);
}

// A new pen restarts its dash pattern at phase 0. Selecting a region sets the clip and returns an
// empty object rather than the previous one; an object of no kind changes nothing.
GdiObject SelectObject(DeviceContext& dc, const GdiObject& object) {
  const auto kind = object.Kind();
  if (!kind) return {};
  State& s = dc.GetState();
  auto swap = [&](GdiObject& slot) {
    GdiObject previous = slot;
    slot = object;
    return previous;
  };
  switch (*kind) {
    case ObjectKind::Pen:
      s.penStylePhase = 0;
      return swap(s.pen);
    case ObjectKind::Brush:
      return swap(s.brush);
    case ObjectKind::Font:
      return swap(s.font);
    case ObjectKind::Palette:
      return swap(s.palette);
    case ObjectKind::Bitmap:
      return dc.SelectBitmap(object);
    case ObjectKind::Region:
      SelectClipRgn(dc, object);
      return {};
  }
  return {};
}

// Only the region's rectangle is used; a handle with no region data removes the clip. Returns 1
// for an empty rectangle and 2 otherwise, also when the clip was removed.
int SelectClipRgn(DeviceContext& dc, const Region& region) {
  const RegionData* r = region.AsRegion();
  dc.GetState().clip = r ? std::optional<Rect>(r->rect) : std::nullopt;
  constexpr int kNullRegion = 1;
  constexpr int kSimpleRegion = 2;
  return r && r->rect.IsEmpty() ? kNullRegion : kSimpleRegion;
}

// A handle that is not a palette changes nothing and returns empty; the background flag is
// ignored.
Palette SelectPalette(DeviceContext& dc, const Palette& palette, bool /*forceBackground*/) {
  if (!palette.AsPalette()) return {};
  Palette previous = dc.GetState().palette;
  dc.GetState().palette = palette;
  return previous;
}

int RealizePalette(DeviceContext& /*dc*/) {
  return 0;
}

ColorRef SetTextColor(DeviceContext& dc, ColorRef color) {
  return std::exchange(dc.GetState().textColor, ColorOnly(color));
}
ColorRef SetBkColor(DeviceContext& dc, ColorRef color) {
  return std::exchange(dc.GetState().bkColor, ColorOnly(color));
}
int SetBkMode(DeviceContext& dc, int mode) {
  // An unknown mode returns 0 and leaves the state as it was.
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return std::exchange(dc.GetState().bkMode, mode);
}
unsigned SetTextAlign(DeviceContext& dc, unsigned align) {
  return std::exchange(dc.GetState().textAlign, align);
}
int SetPolyFillMode(DeviceContext& dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(dc.GetState().polyFillMode, mode);
}
int SetStretchBltMode(DeviceContext& dc, int mode) {
  return std::exchange(dc.GetState().stretchMode, mode);
}
ColorRef GetTextColor(const DeviceContext& dc) {
  return dc.GetState().textColor;
}
ColorRef GetBkColor(const DeviceContext& dc) {
  return dc.GetState().bkColor;
}
int GetBkMode(const DeviceContext& dc) {
  return dc.GetState().bkMode;
}

int SetMapMode(DeviceContext& dc, int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  return std::exchange(dc.GetState().mapMode, mode);
}

Size SetWindowExt(DeviceContext& dc, int x, int y) {
  State& s = dc.GetState();
  const Size previous = s.windowExt;
  // Only the scalable modes take extents; a zero extent would divide by zero.
  if ((s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) && x != 0 && y != 0)
    s.windowExt = Size{x, y};
  return previous;
}

Size SetViewportExt(DeviceContext& dc, int x, int y) {
  State& s = dc.GetState();
  const Size previous = s.viewportExt;
  if ((s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC) && x != 0 && y != 0)
    s.viewportExt = Size{x, y};
  return previous;
}

Point SetWindowOrg(DeviceContext& dc, int x, int y) {
  return std::exchange(dc.GetState().windowOrg, Point{x, y});
}
Point SetViewportOrg(DeviceContext& dc, int x, int y) {
  return std::exchange(dc.GetState().viewportOrg, Point{x, y});
}
int GetMapMode(const DeviceContext& dc) {
  return dc.GetState().mapMode;
}

// Resolution falls back to the target's size when the caps give none. Sizes are whole millimetres,
// pixels times 25.4 over dots per inch: 2550 pixels at 300 dpi gives 215. A monochrome context or
// black ink reports one bit and two colours.
int GetDeviceCaps(const DeviceContext& dc, int index) {
  const DeviceCaps& c = dc.Caps();
  const int w = c.horzRes > 0 ? c.horzRes : dc.Target().Width();
  const int h = c.vertRes > 0 ? c.vertRes : dc.Target().Height();
  switch (index) {
    case TECHNOLOGY:
      return c.technology;
    case HORZRES:
      return w;
    case VERTRES:
      return h;
    case HORZSIZE:
      return c.logPixelsX > 0 ? w * 254 / (c.logPixelsX * 10) : 0;
    case VERTSIZE:
      return c.logPixelsY > 0 ? h * 254 / (c.logPixelsY * 10) : 0;
    case LOGPIXELSX:
      return c.logPixelsX;
    case LOGPIXELSY:
      return c.logPixelsY;
    case BITSPIXEL:
      return dc.IsMonochrome() || dc.BlackInk() ? 1 : c.bitsPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return dc.IsMonochrome() || dc.BlackInk() ? 2 : c.numColors;
    case SIZEPALETTE:
      return dc.IsMonochrome() ? 0 : c.sizePalette;
    case NUMRESERVED:
      return 20;
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      return 51;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
             RC_FLOODFILL;
    default:
      return 0;
  }
}

// Pushes a copy of the state and returns the new depth, 1 for the first save.
int SaveDC(DeviceContext& dc) {
  dc.SavedStates().push_back(dc.GetState());
  return static_cast<int>(dc.SavedStates().size());
}

// A negative level counts back from the newest save: at depth 3, -1 means level 3. The state saved
// at that level comes back, and it and every later save are dropped; 0 or an out-of-range level
// fails.
bool RestoreDC(DeviceContext& dc, int level) {
  auto& saved = dc.SavedStates();
  const int depth = static_cast<int>(saved.size());
  if (level < 0) level = depth + 1 + level;
  if (level < 1 || level > depth) return false;
  dc.GetState() = saved[static_cast<std::size_t>(level - 1)];
  saved.resize(static_cast<std::size_t>(level - 1));
  return true;
}

}  // namespace gdi
