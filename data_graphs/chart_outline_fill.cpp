/*
 * Keeps a black-and-white outline map in device pixels, the same size as the target. It is seeded
 * from the boundary-coloured pixels and extended by Line, and Fill floods over this map rather
 * than over the picture. Fill works out the clip, and CollectRuns gathers the 4-connected open
 * runs with a scan-line stack. Each run is then painted with FillRect through the context's brush.
 * A per-pixel stamp records which fill last reached each pixel, so a repeated fill with unchanged
 * outlines and brush can be skipped.
 */
#include "data_graphs/chart_outline_fill.h"

#include <algorithm>

#include "platform/gdi/lines.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

OutlineFill::OutlineFill(gdi::DeviceContext& dc, gdi::ColorRef boundary)
    : dc_(dc),
      outlines_(dc.Target().Width(), dc.Target().Height(), gdi::kWhite),
      outlineDc_(outlines_),
      outlinePen_(gdi::CreatePen(gdi::PS_SOLID, 0, gdi::kBlack)),
      stamps_(static_cast<std::size_t>(outlines_.Width()) *
                  static_cast<std::size_t>(outlines_.Height()),
              0) {
  const gdi::PixelBuffer& target = dc.Target();
  const gdi::ColorRef wall = gdi::ColorOnly(boundary);
  for (int y = 0; y < target.Height(); ++y)
    for (int x = 0; x < target.Width(); ++x)
      if (gdi::ColorOnly(target.At(x, y)) == wall) outlines_.At(x, y) = gdi::kBlack;
  gdi::SelectObject(outlineDc_, outlinePen_);
}

void OutlineFill::Line(int x1, int y1, int x2, int y2) {
  gdi::MoveTo(dc_, x1, y1);
  gdi::LineTo(dc_, x2, y2);
  // The outline map is in device pixels, so the logical end points are converted before the same
  // line is drawn there too.
  const gdi::Point from = dc_.ToDevice({x1, y1});
  const gdi::Point to = dc_.ToDevice({x2, y2});
  gdi::MoveTo(outlineDc_, from.x, from.y);
  gdi::LineTo(outlineDc_, to.x, to.y);
  // A new outline can split a region already stamped, so the next Fill must not be skipped by the
  // repeat check.
  outlinesChanged_ = true;
}

bool OutlineFill::IsOutline(int x, int y) const {
  return outlines_.At(x, y) == gdi::kBlack;
}

std::uint32_t& OutlineFill::Stamp(int x, int y) {
  return stamps_[static_cast<std::size_t>(y) * static_cast<std::size_t>(outlines_.Width()) +
                 static_cast<std::size_t>(x)];
}

void OutlineFill::Fill(int x, int y) {
  const gdi::Point seed = dc_.ToDevice({x, y});
  clip_ = outlines_.Bounds();
  if (dc_.SystemClip()) clip_ = clip_.Intersected(*dc_.SystemClip());
  if (dc_.GetState().clip) clip_ = clip_.Intersected(*dc_.GetState().clip);
  if (!clip_.Contains(seed) || IsOutline(seed.x, seed.y)) return;
  // A copy: FillRect swaps the brush it is given into the selection for a moment.
  const gdi::GdiObject brush = dc_.GetState().brush;
  if (!outlinesChanged_ && brush == lastBrush_ && Stamp(seed.x, seed.y) == fill_) return;
  // Each fill takes the next stamp number. When the counter wraps to 0, every stamp is cleared and
  // counting restarts at 1, so a stale stamp never equals the current fill.
  if (++fill_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    fill_ = 1;
  }
  outlinesChanged_ = false;
  lastBrush_ = brush;
  CollectRuns(seed);
  for (const Run& run : runs_) {
    const gdi::Point from = dc_.ToLogical({run.x0, run.y});
    // Runs are inclusive, so the rectangle's right and bottom edges lie one pixel past the run's
    // last pixel and its row.
    const gdi::Point to = dc_.ToLogical({run.x1 + 1, run.y + 1});
    gdi::FillRect(dc_, gdi::Rect{from.x, from.y, to.x, to.y}, brush);
  }
}

void OutlineFill::CollectRuns(gdi::Point seed) {
  runs_.clear();
  pending_.clear();
  const auto open = [&](int px, int py) { return !IsOutline(px, py) && Stamp(px, py) != fill_; };
  // The whole run of open pixels through (px, py) in its row, stamped as reached.
  const auto runThrough = [&](int px, int py) {
    int a = px;
    int b = px;
    while (a - 1 >= clip_.left && open(a - 1, py)) --a;
    while (b + 1 < clip_.right && open(b + 1, py)) ++b;
    for (int i = a; i <= b; ++i) Stamp(i, py) = fill_;
    return Run{py, a, b};
  };
  pending_.push_back(runThrough(seed.x, seed.y));
  while (!pending_.empty()) {
    const Run run = pending_.back();
    pending_.pop_back();
    runs_.push_back(run);
    for (const int row : {run.y - 1, run.y + 1}) {
      if (row < clip_.top || row >= clip_.bottom) continue;
      for (int px = run.x0; px <= run.x1; ++px)
        if (open(px, row)) {
          const Run next = runThrough(px, row);
          pending_.push_back(next);
          // Jumping to the found run's end starts each neighbouring run once; its pixels are
          // already stamped, so open() rejects them afterwards.
          px = next.x1;
        }
    }
  }
}
