#pragma once
// The program's help text, shown by the help viewer for "VORTELIN.HLP".

#include <string_view>

inline constexpr const char* kHelpFileName = "VORTELIN.HLP";

[[nodiscard]] std::string_view HelpText();
