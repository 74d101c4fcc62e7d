#pragma once
// Block transfers. The raster operation combines pattern (the destination's brush), source and
// destination bit by bit. A monochrome source lands on a colour target as the target's text
// colour (black bits) and background colour (white bits); a colour source lands on a monochrome
// target as white where it has the source's background colour and black elsewhere.

#include "platform/gdi/device_context.h"

namespace gdi {

// A negative width or height extends the rectangle to the left or upward.
bool PatBlt(DeviceContext& dc, int x, int y, int width, int height, RasterOp rop);
bool BitBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext* src,
            int xSrc, int ySrc, RasterOp rop);
// Nearest-pixel scaling; negative sizes are taken as their magnitude.
bool StretchBlt(DeviceContext& dst, int x, int y, int width, int height, const DeviceContext* src,
                int xSrc, int ySrc, int widthSrc, int heightSrc, RasterOp rop);

// The result of raster operation `rop` on 24-bit pattern, source and destination values.
[[nodiscard]] ColorRef ApplyRop(RasterOp rop, ColorRef pattern, ColorRef source, ColorRef dest);

}  // namespace gdi
