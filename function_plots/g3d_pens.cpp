/*
 * Creates a dotted pen in the axis colour and solid pens for slots 1..10 from the palette. It
 * selects them into the context on request and selects the original pen back on destruction.
 */
#include "function_plots/g3d_pens.h"

#include "document/palette.h"

G3DPens::G3DPens(gdi::DeviceContext& dc, PaletteIndex axisColor,
                 const std::array<PaletteIndex, 11>& colorSlots)
    : dc_(dc), original_(dc.GetState().pen) {
  dotted_ = gdi::CreatePen(gdi::PS_DOT, 0, PaletteColor(axisColor));
  // Slot 0 of solid_ is never created, matching the colour slots, which are used from 1.
  for (int k = 1; k <= 10; ++k) {
    solid_[static_cast<std::size_t>(k)] =
        gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(colorSlots[static_cast<std::size_t>(k)]));
  }
}

G3DPens::~G3DPens() {
  gdi::SelectObject(dc_, original_);
}

void G3DPens::SelectDotted() {
  gdi::SelectObject(dc_, dotted_);
}

void G3DPens::SelectSolid(int slot) {
  gdi::SelectObject(dc_, solid_[static_cast<std::size_t>(slot)]);
}
