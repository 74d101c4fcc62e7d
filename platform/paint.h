#pragma once
// Scoped access to a window's client pixels: the paint of WM_PAINT (BeginPaint/EndPaint) and
// the immediate drawing of GetDC/ReleaseDC. The scope ends the paint or releases the context.

#include <memory>

#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/handles.h"

#if __has_include("platform/gdi/device_context.h")
#include "platform/gdi/device_context.h"
#define VORTELIN_HAVE_DEVICE_CONTEXT 1
#endif

namespace win {

class SurfaceScope {
 public:
  SurfaceScope(HWND window, std::shared_ptr<gdi::PixelBuffer> surface, gdi::Rect paintRect,
               bool painting);
  SurfaceScope(SurfaceScope&& other) noexcept;
  SurfaceScope& operator=(SurfaceScope&&) = delete;
  SurfaceScope(const SurfaceScope&) = delete;
  SurfaceScope& operator=(const SurfaceScope&) = delete;
  ~SurfaceScope();

  [[nodiscard]] HWND Window() const { return window_; }
  // The part being painted (BeginPaint) or the whole client area (GetDC).
  [[nodiscard]] const gdi::Rect& PaintRect() const { return paintRect_; }
  [[nodiscard]] bool Valid() const { return surface_ != nullptr; }
  [[nodiscard]] gdi::PixelBuffer& Surface() { return *surface_; }
#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
  // A device context drawing into the client pixels.
  [[nodiscard]] gdi::DeviceContext& dc();
#endif

 private:
  HWND window_;
  std::shared_ptr<gdi::PixelBuffer> surface_;
  gdi::Rect paintRect_;
  bool painting_ = false;
#ifdef VORTELIN_HAVE_DEVICE_CONTEXT
  std::unique_ptr<gdi::DeviceContext> dc_;
  std::shared_ptr<gdi::VectorRecording> recording_;  // kept while the context records
#endif
};

// BeginPaint's result: EndPaint happens when it goes out of scope.
using PaintScope = SurfaceScope;
// GetDC's result: ReleaseDC happens when it goes out of scope.
using WindowDC = SurfaceScope;

}  // namespace win
