#pragma once
// Line, circle, frame and 3-D box drawing with the context's current pen and brush, and the
// rounding rules that turn real coordinates into pixels.

#include <cstdint>

#include "platform/gdi/device_context.h"
#include "document/pixel_rounding.h"

// MoveTo(x1, y1), LineTo(x2, y2): the end point itself is not painted.
void DrawLine(gdi::DeviceContext& dc, std::int16_t x1, std::int16_t y1, std::int16_t x2,
              std::int16_t y2);

// A full, unfilled circle of radius r round (cx, cy).
void DrawCircle(gdi::DeviceContext& dc, std::int16_t cx, std::int16_t cy, std::int16_t r);

// The rectangle's outline, from (x1, y1) along the top, down the right side, back along the
// bottom and up the left side.
void DrawFrame(gdi::DeviceContext& dc, std::int16_t x1, std::int16_t y1, std::int16_t x2,
               std::int16_t y2);

// A box seen from the front-right: top face, right side face and front face (left a, top b,
// right c, bottom d), the faces rising `depth` pixels up and to the right; alternate fill.
void DrawBox3D(gdi::DeviceContext& dc, std::int16_t a, std::int16_t b, std::int16_t c,
               std::int16_t d, std::int16_t depth);
