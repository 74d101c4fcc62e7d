#pragma once
// The chart-value data the bar and pie graphs are handed.

#include <array>
#include <cstddef>

#include "document/data_sets.h"

using ChartValues = std::array<double, kChartCapacity + 1>;  // elements 1..30
using ItemTitles = std::array<TitleSlot, kItemTitleSlots>;
using LegendTitles = std::array<TitleSlot, kLegendTitleSlots>;

// Cuts a title slot to at most `length` characters; the stored title itself is shortened.
template <std::size_t N>
void CutTitle(FixedText<N>& slot, std::size_t length) {
  if (length < N) slot[length] = '\0';
}
