#pragma once
// Small pieces the data charts (bar, pie, polar, log, area) share: 16-bit pixels and putting
// back what a chart selected into the device context. (Value labels: FormatAxisLabel.)

#include <cstdint>

#include "platform/gdi/device_context.h"

// RoundHalfDown of `v`, held within the 16-bit pixel range (NaN gives 0) so that a far-away
// value lands at the edge of the coordinate space instead of wrapping round to the other side.
[[nodiscard]] std::int16_t RoundToPixel(double v);

// An integer pixel position held within the 16-bit range.
[[nodiscard]] std::int16_t HoldToPixel(long long v);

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
