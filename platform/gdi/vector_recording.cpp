/*
 * Builds vector paths as step lists through chained calls and merges pixel runs into rectangles.
 * PathOfRuns sorts its runs, grows a rectangle downward while each next row repeats the same
 * horizontal extent, and emits every rectangle as a closed four-corner path.
 */
#include "platform/gdi/vector_recording.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace gdi {

VectorPath& VectorPath::MoveTo(PointF p) {
  steps_.push_back(PathStep{PathStep::Kind::Move, p, {}, 0, 0});
  return *this;
}

VectorPath& VectorPath::LineTo(PointF p) {
  steps_.push_back(PathStep{PathStep::Kind::Line, p, {}, 0, 0});
  return *this;
}

VectorPath& VectorPath::ArcTo(const RectF& box, double startDegrees, double sweepDegrees) {
  steps_.push_back(PathStep{PathStep::Kind::Arc, {}, box, startDegrees, sweepDegrees});
  return *this;
}

VectorPath& VectorPath::Close() {
  steps_.push_back(PathStep{PathStep::Kind::Close, {}, {}, 0, 0});
  return *this;
}

VectorPath& VectorPath::AddRect(const Rect& r) {
  const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
  // Corners lie on pixel boundaries, so Rect{2,3,5,4} outlines pixels 2 to 4 of row 3.
  return MoveTo({l, t}).LineTo({rt, t}).LineTo({rt, b}).LineTo({l, b}).Close();
}

VectorPath PathOfRuns(std::span<const PixelRun> runs) {
  // Runs are sorted by row and then by left edge, so callers may pass them in any order.
  std::vector<PixelRun> sorted(runs.begin(), runs.end());
  std::sort(sorted.begin(), sorted.end(), [](const PixelRun& a, const PixelRun& b) {
    return std::tie(a.y, a.x0) < std::tie(b.y, b.x0);
  });
  std::vector<Rect> rects;
  // Rectangles that reach the row being read, by their extent across.
  std::map<std::pair<int, int>, std::size_t> open;
  for (const PixelRun& run : sorted) {
    // Empty or reversed runs are skipped.
    if (run.x1 <= run.x0) continue;
    const auto key = std::make_pair(run.x0, run.x1);
    const auto found = open.find(key);
    // A rectangle grows only when it ends exactly at this row: runs on rows 5 and 6 over [2,6)
    // become Rect{2,5,6,7}, while a skipped row starts a new rectangle and replaces the map entry.
    if (found != open.end() && rects[found->second].bottom == run.y) {
      rects[found->second].bottom = run.y + 1;
      continue;
    }
    open[key] = rects.size();
    rects.push_back(Rect{run.x0, run.y, run.x1, run.y + 1});
  }
  VectorPath path;
  for (const Rect& r : rects) path.AddRect(r);
  return path;
}

}  // namespace gdi
