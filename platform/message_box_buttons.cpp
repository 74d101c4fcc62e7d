/*
 * Lists a message box's buttons from the low nibble of its style and maps a key press to the
 * answer it gives. A style with an unknown button nibble gets a single OK.
 */
#include "platform/message_box_buttons.h"

#include <algorithm>

#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/mnemonic.h"

namespace win {

std::vector<MessageBoxButton> MessageBoxButtons(unsigned style) {
  // OK and Cancel have no letter: Enter and Escape are theirs.
  constexpr MessageBoxButton ok{IDOK, "OK"};
  constexpr MessageBoxButton cancel{IDCANCEL, "Cancel"};
  constexpr MessageBoxButton yes{IDYES, "&Yes"};
  constexpr MessageBoxButton no{IDNO, "&No"};
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {ok, cancel};
    case MB_YESNOCANCEL:
      return {yes, no, cancel};
    case MB_YESNO:
      return {yes, no};
    default:
      return {ok};
  }
}

// Enter takes the focused button only if the box has it, otherwise the first button; MB_YESNO with
// focus 0 gives IDYES. In MB_YESNO, Escape gives no answer at all. For other keys, each button's
// mnemonic character is compared directly with the virtual key code.
std::optional<int> MessageBoxKeyAnswer(unsigned style, int virtualKey, int focused) {
  const std::vector<MessageBoxButton> buttons = MessageBoxButtons(style);
  auto has = [&](int id) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [id](const MessageBoxButton& b) { return b.id == id; });
  };
  switch (virtualKey) {
    case VK_RETURN:
      return has(focused) ? focused : buttons.front().id;
    case VK_ESCAPE:
      if (has(IDCANCEL)) return IDCANCEL;
      if (buttons.size() == 1) return buttons.front().id;
      return std::nullopt;  // a Yes/No question wants an answer
    default:
      break;
  }
  for (const MessageBoxButton& b : buttons)
    if (const char letter = MnemonicOf(b.text); letter != 0 && letter == virtualKey) return b.id;
  return std::nullopt;
}

}  // namespace win
