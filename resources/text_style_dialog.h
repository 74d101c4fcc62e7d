#pragma once
// ABOUTBOX5: the text style of the next strings (face, italic/underline/bold, size). The
// caption is set by the dialog procedure.

#include "platform/resources.h"

inline constexpr const char* kTextStyleDialogName = "ABOUTBOX5";

namespace text_style_dialog {
constexpr int kFirstSize = 81;  // size index = id - 80
constexpr int kLastSize = 86;
constexpr int kItalic = 94;
constexpr int kUnderline = 95;
constexpr int kBold = 96;
constexpr int kFirstFace = 97;  // face index = id - 97
constexpr int kLastFace = 105;
}  // namespace text_style_dialog

[[nodiscard]] win::DialogTemplate TextStyleDialogTemplate();
