#pragma once
// The data-set half of the document: the point set drawn by the X/Y line, polar, log and area
// graphs (and filled by the F-2D computation), the chart values of the bar and pie graphs, their
// counts, and the item and legend titles. Everything is fixed storage; arrays are 1-based (element
// 0 belongs to no point), so the indices used throughout the program are valid as they stand.

#include <array>
#include <cstdint>

#include "document/fixed_text.h"

constexpr int kPointCapacity = 1025;  // points 1..1025
constexpr int kChartCapacity = 30;    // chart values 1..30
constexpr int kMaxBarGroups = 3;
constexpr int kMaxSlices = 10;
constexpr int kTitleSlotSize = 17;    // 16 characters and the terminator
constexpr int kItemTitleSlots = 32;   // slots 1..10 used
constexpr int kLegendTitleSlots = 4;  // slots 1..3 used

using TitleSlot = FixedText<kTitleSlotSize>;
using PointValues = std::array<double, kPointCapacity + 1>;
using PointSymbols = std::array<std::int16_t, kPointCapacity + 1>;

struct DataSets {
  std::int16_t pointCount = 100;
  PointValues xValues{};
  PointValues yValues{};
  double variableX = 0.0;  // X and Y while an expression is evaluated
  double variableY = 0.0;
  PointSymbols pointSymbols{};
  std::array<double, kChartCapacity + 1> chartValues{};

  std::int16_t barGroupCount = 0;
  std::int16_t samplesPerGroup = 0;
  std::int16_t sliceCount = 1;
  // Curves in the last point-set data file. The area graph's fill colours follow it; the bar
  // layout only takes up to three of them (see KeepChartCountsValid).
  std::int16_t curveCount = 1;

  std::array<TitleSlot, kItemTitleSlots> itemTitles{};
  std::array<TitleSlot, kLegendTitleSlots> legendTitles{};
};

// What ResetDocument does to the data sets: 100 points, elements 0..1023 of the point arrays
// zeroed (1024 and 1025 are left alone), every chart value zeroed, one group of one sample, one
// slice, item titles 0..15 and legend titles 0..3 emptied.
inline void ResetDataSets(DataSets& d) {
  d.pointCount = 100;
  for (int i = 0; i <= 1023; ++i) {
    d.xValues[i] = 0.0;
    d.yValues[i] = 0.0;
    d.pointSymbols[i] = 0;
  }
  d.chartValues.fill(0.0);
  d.barGroupCount = 1;
  d.samplesPerGroup = 1;
  d.sliceCount = 1;
  d.curveCount = 1;
  for (int k = 0; k <= 15; ++k) ClearText(d.itemTitles[k]);
  for (int g = 0; g <= 3; ++g) ClearText(d.legendTitles[g]);
}

// The bar and pie drawings index the chart values by these counts: keep 1 <= groups <= 3,
// groups x samples <= 30 and 0 <= slices <= 10, and a point count within the arrays. A count
// outside is brought to the nearest valid value (samples to the most the group count allows).
inline void KeepChartCountsValid(DataSets& d) {
  if (d.pointCount < 0) d.pointCount = 0;
  if (d.pointCount > kPointCapacity) d.pointCount = kPointCapacity;
  if (d.barGroupCount < 1) d.barGroupCount = 1;
  if (d.barGroupCount > kMaxBarGroups) d.barGroupCount = kMaxBarGroups;
  if (d.samplesPerGroup < 0) d.samplesPerGroup = 0;
  const int maxSamples = kChartCapacity / d.barGroupCount;
  if (d.samplesPerGroup > maxSamples) d.samplesPerGroup = static_cast<std::int16_t>(maxSamples);
  if (d.sliceCount < 0) d.sliceCount = 0;
  if (d.sliceCount > kMaxSlices) d.sliceCount = kMaxSlices;
}

[[nodiscard]] inline bool DataSetCountsValid(const DataSets& d) {
  return d.pointCount >= 0 && d.pointCount <= kPointCapacity && d.barGroupCount >= 1 &&
         d.barGroupCount <= kMaxBarGroups && d.samplesPerGroup >= 0 &&
         d.barGroupCount * d.samplesPerGroup <= kChartCapacity && d.sliceCount >= 0 &&
         d.sliceCount <= kMaxSlices;
}
