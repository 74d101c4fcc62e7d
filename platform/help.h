#pragma once
// The help viewer: a window showing the help text the program hands in.

#include <string>
#include <string_view>

#include "platform/handles.h"

namespace win {

enum : unsigned { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_INDEX = 3, HELP_CONTENTS = 3 };

// The text shown for a help file name (e.g. "VORTELIN.HLP").
void SetHelpText(std::string_view file, std::string text);
// HELP_INDEX / HELP_CONTENTS show the help window; HELP_QUIT closes it. False when the file
// has no text.
bool WinHelp(HWND owner, std::string_view file, unsigned command, unsigned long data);
[[nodiscard]] bool IsHelpShown();

}  // namespace win
