/*
 * Takes the answer to a message box from the active backend and keeps it within the buttons the
 * style defines; beeps go straight to the backend. A reply no button of the box has is treated as
 * closing the box. That gives Cancel where the box has one, No for a Yes/No box, and OK otherwise.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box_buttons.h"
#include "platform/window_system.h"

namespace win {

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned style) {
  auto& sys = detail::System();
  const MessageBoxRequest request{owner, std::string(text), std::string(caption), style};
  const int answer = sys.backend().ShowMessageBox(request);
  // Only the box's own buttons can answer it; anything else counts as closing the box.
  const std::vector<MessageBoxButton> own = MessageBoxButtons(style);
  const bool valid = std::any_of(own.begin(), own.end(),
                                 [answer](const MessageBoxButton& b) { return b.id == answer; });
  if (valid) return answer;
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return IDNO;
    default:
      return IDOK;
  }
}

void MessageBeep(unsigned type) {
  detail::System().backend().Beep(type);
}

}  // namespace win
