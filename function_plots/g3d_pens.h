#pragma once
// The eleven pens of one surface drawing: a dotted pen in the axis colour for the frame and a
// solid pen for each plot colour slot 1..10. The context's own pen is selected back, and the
// pens released, however the drawing ends.

#include <array>

#include "platform/gdi/device_context.h"
#include "document/graph_drawing.h"

class G3DPens {
 public:
  G3DPens(gdi::DeviceContext& dc, PaletteIndex axisColor,
          const std::array<PaletteIndex, 11>& colorSlots);
  ~G3DPens();
  G3DPens(const G3DPens&) = delete;
  G3DPens& operator=(const G3DPens&) = delete;

  void SelectDotted();
  // Solid pen 1..10, in the colour of that slot.
  void SelectSolid(int slot);

 private:
  gdi::DeviceContext& dc_;
  gdi::Pen original_;
  gdi::Pen dotted_;
  std::array<gdi::Pen, 11> solid_;  // 1..10 used
};
