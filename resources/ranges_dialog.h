#pragma once
// ABOUTBOX7: the data ranges and scaling dialog (six bounds and manual or automatic scaling).

#include "platform/resources.h"

inline constexpr const char* kRangesDialogName = "ABOUTBOX7";

namespace ranges_dialog {
constexpr int kManualScaling = 540;
constexpr int kAutoScaling = 541;
constexpr int kXMin = 213;
constexpr int kXMax = 214;
constexpr int kYMin = 215;
constexpr int kYMax = 216;
constexpr int kZMin = 217;
constexpr int kZMax = 218;
}  // namespace ranges_dialog

[[nodiscard]] win::DialogTemplate RangesDialogTemplate();
