#pragma once
// Small pieces the data charts (bar, pie, polar, log, area) share: 16-bit pixels, the value
// labels, and putting back what a chart selected into the device context.

#include <cstdint>
#include <string>

#include "platform/gdi/device_context.h"

// RoundHalfDown of `v`, held within the 16-bit pixel range (NaN gives 0) so that a far-away
// value lands at the edge of the coordinate space instead of wrapping round to the other side.
[[nodiscard]] std::int16_t RoundToPixel(double v);

// An integer pixel position held within the 16-bit range.
[[nodiscard]] std::int16_t HoldToPixel(long long v);

// Three significant digits, as printf's "%.3g" writes them (0.5, 2, 1.23e+03).
[[nodiscard]] std::string FormatChartLabel(double value);

// Remembers the pen, brush and font selected in a context and selects them again when it goes,
// also when a drawing is abandoned half-way: the objects a chart made are then really released.
class SelectionRestorer {
 public:
  explicit SelectionRestorer(gdi::DeviceContext& dc);
  ~SelectionRestorer();
  SelectionRestorer(const SelectionRestorer&) = delete;
  SelectionRestorer& operator=(const SelectionRestorer&) = delete;

 private:
  gdi::DeviceContext& dc_;
  gdi::GdiObject pen_;
  gdi::GdiObject brush_;
  gdi::GdiObject font_;
};
