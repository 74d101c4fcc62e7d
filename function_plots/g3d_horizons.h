#pragma once
// The floating horizons of the hidden-line test: per device column 0..1024, the highest
// (smallest y) and the lowest (largest y) point drawn so far. They live in the point set's
// storage (top in yValues, bottom in xValues), so a surface drawing overwrites the point set.

#include <span>

#include "document/data_sets.h"
#include "function_plots/g3d_projection.h"

class G3DHorizons {
 public:
  explicit G3DHorizons(DataSets& storage)
      : top_(storage.yValues.data(), kColumns), bottom_(storage.xValues.data(), kColumns) {}

  void Reset() {
    for (double& y : top_) y = 9999.0;
    for (double& y : bottom_) y = -9999.0;
  }

  // A point is visible when it lies above everything or below everything drawn in its
  // column; a visible point extends the column. `column` is 0..1024.
  [[nodiscard]] bool AdmitPoint(int column, int y) {
    const auto c = static_cast<std::size_t>(column);
    const bool above = y < top_[c];
    const bool below = y > bottom_[c];
    if (above) top_[c] = y;
    if (below) bottom_[c] = y;
    return above || below;
  }

  [[nodiscard]] double Top(int column) const { return top_[static_cast<std::size_t>(column)]; }
  [[nodiscard]] double Bottom(int column) const {
    return bottom_[static_cast<std::size_t>(column)];
  }

 private:
  static constexpr std::size_t kColumns = kLastHorizonColumn + 1;
  static_assert(kColumns <= kPointCapacity + 1, "the horizons must fit the point set");
  std::span<double> top_;
  std::span<double> bottom_;
};
