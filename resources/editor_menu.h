#pragma once
// The editor menu MENUEDIT, attached while the data editor covers the client area.

#include "platform/resources.h"

inline constexpr const char* kEditorMenuName = "MENUEDIT";

[[nodiscard]] win::MenuTemplate EditorMenuTemplate();
