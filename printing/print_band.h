#pragma once
// Where a captured picture goes on the page, and drawing the part of it that falls into one
// printer band.

#include <span>

#include "platform/gdi/device_context.h"
#include "printing/dib_capture.h"

constexpr int kPrintBestFit = 1;
constexpr int kPrintFullPage = 2;
constexpr int kPrintMultiple = 3;
constexpr int kPrintDirect = 4;

// The destination rectangle at the page's top-left corner for a w x h picture: best-fit keeps
// the picture's proportions on paper, full-page fills the page, 1X-2X-3X enlarges by the
// largest whole factor that fits (separately in each direction).
[[nodiscard]] gdi::Rect ComputePrintRect(const gdi::DeviceContext& printer, int type, int w, int h);

// Draws the part of `dib` (destination `dest` on the page) that falls into `band`. 0, or 9
// when the drawing failed. A band without graphics or outside the destination draws nothing.
[[nodiscard]] int PrintBand(gdi::DeviceContext& printer, const gdi::Rect& dest,
                            const gdi::Rect& band, bool graphics, const Dib& dib);
