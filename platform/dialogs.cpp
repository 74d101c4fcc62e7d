// Dialogs from templates: creation, the modal loop, keyboard navigation and item access.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/mnemonic.h"
#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

const char* ClassOf(ControlKind kind) {
  // All five button kinds share the "Button" class; MakeDialog stores the exact kind in the
  // control afterwards. Kinds not listed here, UserPaint among them, are created as "Static".
  switch (kind) {
    case ControlKind::Edit:
      return "Edit";
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
      return "Button";
    case ControlKind::ListBox:
      return "ListBox";
    default:
      return "Static";
  }
}

bool Focusable(const Window& w) {
  // Only edit fields, list boxes and buttons other than group boxes can take the focus, and only
  // while visible and enabled.
  switch (w.builtin) {
    case Builtin::Edit:
    case Builtin::ListBox:
      return w.visible && w.enabled;
    case Builtin::Button:
      return w.visible && w.enabled && w.control != ControlKind::GroupBox;
    default:
      return false;
  }
}

bool IsDescendant(HWND h, HWND ancestor) {
  auto& sys = System();
  // Climbs the parent chain while the window is a child. A window that is not a child of the
  // dialog, such as an owned popup, does not count. The dialog itself is not its own descendant.
  for (Window* w = sys.Find(h); w && (w->style & WS_CHILD); w = sys.Find(w->parent))
    if (w->parent == ancestor) return true;
  return false;
}

HWND FirstFocusable(Window& dialog) {
  auto& sys = System();
  // The first focusable control in creation order, or null when there is none.
  for (HWND c : dialog.children)
    if (Window* w = sys.Find(c); w && Focusable(*w)) return c;
  return HWND{};
}

bool IsRadio(const Window& w) {
  return w.builtin == Builtin::Button && w.control == ControlKind::RadioButton;
}

// The radio buttons of the group holding `member`: consecutive radio buttons in the dialog's
// order; WS_GROUP starts a new group. Empty when `member` is no radio button.
std::vector<HWND> RadioGroupOf(Window& dialog, HWND member) {
  auto& sys = System();
  std::vector<HWND> group;
  bool found = false;
  // For example, with children [label, R1 (WS_GROUP), R2, R3 (WS_GROUP), R4] and member R2: the
  // label clears the group, R1 starts it, R2 joins it and sets found, and R3's WS_GROUP returns
  // [R1, R2]. A member in the last group is returned when the loop ends.
  for (HWND c : dialog.children) {
    Window* w = sys.Find(c);
    const bool radio = w && IsRadio(*w);
    if (!radio || (w->style & WS_GROUP)) {
      if (found) return group;
      group.clear();
    }
    if (radio) group.push_back(c);
    // `found` turns true only when the member itself is a radio button.
    if (c == member) found = radio;
  }
  return found ? group : std::vector<HWND>{};
}

// Edit fields reached from the keyboard have their whole text selected, so typing replaces it.
void FocusControl(HWND control) {
  SetFocus(control);
  // The selection 0 to -1 covers the whole text.
  if (Window* w = System().Find(control); w && w->builtin == Builtin::Edit)
    SendMessage(control, EM_SETSEL, 0, -1);
}

// The tab stops in order: every focusable control, a group of radio buttons only once (by its
// focused button, else its checked one, else its first).
std::vector<HWND> TabStops(Window& dialog) {
  auto& sys = System();
  std::vector<HWND> stops;
  std::vector<HWND> done;
  for (HWND c : dialog.children) {
    Window* w = sys.Find(c);
    if (!w || !Focusable(*w)) continue;
    if (!IsRadio(*w)) {
      stops.push_back(c);
      continue;
    }
    // `done` holds every button of a group already seen, so the later buttons of that group add no
    // second stop.
    if (std::find(done.begin(), done.end(), c) != done.end()) continue;
    HWND focused, checked, first;
    for (HWND r : RadioGroupOf(dialog, c)) {
      done.push_back(r);
      Window* rw = sys.Find(r);
      if (!rw || !Focusable(*rw)) continue;
      if (!first) first = r;
      if (r == sys.focus) focused = r;
      if (rw->check && !checked) checked = r;
    }
    // Only focusable buttons are candidates, so a checked but disabled button never becomes the
    // stop.
    stops.push_back(focused ? focused : checked ? checked : first);
  }
  return stops;
}

void MoveFocus(Window& dialog, bool backward) {
  auto& sys = System();
  const std::vector<HWND> order = TabStops(dialog);
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), sys.focus);
  // When the focus is on no tab stop, such as the dialog itself or a radio button not picked as
  // its group's stop, Tab and Shift+Tab both go to the first stop.
  std::size_t index = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin());
  // Going backward adds size - 1, modulo the size, so from the first of 4 stops it goes to the
  // fourth.
  if (it != order.end()) index = (index + (backward ? order.size() - 1 : 1)) % order.size();
  FocusControl(order[index]);
}

