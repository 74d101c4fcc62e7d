// User input as the backends report it: turned into queued messages for the right window.
#include "platform/window_system.h"

namespace win::input {
using namespace detail;

namespace {

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK;
}

}  // namespace

// The low byte of the key is the index. keyDown follows the current state, while keyPressedSince
// is only ever set here, on each press.
void KeyState(int virtualKey, bool down) {
  auto& sys = System();
  const auto key = static_cast<std::size_t>(virtualKey & 0xFF);
  sys.keyDown[key] = down;
  if (down) sys.keyPressedSince[key] = true;
}

// The key state changes even when no window takes the key. The message goes to the focus, or to
// the active window when the focus can't take input. While Alt is held, other keys become
// WM_SYSKEYDOWN/UP. lParam holds a repeat count of 1 and, for a press without Alt, the typed
// character in bits 16-23; for example 'a' gives 1 | 0x61 << 16.
void Key(int virtualKey, bool down, char character) {
  auto& sys = System();
  KeyState(virtualKey, down);
  HWND target = sys.focus;
  if (!target || !AcceptsInput(target)) target = sys.active;
  if (!target || !AcceptsInput(target)) return;
  const bool alt = sys.keyDown[VK_MENU] && virtualKey != VK_MENU;
  UINT message = down ? WM_KEYDOWN : WM_KEYUP;
  if (alt) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
  const LPARAM lParam =
      1 | (down && !alt ? static_cast<LPARAM>(static_cast<unsigned char>(character)) << 16 : 0);
  PostMessage(target, message, static_cast<WPARAM>(virtualKey), lParam);
}

void CursorMoved(POINT screenPoint) {
  System().cursorPos = screenPoint;
}

// The cursor and button state are updated before the message is built, so this message's own
// button shows in its flags: WM_LBUTTONDOWN is posted with MK_LBUTTON. The capture window takes
// everything; otherwise the click climbs out of see-through controls.
void Mouse(HWND window, UINT message, POINT clientPoint, WPARAM keys) {
  auto& sys = System();
  Window* w = sys.Find(window);
  if (!w) return;
  const POINT screen = ClientToScreen(window, clientPoint);
  sys.cursorPos = screen;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) KeyState(VK_LBUTTON, true);
  if (message == WM_LBUTTONUP) KeyState(VK_LBUTTON, false);
  if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) KeyState(VK_RBUTTON, true);
  if (message == WM_RBUTTONUP) KeyState(VK_RBUTTON, false);
  HWND target = window;
  if (sys.capture) {
    target = sys.capture;
  } else {
    // Static texts, group boxes and surfaces the program paints let clicks through to the
    // dialog beneath them.
    while (Window* t = sys.Find(target)) {
      const bool transparent =
          t->builtin == Builtin::Static || t->builtin == Builtin::UserPaint ||
          (t->builtin == Builtin::Button && t->control == ControlKind::GroupBox);
      if (!transparent || !t->parent) break;
      target = t->parent;
    }
    if (!AcceptsInput(target)) return;
  }
  if (sys.keyDown[VK_LBUTTON]) keys |= MK_LBUTTON;
  if (sys.keyDown[VK_RBUTTON]) keys |= MK_RBUTTON;
  // A press moves the focus only onto a window with no builtin control kind, and never while the
  // mouse is captured.
  if (IsButtonDown(message) && !sys.capture) {
    Window* t = sys.Find(target);
    if (t && t->builtin == Builtin::None) SetFocus(target);
  }
  // The point is measured again in the target's client area, because the target may be a parent of
  // the window that was clicked.
  const POINT local = ScreenToClient(target, screen);
  PostMessage(target, message, keys, MAKELPARAM(local.x, local.y));
}

void ClickButton(HWND button) {
  if (AcceptsInput(button)) PostMessage(button, kUserClick, 0, 0);
}

void SelectListItem(HWND listBox, int index, bool doubleClick) {
  if (AcceptsInput(listBox))
    PostMessage(listBox, kUserSelectItem, static_cast<WPARAM>(index), doubleClick ? 1 : 0);
}

void EditSelection(HWND edit, long start, long end) {
  Window* w = System().Find(edit);
  if (!w || !w->edit) return;
  // The toolkit reports the selection before every key; the same selection again must not
  // split a run of typing into several undo steps.
  if (start >= 0 && end >= 0 && w->edit->Anchor() == static_cast<std::size_t>(start) &&
      w->edit->Caret() == static_cast<std::size_t>(end))
    return;
  w->edit->SetSel(start, end);
}

void Close(HWND window) {
  auto& sys = System();
  Window* w = sys.Find(window);
  if (!w || !AcceptsInput(window)) return;
  // A grayed Close in the system menu makes the close box do nothing.
  if (Menu* m = sys.FindMenu(w->systemMenu))
    for (const auto& item : m->items)
      if (item.id == static_cast<int>(SC_CLOSE) && item.grayed) return;
  PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The paths are stored under a fresh drop number, and that number goes to the top-level window as
// wParam so the paths can be found in drops. Returns false when there are no paths or the window
// doesn't accept files.
bool DropFiles(HWND window, std::vector<std::string> paths) {
  auto& sys = System();
  const HWND top = TopLevelOf(window);
  const Window* w = sys.Find(top);
  if (!w || !w->acceptsFiles || paths.empty() || !AcceptsInput(top)) return false;
  const std::uint32_t drop = sys.nextDrop++;
  sys.drops[drop] = std::move(paths);
  PostMessage(top, WM_DROPFILES, drop, 0);
  return true;
}

// The handles are gathered before any window is asked, since an answer may destroy windows;
// IsWindow skips the ones that are gone. The first window that returns 0 stops the asking and
// vetoes the end.
bool QueryEndSession() {
  std::vector<HWND> tops;
  for (const auto& [id, w] : System().Windows())
    if (!(w->style & WS_CHILD)) tops.push_back(w->handle);
  for (HWND top : tops)
    if (IsWindow(top) && SendMessage(top, WM_QUERYENDSESSION, 0, 0) == 0) return false;
  return true;
}

// The frame's extra size is kept. For example, a 400x300 window with a 392x280 client that is
// asked for a 500x400 client becomes 508x420.
void ResizeClient(HWND window, int width, int height) {
  Window* w = System().Find(window);
  if (!w) return;
  const gdi::Rect client = ClientRectOf(*w);
  const int extraX = w->rect.Width() - client.Width();
  const int extraY = w->rect.Height() - client.Height();
  if (client.Width() == width && client.Height() == height) return;
  MoveWindow(window, w->rect.left, w->rect.top, width + extraX, height + extraY, false);
}

void Scroll(HWND window, int bar, int code, int position) {
  if (!AcceptsInput(window)) return;
  // The scroll code goes in the low word of wParam and the thumb position in the high word.
  PostMessage(window, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, position), 0);
}

}  // namespace win::input
