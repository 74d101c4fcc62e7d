#pragma once
// How the primitives record themselves on a vector device: their resolved pen and brush
// turned into vector styles, and the ops added to the surface's recording. Every function
// does nothing when the surface does not record.

#include <span>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_recording.h"

namespace gdi::vector {

// The centre of device pixel p.
[[nodiscard]] inline PointF Centre(Point p) {
  return PointF{p.x + 0.5, p.y + 0.5};
}

[[nodiscard]] VectorPen PenOf(const raster::PenPaint& pen, int phase, int styleScale);
[[nodiscard]] VectorBrush BrushOf(const raster::BrushPaint& brush, int styleScale);

// A shape with an optional inside (brush kind Null: none) and an optional outline (an
// invisible pen: none). `phase` is where a styled pen's pattern starts.
void RecordShape(const Surface& s, VectorPath path, const raster::BrushPaint& brush,
                 const raster::PenPaint& pen, int phase = 0, FillRule rule = FillRule::EvenOdd);
void RecordFill(const Surface& s, VectorPath path, const raster::BrushPaint& brush);
void RecordStroke(const Surface& s, VectorPath path, const raster::PenPaint& pen, int phase = 0);
// The pixels of `area` as they are now on the surface (what a raster operation left).
void RecordPixels(const Surface& s, const Rect& area);
void RecordImage(const Surface& s, PixelBuffer pixels, const Rect& dest);

}  // namespace gdi::vector
