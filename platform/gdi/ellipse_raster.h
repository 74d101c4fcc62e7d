#pragma once
// The pixels of an ellipse inscribed in a device box, as one inclusive span per row.

#include <vector>

#include "platform/gdi/geometry.h"

namespace gdi::raster {

struct Span {
  int x0 = 0;
  int x1 = -1;  // inclusive; x1 < x0 means an empty row
  [[nodiscard]] bool Empty() const { return x1 < x0; }
};

struct EllipseShape {
  Rect box;  // normalised, device units
  double cx = 0, cy = 0, rx = 0, ry = 0;
  std::vector<Span> rows;  // one per row from box.top

  // Up to two inclusive runs of row i that lie on the outline (pixels of the shape with a
  // 4-neighbour outside it), so the outline is closed against 4-connected flood fills.
  [[nodiscard]] int OutlineRuns(std::size_t i, Span out[2]) const;
};

[[nodiscard]] EllipseShape MakeEllipse(const Rect& box);

}  // namespace gdi::raster
