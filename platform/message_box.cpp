#include "platform/message_box.h"

#include "platform/backend.h"
#include "platform/window_system.h"

namespace win {

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned style) {
  auto& sys = detail::System();
  const MessageBoxRequest request{owner, std::string(text), std::string(caption), style};
  const int answer = sys.backend().ShowMessageBox(request);
  // Only the box's own buttons can answer it; anything else counts as closing the box.
  const unsigned buttons = style & MB_TYPEMASK;
  auto valid = [&](int a) {
    switch (buttons) {
      case MB_OKCANCEL:
        return a == IDOK || a == IDCANCEL;
      case MB_YESNOCANCEL:
        return a == IDYES || a == IDNO || a == IDCANCEL;
      case MB_YESNO:
        return a == IDYES || a == IDNO;
      default:
        return a == IDOK;
    }
  };
  if (valid(answer)) return answer;
  switch (buttons) {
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