// Up/Left and Down/Right within a group of radio buttons: the next button takes the focus and
// is clicked, as a user checks it.
bool MoveInRadioGroup(Window& dialog, HWND from, bool backward) {
  auto& sys = System();
  std::vector<HWND> group;
  for (HWND r : RadioGroupOf(dialog, from))
    if (Window* rw = sys.Find(r); rw && (r == from || Focusable(*rw))) group.push_back(r);
  if (group.size() < 2) return false;
  const auto at =
      static_cast<std::size_t>(std::find(group.begin(), group.end(), from) - group.begin());
  const HWND next = group[(at + (backward ? group.size() - 1 : 1)) % group.size()];
  SetFocus(next);
  // kUserClick makes ButtonProc send BN_CLICKED, as a mouse click would.
  SendMessage(next, kUserClick, 0, 0);
  return true;
}

// Alt plus an underlined letter: a label hands the focus to the control after it, a button is
// focused and pressed, a field is focused.
bool PressMnemonic(Window& dialog, int key) {
  auto& sys = System();
  // Walks a copy, so a click handler that creates or destroys controls cannot change the list
  // being walked.
  const std::vector<HWND> children = dialog.children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Window* w = sys.Find(children[i]);
    if (!w || MnemonicOf(w->text) != key) continue;
    // A static text or a group box acts as a label and hands the focus to the next focusable
    // control after it. When no such control follows, later controls with the same mnemonic are
    // tried.
    const bool label = w->builtin == Builtin::Static ||
                       (w->builtin == Builtin::Button && w->control == ControlKind::GroupBox);
    if (label) {
      for (std::size_t j = i + 1; j < children.size(); ++j)
        if (Window* next = sys.Find(children[j]); next && Focusable(*next)) {
          FocusControl(children[j]);
          return true;
        }
      continue;
    }
    if (!Focusable(*w)) continue;
    FocusControl(children[i]);
    // Buttons are also clicked; edit fields and list boxes are only focused.
    if (w->builtin == Builtin::Button) SendMessage(children[i], kUserClick, 0, 0);
    return true;
  }
  return false;
}

// Buttons and the dialog's own surface take no typed characters: a letter typed there is the
// letter of a mnemonic, as with Alt. Edit fields, list boxes and windows of the program take
// what is typed.
bool TakesCharacters(const Window& w) {
  // Windows of other kinds, the program's own included, count as taking characters.
  return w.builtin != Builtin::Button && w.builtin != Builtin::Dialog &&
         w.builtin != Builtin::Static;
}

