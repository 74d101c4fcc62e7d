/*
 * Turns the raster pen and brush paints that primitives resolved into vector styles, scaled by the
 * recording's style scale, and appends shape, text-free fill and image ops to the surface's
 * recording. RecordFill and RecordStroke are RecordShape with a default-constructed pen or brush
 * in place of the missing one. RecordPixels copies the visible part of what the surface now holds
 * into an image op.
 */
#include "platform/gdi/vector_emit.h"

#include <algorithm>
#include <utility>

namespace gdi::vector {

VectorPen PenOf(const raster::PenPaint& pen, int phase, int styleScale) {
  VectorPen v;
  v.color = pen.color;
  v.width = pen.width;
  v.gapColor = pen.gapColor;
  v.paintGaps = pen.paintGaps;
  // Pens wider than one pixel get round ends and joins.
  v.round = pen.width > 1;
  // The pen's pixel mask as alternating run lengths, starting with a dash.
  std::size_t i = 0;
  // Equal neighbouring mask values collapse into one run: mask 1,1,1,0,0,1 at style scale 2 gives
  // dashes 6, 4, 2.
  while (i < pen.pattern.size()) {
    const std::uint8_t value = pen.pattern[i];
    std::size_t j = i;
    while (j < pen.pattern.size() && pen.pattern[j] == value) ++j;
    v.dashes.push_back(static_cast<double>((j - i) * static_cast<std::size_t>(styleScale)));
    i = j;
  }
  // The phase is counted in mask pixels and is scaled like the dashes; solid pens keep offset 0.
  if (!v.dashes.empty()) v.dashOffset = static_cast<double>(phase) * styleScale;
  return v;
}

VectorBrush BrushOf(const raster::BrushPaint& brush, int styleScale) {
  VectorBrush v;
  v.kind = brush.kind;
  v.color = brush.color;
  v.set = brush.set;
  v.clear = brush.clear;
  v.paintGaps = brush.paintGaps;
  v.rows = brush.rows;
  v.cellPixels = styleScale;
  return v;
}

void RecordShape(const Surface& s, VectorPath path, const raster::BrushPaint& brush,
                 const raster::PenPaint& pen, int phase, FillRule rule) {
  if (!s.recording || path.Empty()) return;
  const bool filled = brush.kind != BrushKind::Null;
  // A shape with neither an inside nor an outline is not recorded.
  if (!filled && !pen.visible) return;
  ShapeOp op;
  op.path = std::move(path);
  const int scale = s.recording->StyleScale();
  if (filled) op.fill = BrushOf(brush, scale);
  if (pen.visible) op.stroke = PenOf(pen, phase, scale);
  op.rule = rule;
  op.clip = s.clip;
  s.recording->Add(std::move(op));
}

void RecordFill(const Surface& s, VectorPath path, const raster::BrushPaint& brush) {
  RecordShape(s, std::move(path), brush, raster::PenPaint{});
}

void RecordStroke(const Surface& s, VectorPath path, const raster::PenPaint& pen, int phase) {
  RecordShape(s, std::move(path), raster::BrushPaint{}, pen, phase);
}

void RecordPixels(const Surface& s, const Rect& area) {
  if (!s.recording) return;
  // Cutting to both the clip and the buffer bounds keeps every row copy below in range.
  const Rect r = area.Intersected(s.clip).Intersected(s.pixels.Bounds());
  if (r.IsEmpty()) return;
  PixelBuffer copy(r.Width(), r.Height());
  for (int y = r.top; y < r.bottom; ++y)
    std::copy_n(s.pixels.Row(y).data() + r.left, r.Width(), &copy.At(0, y - r.top));
  RecordImage(s, std::move(copy), r);
}

void RecordImage(const Surface& s, PixelBuffer pixels, const Rect& dest) {
  // Empty images or destinations add nothing.
  if (!s.recording || pixels.Width() == 0 || pixels.Height() == 0 || dest.IsEmpty()) return;
  s.recording->Add(ImageOp{std::move(pixels), dest, s.clip});
}

}  // namespace gdi::vector
