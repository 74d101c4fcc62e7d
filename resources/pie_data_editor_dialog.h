#pragma once
// ABOUTBOX9: the pie data editor. All ten slices (size and title) are shown at once, with the
// main title and the number of slices. The caption is set by the dialog procedure.

#include "platform/resources.h"

inline constexpr const char* kPieDataDialogName = "ABOUTBOX9";

namespace pie_data_dialog {
constexpr int kRows = 10;
constexpr int kMainTitle = 208;
constexpr int kSliceCount = 257;
// Row k (1..10) holds the slice number k, its size and its title.
constexpr int NumberId(int k) {
  return 120 + k;
}
constexpr int SizeId(int k) {
  return 49 + k;
}
constexpr int TitleId(int k) {
  return 59 + k;
}
}  // namespace pie_data_dialog

[[nodiscard]] win::DialogTemplate PieDataDialogTemplate();
