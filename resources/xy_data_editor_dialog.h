#pragma once
// ABOUTBOX8: the XY data editor, ten points a page with the titles and the number of points.
// The caption is set by the dialog procedure.

#include "platform/resources.h"

inline constexpr const char* kXYDataDialogName = "ABOUTBOX8";

namespace xy_data_dialog {
constexpr int kMainTitle = 208;
constexpr int kHorizontalTitle = 209;
constexpr int kVerticalTitle = 210;
constexpr int kPointCount = 203;
constexpr int kFirstPointNumber = 121;  // 121..130: the point numbers of rows 1..10
constexpr int kUp = 110;
constexpr int kDown = 111;
constexpr int kPageUp = 112;
constexpr int kPageDown = 113;
constexpr int kRows = 10;

// The boxes of row 1..10.
[[nodiscard]] constexpr int XBox(int row) {
  return 47 + 3 * row;
}
[[nodiscard]] constexpr int YBox(int row) {
  return 48 + 3 * row;
}
[[nodiscard]] constexpr int SymbolBox(int row) {
  return 49 + 3 * row;
}
[[nodiscard]] constexpr int PointNumber(int row) {
  return kFirstPointNumber + row - 1;
}
}  // namespace xy_data_dialog

[[nodiscard]] win::DialogTemplate XYDataDialogTemplate();
