// Invalid regions, the paint scope and window device contexts over the client pixels.
#include "platform/window_system.h"

#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
#include "platform/gdi/objects.h"
#include "platform/gdi/vector_recording.h"
#endif

namespace win {
using namespace detail;

namespace {

// Keeps one bounding rectangle, not an exact region: invalidating (0,0,10,10) and then
// (50,50,60,60) marks (0,0,60,60). An empty side is ignored, so the first invalidation is not
// stretched to take in the origin.
gdi::Rect Union(const gdi::Rect& a, const gdi::Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return gdi::Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

// A fresh buffer gives a scope for an unknown window something to draw into; its null handle makes
// the destructor report nothing.
std::shared_ptr<gdi::PixelBuffer> EmptySurface() {
  return std::make_shared<gdi::PixelBuffer>();
}

}  // namespace

SurfaceScope::SurfaceScope(HWND window, std::shared_ptr<gdi::PixelBuffer> surface,
                           gdi::Rect paintRect, bool painting)
    : window_(window), surface_(std::move(surface)), paintRect_(paintRect), painting_(painting) {}

SurfaceScope::SurfaceScope(SurfaceScope&& other) noexcept
    : window_(other.window_),
      surface_(std::move(other.surface_)),
      paintRect_(other.paintRect_),
      painting_(other.painting_)
#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
      ,
      dc_(std::move(other.dc_)),
      recording_(std::move(other.recording_))
#endif
{
  // Only the scope that now holds the surface reports the change: the moved-from one returns early
  // in its destructor.
  other.window_ = HWND{};
}

SurfaceScope::~SurfaceScope() {
#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
  // The device context is destroyed before the backend hears that the pixels changed.
  dc_.reset();
#endif
  if (!window_ || !HasSystem()) return;
  auto& sys = System();
  detail::Window* w = sys.Find(window_);
  // If the window's client buffer was replaced while the scope was open, this scope holds the old
  // buffer and reports nothing.
  if (!w || w->client != surface_) return;
  // A paint reports only the rectangle it was allowed to draw; GetDC reports the whole buffer.
  sys.backend().ClientChanged(window_, painting_ ? paintRect_ : surface_->Bounds());
}

#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
// Created on first use; the window's recording is attached only while the window still owns this
// buffer, and the scope keeps a reference to it so the context never records into a freed object.
gdi::DeviceContext& SurfaceScope::dc() {
  if (!dc_) {
    dc_ = std::make_unique<gdi::DeviceContext>(*surface_);
    if (HasSystem())
      if (const detail::Window* w = System().Find(window_); w && w->client == surface_) {
        recording_ = w->recording;
        dc_->SetRecording(recording_.get());
      }
    // A paint draws only into the part that was invalid.
    if (painting_ && paintRect_ != surface_->Bounds())
      gdi::SelectClipRgn(*dc_, gdi::CreateRectRgn(paintRect_.left, paintRect_.top, paintRect_.right,
                                                  paintRect_.bottom));
  }
  return *dc_;
}
#endif

void InvalidateRect(HWND h, const gdi::Rect* rect, bool erase) {
  Window* w = System().Find(h);
  if (!w) return;
  const gdi::Rect client = ClientRectOf(*w);
  // The given rectangle is normalized and clipped to the client area, e.g. (-5,-5,20,20) on a
  // 100x50 client becomes (0,0,20,20); a null rectangle means the whole client area.
  const gdi::Rect area = rect ? rect->Normalized().Intersected(client) : client;
  if (area.IsEmpty()) return;
  w->invalid = Union(w->invalid, area);
  // The erase request is sticky: once any invalidation asked for it, it holds until a paint or a
  // validation clears it.
  w->erase = w->erase || erase;
}

void ValidateRect(HWND h, const gdi::Rect* rect) {
  Window* w = System().Find(h);
  if (!w) return;
  // Because only one bounding rectangle is kept, a rectangle that does not cover all of it
  // validates nothing.
  if (!rect || rect->Intersected(w->invalid) == w->invalid) {
    w->invalid = gdi::Rect{};
    w->erase = false;
  }
}

void UpdateWindow(HWND h) {
  Window* w = System().Find(h);
  // The paint is sent synchronously, and only for a visible window with something invalid.
  if (!w || !w->visible || w->invalid.IsEmpty()) return;
  SendMessage(h, WM_PAINT, 0, 0);
}

PaintScope BeginPaint(HWND h) {
  Window* w = System().Find(h);
  if (!w) return PaintScope(HWND{}, EmptySurface(), gdi::Rect{}, true);
  SyncClientBuffer(*w);
  const gdi::Rect paintRect = w->invalid.Intersected(w->client->Bounds());
  if (w->erase) {
    // The fill is skipped when clientPlain already records the background colour.
    if (w->clientPlain != w->background) w->client->FillRect(paintRect, w->background);
#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
    if (w->recording && !paintRect.IsEmpty()) {
      gdi::ShapeOp erase;
      erase.path.AddRect(paintRect);
      erase.fill = gdi::VectorBrush{gdi::BrushKind::Solid, w->background};
      erase.clip = paintRect;
      w->recording->Add(std::move(erase));
    }
#endif
  }
  // Clearing the invalid state here means a second BeginPaint without a new invalidation gets an
  // empty paint rectangle.
  w->clientPlain.reset();  // the paint draws into it
  w->invalid = gdi::Rect{};
  w->erase = false;
  return PaintScope(h, w->client, paintRect, true);
}

WindowDC GetDC(HWND h) {
  Window* w = System().Find(h);
  if (!w) return WindowDC(HWND{}, EmptySurface(), gdi::Rect{}, false);
  SyncClientBuffer(*w);
  // The caller may draw freely, so the buffer is no longer assumed to be one plain colour.
  w->clientPlain.reset();
  return WindowDC(h, w->client, w->client->Bounds(), false);
}

void RecordClientDrawing(HWND h, std::shared_ptr<gdi::VectorRecording> recording) {
  // Passing null detaches the recording.
  if (Window* w = System().Find(h)) w->recording = std::move(recording);
}

gdi::PixelBuffer* ClientBuffer(HWND h) {
  Window* w = System().Find(h);
  if (!w) return nullptr;
  SyncClientBuffer(*w);
  w->clientPlain.reset();  // the caller may change the pixels
  return w->client.get();
}

}  // namespace win
