#pragma once
// View control: the scroll bars shift the x or y range, the zoom command takes a new view from
// a rubber band drawn with the mouse, and Expand View / Reduce View double or halve it. They
// only change the ranges (and for the zoom commands the display state) and invalidate the
// window; the paint draws.

#include <cstdint>
#include <optional>

#include "platform/gdi/device_context.h"
#include "platform/handles.h"
#include "document/graph_document.h"

// Where the two scroll bars stand (0..100) and where each stood after the last shift it made;
// kept by the main window between scroll messages.
struct ScrollPositions {
  std::int16_t vScrollPos = 50;
  std::int16_t vScrollLastPos = 50;
  std::int16_t hScrollPos = 50;
  std::int16_t hScrollLastPos = 50;
};

// The handling of WM_HSCROLL (bar SB_HORZ) and WM_VSCROLL (SB_VERT) outside the image view:
// moves the bar's position (0..100) by the scroll code and shifts the range by steps of one
// twentieth of its width. A shift that would leave the range non-finite or collapsed to one
// value is refused: nothing changes.
void ScrollView(GraphDocument& doc, ScrollPositions& scroll, win::HWND window, int bar, int code,
                int thumbPosition);

// The rubber band: waits for a left-button drag over the screen with the cross cursor and the
// mouse captured, showing the inverted frame and its size. Returns the normalised rectangle in
// screen coordinates when the button is released, or nothing when Escape abandons it (or the
// window goes away meanwhile). The screen is left exactly as it was.
[[nodiscard]] std::optional<gdi::Rect> TrackZoomRectangle(win::HWND window);

// Inverts the frame of `r` and its "WxH" size label in `dc`; drawing the same rectangle a
// second time restores the pixels. An empty rectangle draws nothing.
void DrawZoomFrame(gdi::DeviceContext& dc, const gdi::Rect& r);

// Swaps left/right and top/bottom where needed.
[[nodiscard]] gdi::Rect NormalizeRect(gdi::Rect r);

// The x/y view.
struct ViewRanges {
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
  friend bool operator==(const ViewRanges&, const ViewRanges&) = default;
};

// The ranges shown between client points p1 (top left) and p2 (bottom right) of a client area
// of the given size, when the plot leaves 77 pixels left and right and 57 top and bottom.
// Unusable results (non-finite, or minimum equal to maximum) are returned as computed.
[[nodiscard]] ViewRanges ZoomedRanges(const ViewRanges& view, gdi::Size client, gdi::Point p1,
                                      gdi::Point p2);

// Commands 340, 341 and 342. Outside F-2D and X/Y line (the last graph drawn) they do nothing;
// for X/Y line they turn automatic scaling off. An axis whose new range would be non-finite or
// collapsed to one value keeps its old range.
void ZoomView(GraphDocument& doc, win::HWND window);
void ExpandView(GraphDocument& doc, win::HWND window);
void ReduceView(GraphDocument& doc, win::HWND window);
