#pragma once
// ABOUTBOX2: the colour picker, an 8 x 8 grid of the palette's swatches above a preview of the
// colour under selection. The caption is set by the dialog procedure for each command.

#include "platform/resources.h"

inline constexpr const char* kColorPickerDialogName = "ABOUTBOX2";

namespace color_picker_dialog {
constexpr int kPreview = 19;  // painted by the program with the colour under selection
constexpr int kGrid = 20;     // painted by the program with the 64 swatches
}  // namespace color_picker_dialog

[[nodiscard]] win::DialogTemplate ColorPickerDialogTemplate();
