#pragma once
// ABOUTBOX: the one-line prompt used for expressions, titles, counts and annotation texts.
// The caption is set by the dialog procedure for each command.

#include "platform/resources.h"

inline constexpr const char* kPromptDialogName = "ABOUTBOX";

namespace prompt_dialog {
constexpr int kEdit = 10;
}  // namespace prompt_dialog

[[nodiscard]] win::DialogTemplate PromptDialogTemplate();
