/*
 * Turns a Qt key event into the program's virtual-key code and the single byte it types. Letters,
 * digits and F1 to F12 map by arithmetic, other keys through a fixed table, and the character goes
 * through the program's code page, so that only bytes of its character set come out.
 */
#include "platform/qt/qt_keys.h"

#include "platform/gdi/code_page.h"
#include "platform/messages.h"

namespace win::qt {

int VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  // Qt reports a letter key as its upper-case code whatever Shift does, so the typed case comes
  // from Character and not from this code.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return key;  // the same codes
  // Both ranges are contiguous: F5 gives VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    default:
      // A key with no entry, for example F13, gives 0, and ForwardKey drops it.
      return 0;
  }
}

char Character(const QKeyEvent& event) {
  // The toolkit gives Delete (and Ctrl+Backspace) the character 127, which is no text.
  if (event.key() == Qt::Key_Delete) return 0;
  const QString text = event.text();
  // Only a single UTF-16 unit counts: no text, composed sequences and surrogate pairs all give 0,
  // and so does 127 when Ctrl+Backspace produces it.
  if (text.size() != 1 || text.at(0).unicode() == 127) return 0;
  const std::optional<std::uint8_t> code = gdi::TextFromUnicode(text.at(0).unicode());
  if (!code) return 0;  // outside the program's character set
  return static_cast<char>(*code);
}

}  // namespace win::qt
