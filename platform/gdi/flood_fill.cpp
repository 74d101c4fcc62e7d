#include "platform/gdi/flood_fill.h"

#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_emit.h"

namespace gdi {

namespace {

// Span fill: each run found is painted at once and stamped as visited, so a brush whose
// colours match the region (or the boundary) can neither loop nor leak.
bool Fill(DeviceContext& dc, int x, int y, ColorRef color, bool surfaceMode) {
  const Point seed = dc.ToDevice({x, y});
  auto surface = dc.BeginPrimitive(Rect{seed.x, seed.y, seed.x + 1, seed.y + 1});
  if (!surface || !surface->clip.Contains(seed)) return false;
  Surface& s = *surface;
  const Rect clip = s.clip;
  const ColorRef target = ColorOnly(color);
  PixelBuffer& px = s.pixels;
  const bool seedMatches = ColorOnly(px.At(seed.x, seed.y)) == target;
  if (surfaceMode != seedMatches) return false;
  const raster::BrushPaint brush = raster::BrushFor(dc);

  // Visit stamps over the clip rectangle, reused between fills of this context.
  const int w = clip.Width();
  const std::size_t area = static_cast<std::size_t>(w) * static_cast<std::size_t>(clip.Height());
  auto& stamps = dc.FillScratch();
  std::uint32_t& generation = dc.FillGeneration();
  if (stamps.size() != area) {
    stamps.assign(area, 0);
    generation = 0;
  }
  if (++generation == 0) {
    std::fill(stamps.begin(), stamps.end(), 0);
    generation = 1;
  }
  const std::uint32_t g = generation;
  auto stamp = [&](int sx, int sy) -> std::uint32_t& {
    return stamps[static_cast<std::size_t>(sy - clip.top) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(sx - clip.left)];
  };
  auto fillable = [&](int fx, int fy) {
    if (stamp(fx, fy) == g) return false;
    const bool match = ColorOnly(px.At(fx, fy)) == target;
    return surfaceMode ? match : !match;
  };

  // On a vector device the filled pixels become one shape: a flood fill has no vector form.
  std::vector<PixelRun> runs;
  std::vector<Point> stack{seed};
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    if (!fillable(p.x, p.y)) continue;
    int left = p.x, right = p.x;
    while (left > clip.left && fillable(left - 1, p.y)) --left;
    while (right + 1 < clip.right && fillable(right + 1, p.y)) ++right;
    for (int i = left; i <= right; ++i) stamp(i, p.y) = g;
    // Look at the neighbouring rows before painting changes the colours they compare with.
    for (const int ny : {p.y - 1, p.y + 1}) {
      if (ny < clip.top || ny >= clip.bottom) continue;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool f = fillable(i, ny);
        if (f && !inRun) stack.push_back({i, ny});
        inRun = f;
      }
    }
    raster::FillSpan(s, p.y, left, right + 1, brush);
    if (s.recording) runs.push_back(PixelRun{p.y, left, right + 1});
  }
  if (!runs.empty()) vector::RecordFill(s, PathOfRuns(runs), brush);
  return true;
}

}  // namespace

bool FloodFill(DeviceContext& dc, int x, int y, ColorRef boundary) {
  return Fill(dc, x, y, boundary, false);
}

bool ExtFloodFill(DeviceContext& dc, int x, int y, ColorRef color, unsigned kind) {
  return Fill(dc, x, y, color, kind == FLOODFILLSURFACE);
}

}  // namespace gdi
