#pragma once
// ABOUTBOX4: the bar data editor. Ten samples per page, three value columns (the bar groups),
// an item title per sample, the legend titles, the main title and the two counts. The caption
// is set by the dialog procedure.

#include "platform/resources.h"

inline constexpr const char* kBarDataDialogName = "ABOUTBOX4";

namespace bar_data_dialog {
constexpr int kMainTitle = 208;
constexpr int kLegendTitle1 = 250;  // 250..252: groups 1..3
constexpr int kGroupCount = 253;
constexpr int kSamplesPerGroup = 254;
constexpr int kRows = 10;
constexpr int kGroups = 3;
constexpr int kUp = 110;
constexpr int kDown = 111;
constexpr int kPageUp = 112;
constexpr int kPageDown = 113;

// Row r (1..10): its sample number, the value of group g (1..3) and its item title.
constexpr int SampleNumberId(int row) {
  return 120 + row;
}
constexpr int ValueId(int row, int group) {
  return 3 * row + 46 + group;
}
constexpr int ItemTitleId(int row) {
  return 130 + row;
}
}  // namespace bar_data_dialog

[[nodiscard]] win::DialogTemplate BarDataDialogTemplate();
