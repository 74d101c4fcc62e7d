#pragma once
// The floating horizons of the hidden-line test: per device column 0..1024, the highest
// (smallest y) and the lowest (largest y) height drawn so far, in storage the caller gives: the
// surface drawing hands them back to take the place of the point set's x values (bottom) and y
// values (top), as the program has always kept them.
//
// A curve is tested against what the curves before it drew, along the whole of their drawn
// segments: its own points enter the horizons only when it ends. Otherwise a curve would hide
// its own samples wherever two of them share a column (narrow windows, many samples), and the
// columns between two samples of an earlier curve would let later curves show through.

#include <array>
#include <span>

#include "document/data_sets.h"
#include "function_plots/g3d_projection.h"
#include "platform/gdi/geometry.h"

class G3DHorizons {
 public:
  G3DHorizons(std::span<double> top, std::span<double> bottom)
      : top_(top.first(kColumns)), bottom_(bottom.first(kColumns)) {}
  explicit G3DHorizons(DataSets& storage) : G3DHorizons(storage.yValues, storage.xValues) {}

  void Reset() {
    for (double& y : top_) y = 9999.0;
    for (double& y : bottom_) y = -9999.0;
    ClearCurve();
  }

  // A point is visible when it lies above everything or below everything the earlier curves
  // drew in its column; a visible point joins the current curve. `column` is 0..1024.
  [[nodiscard]] bool AdmitPoint(int column, int y) {
    const auto c = static_cast<std::size_t>(column);
    if (!(y < top_[c] || y > bottom_[c])) return false;
    Extend(c, y);
    return true;
  }

  // A segment drawn from `from` to `to` (both admitted already) covers the columns between
  // them, each at the segment's height there.
  void ExtendAlong(gdi::Point from, gdi::Point to) {
    if (from.x == to.x) return;
    const int step = from.x < to.x ? 1 : -1;
    const double slope = static_cast<double>(to.y - from.y) / (to.x - from.x);
    for (int column = from.x + step; column != to.x; column += step)
      Extend(static_cast<std::size_t>(column), from.y + slope * (column - from.x));
  }

  // The current curve's points and segments become part of the horizons.
  void EndCurve() {
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (curveTop_[c] < top_[c]) top_[c] = curveTop_[c];
      if (curveBottom_[c] > bottom_[c]) bottom_[c] = curveBottom_[c];
    }
    ClearCurve();
  }

  [[nodiscard]] double Top(int column) const { return top_[static_cast<std::size_t>(column)]; }
  [[nodiscard]] double Bottom(int column) const {
    return bottom_[static_cast<std::size_t>(column)];
  }

 private:
  static constexpr std::size_t kColumns = kLastHorizonColumn + 1;
  static_assert(kColumns <= kPointCapacity + 1, "the horizons must fit the point set");

  void Extend(std::size_t c, double y) {
    if (y < curveTop_[c]) curveTop_[c] = y;
    if (y > curveBottom_[c]) curveBottom_[c] = y;
  }
  void ClearCurve() {
    curveTop_.fill(9999.0);
    curveBottom_.fill(-9999.0);
  }

  std::span<double> top_;
  std::span<double> bottom_;
  // What the current curve has drawn so far.
  std::array<double, kColumns> curveTop_{};
  std::array<double, kColumns> curveBottom_{};
};
