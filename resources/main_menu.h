#pragma once
// The main menu VORTELIN: eleven popups, one per graph kind, then Text, Options and Help.

#include "platform/resources.h"

inline constexpr const char* kMainMenuName = "VORTELIN";

[[nodiscard]] win::MenuTemplate MainMenuTemplate();
