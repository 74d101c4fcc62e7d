#include "platform/gdi/ellipse_raster.h"

#include <algorithm>
#include <cmath>

namespace gdi::raster {

EllipseShape MakeEllipse(const Rect& box) {
  EllipseShape e;
  e.box = box;
  if (box.IsEmpty()) return e;
  e.cx = (box.left + box.right - 1) / 2.0;
  e.cy = (box.top + box.bottom - 1) / 2.0;
  e.rx = (box.Width() - 1) / 2.0;
  e.ry = (box.Height() - 1) / 2.0;
  // Half a pixel more than the radii, so the extreme pixels of the box belong to the shape.
  const double ax = e.rx + 0.5, ay = e.ry + 0.5;
  e.rows.resize(static_cast<std::size_t>(box.Height()));
  for (int y = box.top; y < box.bottom; ++y) {
    const double v = (y - e.cy) / ay;
    const double hw = ax * std::sqrt(std::max(0.0, 1.0 - v * v));
    Span s{static_cast<int>(std::ceil(e.cx - hw - 1e-9)),
           static_cast<int>(std::floor(e.cx + hw + 1e-9))};
    s.x0 = std::max(s.x0, box.left);
    s.x1 = std::min(s.x1, box.right - 1);
    e.rows[static_cast<std::size_t>(y - box.top)] = s;
  }
  return e;
}

int EllipseShape::OutlineRuns(std::size_t i, Span out[2]) const {
  const Span row = rows[i];
  if (row.Empty()) return 0;
  const Span empty{};
  const Span up = i > 0 ? rows[i - 1] : empty;
  const Span down = i + 1 < rows.size() ? rows[i + 1] : empty;
  // Inside pixels: not at the row's ends and covered above and below.
  Span inner{std::max({row.x0 + 1, up.x0, down.x0}), std::min({row.x1 - 1, up.x1, down.x1})};
  if (up.Empty() || down.Empty() || inner.Empty()) {
    out[0] = row;
    return 1;
  }
  int n = 0;
  if (inner.x0 > row.x0) out[n++] = Span{row.x0, inner.x0 - 1};
  if (inner.x1 < row.x1) out[n++] = Span{inner.x1 + 1, row.x1};
  return n;
}

}  // namespace gdi::raster
