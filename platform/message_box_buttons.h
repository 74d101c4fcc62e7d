#pragma once
// The buttons of a message box and the keys that answer one, as the program's users knew them:
// "&Yes" and "&No" answer to Y and N without Alt, Enter presses the focused (at first the
// default) button, Escape presses Cancel, or the only button of a box that has one. A backend
// that shows message boxes builds them from this.

#include <optional>
#include <string_view>
#include <vector>

namespace win {

struct MessageBoxButton {
  int id = 0;             // IDOK, IDCANCEL, IDYES or IDNO
  std::string_view text;  // with '&' before the mnemonic letter
};

// The buttons of a box of `style` (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL), left to right;
// the first is the default.
[[nodiscard]] std::vector<MessageBoxButton> MessageBoxButtons(unsigned style);

// The answer a key press (a virtual key; letters with or without Alt) gives in a box of `style`
// whose button `focused` has the focus (0: none, Enter takes the default); none when the key
// answers nothing.
[[nodiscard]] std::optional<int> MessageBoxKeyAnswer(unsigned style, int virtualKey,
                                                     int focused = 0);

}  // namespace win
