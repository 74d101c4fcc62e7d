#pragma once
// ABOUTBOX6, the print settings, and PRINTING, the progress dialog of both print jobs.

#include "platform/resources.h"

inline constexpr const char* kPrintSettingsDialogName = "ABOUTBOX6";
inline constexpr const char* kPrintingDialogName = "PRINTING";

namespace print_dialogs {
// ABOUTBOX6
constexpr int kWholeWindow = 440;
constexpr int kClientArea = 441;
constexpr int kBestFit = 442;
constexpr int kFullPage = 443;
constexpr int kMultiple = 444;
constexpr int kDirect = 445;
constexpr int kColor = 455;
constexpr int kBlackAndWhite = 456;
// PRINTING
constexpr int kTitleLine = 401;
constexpr int kPrinterLine = 402;
constexpr int kProgressLine = 403;
}  // namespace print_dialogs

[[nodiscard]] win::DialogTemplate PrintSettingsDialogTemplate();
[[nodiscard]] win::DialogTemplate PrintingDialogTemplate();
