#pragma once
// Flood fills with the current brush, 4-connected, inside the clip and the target only.

#include "platform/gdi/device_context.h"

namespace gdi {

// Fills outward from (x, y) up to pixels of `boundary`. Nothing happens when the seed already
// has the boundary colour or lies outside the clip. Returns false when nothing was filled.
bool FloodFill(DeviceContext& dc, int x, int y, ColorRef boundary);
// FLOODFILLBORDER: as FloodFill. FLOODFILLSURFACE: fills the area of pixels of `color`
// connected to the seed (nothing when the seed has another colour).
bool ExtFloodFill(DeviceContext& dc, int x, int y, ColorRef color, unsigned kind);

}  // namespace gdi
