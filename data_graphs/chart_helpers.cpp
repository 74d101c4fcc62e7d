/*
 * Converts chart coordinates to 16-bit pixels and keeps the pen, brush and font a context had
 * before a chart drew, selecting them again from the destructor.
 */
#include "data_graphs/chart_helpers.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/objects.h"
#include "document/pixel_rounding.h"

std::int16_t HoldToPixel(long long v) {
  // Out-of-range positions stop at the edge: 40000 becomes 32767 and -40000 becomes -32768.
  return static_cast<std::int16_t>(std::clamp<long long>(
      v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int16_t RoundToPixel(double v) {
  return HoldToPixel(RoundHalfDown(v));
}

SelectionRestorer::SelectionRestorer(gdi::DeviceContext& dc)
    : dc_(dc), pen_(dc.GetState().pen), brush_(dc.GetState().brush), font_(dc.GetState().font) {}

SelectionRestorer::~SelectionRestorer() {
  // Only objects that were selected at construction are selected again; an empty slot is skipped.
  if (pen_) gdi::SelectObject(dc_, pen_);
  if (brush_) gdi::SelectObject(dc_, brush_);
  if (font_) gdi::SelectObject(dc_, font_);
}