bool IsMnemonicKey(int key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

int DefaultButtonId(Window& dialog) {
  auto& sys = System();
  // The first DefPushButton in creation order, else IDOK even when no such button exists.
  for (HWND c : dialog.children)
    if (Window* w = sys.Find(c); w && w->control == ControlKind::DefPushButton) return w->id;
  return IDOK;
}

HWND MakeDialog(std::string_view name, HWND owner, DialogProc proc, bool modal) {
  const DialogTemplate* t = FindDialogResource(name);
  if (!t) return HWND{};
  auto& sys = System();
  POINT origin{0, 0};
  if (Window* o = sys.Find(owner)) origin = ClientOriginOnScreen(*o);
  // Template units are scaled by kDialogUnitPixels and placed relative to the owner's client
  // origin. The frame and caption are added outside, so the client area matches the template.
  // Width is cx × unit + 2 × frame.
  const int left = origin.x + t->x * kDialogUnitPixels - kFrame;
  const int top = origin.y + t->y * kDialogUnitPixels - kFrame - kCaption;
  const int width = t->cx * kDialogUnitPixels + 2 * kFrame;
  const int height = t->cy * kDialogUnitPixels + 2 * kFrame + kCaption;
  const HWND dialog = CreateWindow("#32770", t->caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, left,
                                   top, width, height, owner);
  Window* w = sys.Find(dialog);
  if (!w) return HWND{};
  w->templateName.assign(name);
  w->modal = modal;
  for (const ControlTemplate& c : t->controls) {
    // Made hidden, so that the control's kind is known before anyone presents it.
    std::uint32_t style = WS_CHILD | (c.style & ~static_cast<std::uint32_t>(WS_VISIBLE));
    // Edit fields and list boxes always get a border, whatever the template says.
    if (c.kind == ControlKind::Edit || c.kind == ControlKind::ListBox) style |= WS_BORDER;
    const HWND control = CreateWindow(ClassOf(c.kind), c.text, style, c.x * kDialogUnitPixels,
                                      c.y * kDialogUnitPixels, c.cx * kDialogUnitPixels,
                                      c.cy * kDialogUnitPixels, dialog, HMENU{}, c.id);
    if (Window* cw = sys.Find(control)) {
      cw->control = c.kind;
      if (c.kind == ControlKind::UserPaint) {
        // A user-paint control is no longer handled as the static text its class would make it.
        cw->builtin = Builtin::UserPaint;
      }
      // Shown only now, after its kind is set.
      ShowWindow(control, SW_SHOW);
    }
  }
  // The procedure comes last, so that it sees a complete dialog in WM_INITDIALOG.
  if ((w = sys.Find(dialog))) w->dialogProc = std::move(proc);
  const HWND first = w ? FirstFocusable(*w) : HWND{};
  // WM_INITDIALOG carries the first focusable control's id in wParam. A nonzero answer gives that
  // control the focus.
  const LRESULT setFocus = SendMessage(dialog, WM_INITDIALOG, first.id, 0);
  // The dialog may have been destroyed inside WM_INITDIALOG; then nothing is returned.
  if (!(w = sys.Find(dialog))) return HWND{};
  if (setFocus && first) FocusControl(first);
  // A dialog ended during WM_INITDIALOG is never shown.
  if (!w->ended) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

}  // namespace

namespace detail {

LRESULT DialogWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = System().Find(h);
  if (!w) return 0;
  if (w->dialogProc) {
    const DialogProc proc = w->dialogProc;
    // The dialog procedure goes first. For WM_INITDIALOG its answer is returned as it is, because
    // it decides the initial focus. For other messages a nonzero answer skips the default
    // handling.
    const BOOL handled = proc(h, message, wParam, lParam);
    if (message == WM_INITDIALOG) return handled;
    if (handled) return 1;
  }
  switch (message) {
    case WM_CLOSE:
      // The close box is posted as a click on Cancel, so the dialog procedure handles it like that
      // button. lParam is null when there is no Cancel button.
      PostMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  HwndToLParam(GetDlgItem(h, IDCANCEL)));
      return 0;
    case WM_INITDIALOG:
      return 1;
    default:
      return DefWindowProc(h, message, wParam, lParam);
  }
}

}  // namespace detail

int DialogBox(std::string_view templateName, HWND owner, DialogProc proc) {
  auto& sys = System();
  // Saved before the dialog exists, so the focus returns there when the dialog ends.
  const HWND previousFocus = sys.focus;
  const HWND dialog = MakeDialog(templateName, owner, std::move(proc), true);
  if (!dialog) return -1;
  // The owner is re-enabled afterwards only if this call disabled it. An owner the caller had
  // already disabled stays disabled.
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, false);
  int result = 0;
  for (;;) {
    Window* w = sys.Find(dialog);
    if (!w) break;  // destroyed from outside: no result
    if (w->ended) {
      result = w->result;
      break;
    }
    MSG msg;
    if (!GetMessage(msg)) {
      // The program is quitting: the dialog ends and the quit message stays for the caller.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // IsDialogMessage dispatches every message for the dialog and its controls itself. Only
    // messages for other windows are dispatched here.
    if (!IsDialogMessage(dialog, msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
  // The owner is enabled again before the dialog is destroyed. The focus then goes back to the
  // window saved at the start, or else to the owner.
  if (disableOwner && IsWindow(owner)) EnableWindow(owner, true);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (IsWindow(previousFocus))
    SetFocus(previousFocus);
  else if (IsWindow(owner))
    SetFocus(owner);
  return result;
}

HWND CreateDialog(std::string_view templateName, HWND owner, DialogProc proc) {
  return MakeDialog(templateName, owner, std::move(proc), false);
}

bool EndDialog(HWND dialog, int result) {
  Window* w = System().Find(dialog);
  if (!w || w->builtin != Builtin::Dialog) return false;
  // EndDialog only marks and hides the dialog. The modal loop sees `ended` on its next turn, takes
  // the result and destroys the dialog. A modeless dialog stays hidden until DestroyWindow.
  w->ended = true;
  w->result = result;
  ShowWindow(dialog, SW_HIDE);
  return true;
}

bool IsDialogMessage(HWND dialog, const MSG& msg) {
  auto& sys = System();
  Window* w = sys.Find(dialog);
  if (!w || !msg.hwnd) return false;
  // Messages for windows outside the dialog return false, so the caller dispatches them.
  if (msg.hwnd != dialog && !IsDescendant(msg.hwnd, dialog)) return false;
  Window* target = sys.Find(msg.hwnd);
  const bool multiLine = target && target->edit && target->edit->MultiLine();
  if (msg.message == WM_KEYDOWN) {
    const int key = static_cast<int>(msg.wParam);
    // In a multi-line edit, Enter stays with the editor. Elsewhere it clicks the default button.
    // The command is also sent when no such button exists (lParam null), but not when the button
    // is disabled.
    if (key == VK_RETURN && !multiLine) {
      const int id = DefaultButtonId(*w);
      const HWND button = GetDlgItem(dialog, id);
      if (!button || AcceptsInput(button))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), HwndToLParam(button));
      return true;
    }
    if (key == VK_ESCAPE) {
      const HWND button = GetDlgItem(dialog, IDCANCEL);
      if (!button || AcceptsInput(button))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HwndToLParam(button));
      return true;
    }
    if (key == VK_TAB) {
      MoveFocus(*w, GetKeyState(VK_SHIFT) < 0);
      return true;
    }
    const bool arrow = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
    if (arrow && target && IsRadio(*target) &&
        MoveInRadioGroup(*w, msg.hwnd, key == VK_UP || key == VK_LEFT))
      return true;
  }
  if (msg.message == WM_SYSKEYDOWN) {
    const int key = static_cast<int>(msg.wParam);
    if (IsMnemonicKey(key) && PressMnemonic(*w, key)) return true;
  }
  if (msg.message == WM_CHAR) {
    const auto c = static_cast<unsigned char>(msg.wParam);
    // The characters that follow Escape, Tab and Enter are swallowed, so they never reach a
    // control as text. A multi-line edit still receives Enter's character.
    if (c == 27 || c == 9 || (c == 13 && !multiLine)) return true;
    // Upper case matches the virtual-key codes 'A' to 'Z'. Bytes of 0x80 and above become 0 and
    // never match.
    const int key = c < 0x80 ? std::toupper(c) : 0;
    if (target && !TakesCharacters(*target) && IsMnemonicKey(key) && PressMnemonic(*w, key))
      return true;
  }
  // Every other message for the dialog or its controls is dispatched here, and the call still
  // reports it as taken.
  TranslateMessage(msg);
  DispatchMessage(msg);
  return true;
}

HWND GetDlgItem(HWND dialog, int id) {
  auto& sys = System();
  Window* w = sys.Find(dialog);
  if (!w) return HWND{};
  // Searches only the dialog's direct children and returns the first with the id, or null.
  for (HWND c : w->children)
    if (Window* cw = sys.Find(c); cw && cw->id == id) return c;
  return HWND{};
}

std::string GetDlgItemText(HWND dialog, int id) {
  return GetWindowText(GetDlgItem(dialog, id));
}

std::string GetDlgItemText(HWND dialog, int id, std::size_t maxCharacters) {
  std::string text = GetDlgItemText(dialog, id);
  // Keeps at most `maxCharacters` characters; no room is reserved for a terminator.
  if (text.size() > maxCharacters) text.resize(maxCharacters);
  return text;
}

bool SetDlgItemText(HWND dialog, int id, std::string_view text) {
  return SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemInt(HWND dialog, int id, bool* ok, bool isSigned) {
  const std::string text = GetDlgItemText(dialog, id);
  // Blanks and tabs around the number are ignored, as is a leading '+', and the rest must all be
  // digits. For example, " 42 " gives 42 and "4 2" fails. "-5" fails when unsigned, "3000000000"
  // fails as above INT_MAX, and blank text gives 0 with `ok` false.
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  long long value = 0;
  bool good = false;
  if (begin != std::string::npos) {
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    good = ec == std::errc{} && ptr == last && (isSigned || value >= 0) &&
           value >= (isSigned ? INT_MIN : 0) && value <= INT_MAX;
  }
  if (ok) *ok = good;
  return good ? static_cast<int>(value) : 0;
}

bool SetDlgItemInt(HWND dialog, int id, int value, bool isSigned) {
  const std::string text =
      isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value));
  return SetDlgItemText(dialog, id, text);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool CheckRadioButton(HWND dialog, int first, int last, int check) {
  auto& sys = System();
  Window* w = sys.Find(dialog);
  if (!w) return false;
  // Every child whose id is in the range gets BM_SETCHECK, radio button or not. A copy of the
  // children list is walked.
  for (HWND c : std::vector<HWND>(w->children)) {
    Window* cw = sys.Find(c);
    if (cw && cw->id >= first && cw->id <= last)
      SendMessage(c, BM_SETCHECK, cw->id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return true;
}

bool CheckDlgButton(HWND dialog, int id, int check) {
  const HWND button = GetDlgItem(dialog, id);
  if (!button) return false;
  // The check value is passed through unchanged; a missing button gives false.
  SendMessage(button, BM_SETCHECK, static_cast<WPARAM>(check), 0);
  return true;
}

int IsDlgButtonChecked(HWND dialog, int id) {
  // A missing control yields what SendMessage returns for a null window.
  return static_cast<int>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace win
