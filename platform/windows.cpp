// Classes, creation and destruction, geometry, visibility, text, focus and metrics.
#include <algorithm>
#include <cctype>

#include "platform/menu.h"
#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  // Goes through unsigned char because toupper is undefined for negative char values; class names
  // are compared case-insensitively through this upper-casing.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

struct PredefinedClass {
  const char* name;
  Builtin builtin;
  WindowProc proc;
};

const PredefinedClass* Predefined(std::string_view name) {
  static const PredefinedClass classes[] = {
      {"EDIT", Builtin::Edit, EditProc},
      {"BUTTON", Builtin::Button, ButtonProc},
      {"STATIC", Builtin::Static, StaticProc},
      {"LISTBOX", Builtin::ListBox, ListBoxProc},
      {"#32770", Builtin::Dialog, DialogWindowProc},
  };
  const std::string upper = Upper(name);
  for (const auto& c : classes)
    if (upper == c.name) return &c;
  return nullptr;
}

void Changed(Window& w) {
  System().backend().WindowChanged(w.handle);
}

}  // namespace

bool RegisterClass(const WindowClass& windowClass) {
  auto& classes = System().Classes();
  const std::string key = Upper(windowClass.name);
  // Rejects a class with no procedure, an empty name, a name already registered, or a name of a
  // predefined class, so nothing is ever overwritten.
  if (!windowClass.proc || key.empty() || classes.contains(key) || Predefined(key)) return false;
  classes[key] = ClassData{windowClass};
  return true;
}

HWND CreateWindow(std::string_view className, std::string_view text, std::uint32_t style, int x,
                  int y, int width, int height, HWND parent, HMENU menu, int id) {
  auto& sys = System();
  auto w = std::make_unique<Window>();
  w->className = Upper(className);
  if (const PredefinedClass* pre = Predefined(className)) {
    w->builtin = pre->builtin;
    w->proc = pre->proc;
    // Whether the edit model is multiline follows ES_MULTILINE.
    if (pre->builtin == Builtin::Edit) w->edit = std::make_unique<EditModel>(style & ES_MULTILINE);
    if (pre->builtin == Builtin::Dialog) w->background = kDialogBackground;
  } else {
    auto it = sys.Classes().find(w->className);
    if (it == sys.Classes().end()) return HWND{};
    w->proc = it->second.info.proc;
    w->classStyle = it->second.info.style;
    w->background = it->second.info.background;
  }
  // The parent is checked before Add, so a failed creation takes no handle.
  if ((style & WS_CHILD) && !sys.Find(parent)) return HWND{};
  w->style = style;
  w->text.assign(text);
  w->id = id;
  w->enabled = !(style & WS_DISABLED);
  w->hbar.shown = style & WS_HSCROLL;
  w->vbar.shown = style & WS_VSCROLL;
  // The one argument serves two roles: it is the parent of a child and the owner of a top-level
  // window.
  if (style & WS_CHILD) {
    w->parent = parent;
  } else {
    w->owner = parent;
    const gdi::Size screen = sys.backend().ScreenSize();
    // A default x also sets y, and a default width also sets height. On a 1280x720 screen the
    // window is placed at (128, 72) with size 640x360.
    if (x == CW_USEDEFAULT) x = screen.width / 10, y = screen.height / 10;
    if (width == CW_USEDEFAULT) width = screen.width / 2, height = screen.height / 2;
  }
  w->rect = gdi::Rect{x, y, x + std::max(0, width), y + std::max(0, height)};
  w->menu = menu;
  Window& window = sys.Add(std::move(w));
  const HWND h = window.handle;
  // The client buffer exists before WM_CREATE, so the procedure can draw during creation.
  SyncClientBuffer(window);
  if (Window* p = sys.Find(parent); p && (style & WS_CHILD)) p->children.push_back(h);
  sys.backend().WindowCreated(h);
  // A procedure returning -1 from WM_CREATE cancels creation; the window is destroyed and a null
  // handle returned.
  if (SendMessage(h, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(h);
    return HWND{};
  }
  // Looked up again because the procedure may have destroyed the window. Clearing visible lets
  // ShowWindow see a change, so it invalidates and activates the window.
  if (Window* created = sys.Find(h); created && (style & WS_VISIBLE)) {
    created->visible = false;
    ShowWindow(h, SW_SHOW);
  }
  return h;
}

bool DestroyWindow(HWND h) {
  auto& sys = System();
  Window* w = sys.Find(h);
  // The destroying flag stops re-entry from WM_DESTROY handlers or ownership cycles; a second call
  // returns false.
  if (!w || w->destroying) return false;
  w->destroying = true;
  // Owned top-level windows (dialogs) go first, then children, as the user would expect.
  std::vector<HWND> owned;
  for (const auto& [id, other] : sys.Windows())
    if (other->owner == h && !(other->style & WS_CHILD)) owned.push_back(other->handle);
  for (HWND o : owned) DestroyWindow(o);
  // WM_DESTROY goes out while the children still exist; they are destroyed afterwards.
  if (sys.Find(h)) SendMessage(h, WM_DESTROY, 0, 0);
  // Each send may have destroyed the window, so the pointer is refreshed before use.
  w = sys.Find(h);
  if (!w) return true;
  // A copy, because each child's destruction erases itself from this list.
  const std::vector<HWND> children = w->children;
  for (HWND c : children) DestroyWindow(c);
  w = sys.Find(h);
  if (!w) return true;
  if (Window* p = sys.Find(w->parent)) std::erase(p->children, h);
  if (sys.focus == h) sys.focus = HWND{};
  if (sys.capture == h) {
    sys.capture = HWND{};
    sys.backend().CaptureChanged(HWND{});
  }
  if (sys.active == h) sys.active = HWND{};
  // The menu bar goes through DestroyMenu, and the system menu is removed directly with its
  // popups.
  if (w->menu) DestroyMenu(w->menu);
  if (w->systemMenu) sys.RemoveMenu(w->systemMenu);
  // Queued messages for the handle are dropped so none is delivered after it is gone.
  std::erase_if(sys.Queue(), [h](const MSG& m) { return m.hwnd == h; });
  // Read before Remove, since w no longer points to a window afterwards.
  const bool wasTop = !(w->style & WS_CHILD);
  const HWND owner = w->owner;
  sys.backend().WindowDestroyed(h);
  sys.Remove(h);
  // Only when a top-level window went away and left nothing active.
  if (wasTop && !sys.active) {
    // Activation passes to the owner, else to another visible top-level window.
    HWND next = IsWindowVisible(owner) ? owner : HWND{};
    for (const auto& [id, other] : sys.Windows())
      if (!next && !(other->style & WS_CHILD) && other->visible) next = other->handle;
    sys.active = next;
    // Focus moves only if it is not already inside the newly active window.
    if (next && (!sys.focus || TopLevelOf(sys.focus) != next)) SetFocus(next);
  }
  return true;
}

void DragAcceptFiles(HWND h, bool accept) {
  if (Window* w = System().Find(h); w && w->acceptsFiles != accept) {
    w->acceptsFiles = accept;
    Changed(*w);
  }
}

std::vector<std::string> TakeDroppedFiles(WPARAM drop) {
  auto& drops = System().drops;
  // Each drop id can be taken once; a repeated or unknown id gives an empty list.
  auto it = drops.find(static_cast<std::uint32_t>(drop));
  if (it == drops.end()) return {};
  std::vector<std::string> files = std::move(it->second);
  drops.erase(it);
  return files;
}

bool IsWindow(HWND h) {
  // Returns false instead of throwing when no system is installed.
  return HasSystem() && System().Find(h) != nullptr;
}

LRESULT DefWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return 0;
  switch (message) {
    case WM_PAINT: {
      // Begins and ends a paint without drawing anything.
      PaintScope paint = BeginPaint(h);
      return 0;
    }
    case WM_ERASEBKGND: {
      if (w->client) {
        // Fills only the invalid region, or the whole buffer when none is recorded; a nonzero
        // return reports the background as erased.
        const gdi::Rect r = w->invalid.IsEmpty() ? w->client->Bounds() : w->invalid;
        w->client->FillRect(r, w->background);
      }
      return 1;
    }
    case WM_CLOSE:
      DestroyWindow(h);
      return 0;
    case WM_QUERYENDSESSION:
      return 1;  // the session may end
    case WM_DROPFILES:
      (void)TakeDroppedFiles(wParam);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of the command are masked off before comparing.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(h, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETTEXT:
      // lParam must point to a NUL-terminated string; SetWindowText passes its own copy.
      w->text.assign(reinterpret_cast<const char*>(lParam));
      Changed(*w);
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      char* out = reinterpret_cast<char*>(lParam);
      // wParam is the buffer size including the terminator. With size 5 and text "Hello world", 4
      // characters "Hell" are copied and 4 is returned.
      const std::size_t n = std::min<std::size_t>(wParam - 1, w->text.size());
      std::copy_n(w->text.data(), n, out);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    default:
      return 0;
  }
}

gdi::Rect GetClientRect(HWND h) {
  Window* w = System().Find(h);
  return w ? ClientRectOf(*w) : gdi::Rect{};
}

gdi::Rect GetWindowRect(HWND h) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return {};
  if ((w->style & WS_CHILD) && w->parent) {
    if (Window* p = sys.Find(w->parent)) {
      const POINT o = ClientOriginOnScreen(*p);
      // A child's rect is moved into screen coordinates by adding its parent's client origin.
      return w->rect.Translated(o.x, o.y);
    }
  }
  return w->rect;
}

POINT ClientToScreen(HWND h, POINT p) {
  Window* w = System().Find(h);
  // An unknown window leaves the point unchanged, here and in ScreenToClient.
  if (!w) return p;
  const POINT o = ClientOriginOnScreen(*w);
  return POINT{p.x + o.x, p.y + o.y};
}

POINT ScreenToClient(HWND h, POINT p) {
  Window* w = System().Find(h);
  if (!w) return p;
  const POINT o = ClientOriginOnScreen(*w);
  return POINT{p.x - o.x, p.y - o.y};
}

bool MoveWindow(HWND h, int x, int y, int width, int height, bool repaint) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return false;
  // Only a change in client size triggers invalidation and WM_SIZE; a plain move only tells the
  // backend.
  const gdi::Rect before = ClientRectOf(*w);
  w->rect = gdi::Rect{x, y, x + std::max(0, width), y + std::max(0, height)};
  SyncClientBuffer(*w);
  const gdi::Rect after = ClientRectOf(*w);
  Changed(*w);
  if (after.Width() != before.Width() || after.Height() != before.Height()) {
    const bool redrawAll =
        (w->classStyle & (CS_HREDRAW | CS_VREDRAW)) || w->builtin != Builtin::None;
    if (redrawAll)
      InvalidateRect(h, nullptr, true);
    else {
      // Only the newly uncovered strips need painting.
      if (after.Width() > before.Width()) {
        const gdi::Rect strip{before.Width(), 0, after.Width(), after.Height()};
        InvalidateRect(h, &strip, true);
      }
      if (after.Height() > before.Height()) {
        const gdi::Rect strip{0, before.Height(), after.Width(), after.Height()};
        InvalidateRect(h, &strip, true);
      }
    }
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.Width(), after.Height()));
  }
  // Looked up again because the WM_SIZE handler may have destroyed the window.
  if (repaint && (w = sys.Find(h))) InvalidateRect(h, nullptr, true);
  return true;
}

bool ShowWindow(HWND h, int command) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return false;
  // The return value is the visibility before the call, in every branch.
  const bool was = w->visible;
  if (command == SW_HIDE) {
    w->visible = false;
    Changed(*w);
    // A hidden child cannot keep the focus: it goes to the child's parent.
    if (w->style & WS_CHILD) {
      const HWND parent = w->parent;
      // Walks up from the focused window through child parents. If the hidden window is the focus
      // or one of its ancestors, the focus passes to the hidden window's parent.
      for (const Window* f = sys.Find(sys.focus); f && (f->style & WS_CHILD);
           f = sys.Find(f->parent)) {
        if (f->handle == h) {
          SetFocus(parent);
          break;
        }
      }
    }
    return was;
  }
  if (command == SW_SHOWMAXIMIZED && !(w->style & WS_CHILD)) {
    w->zoomed = true;
    const gdi::Size screen = sys.backend().ScreenSize();
    w->visible = true;
    // The frame is pushed off-screen on every side; on a 1280x720 screen the rect becomes {-4, -4,
    // 1284, 724}.
    MoveWindow(h, -kFrame, -kFrame, screen.width + 2 * kFrame, screen.height + 2 * kFrame, true);
  } else if (command == SW_SHOWMAXIMIZED) {
    // A maximised child fills its parent's client area.
    if (const Window* parent = sys.Find(w->parent)) {
      const gdi::Rect area = ClientRectOf(*parent);
      w->visible = true;
      MoveWindow(h, 0, 0, area.Width(), area.Height(), true);
    }
  } else if (command == SW_RESTORE || command == SW_SHOWNORMAL) {
    w->zoomed = false;
  }
  // Looked up again because MoveWindow sends WM_SIZE, which may destroy the window.
  if ((w = sys.Find(h))) {
    w->visible = true;
    // A surface the program paints keeps its pixels; other windows paint when they appear.
    if (!was && w->builtin != Builtin::UserPaint) InvalidateRect(h, nullptr, true);
    Changed(*w);
    // A disabled top-level window appears without becoming active.
    if (!(w->style & WS_CHILD) && w->enabled && !was) {
      // A top-level window that appears becomes active and takes the focus.
      sys.active = h;
      if (!sys.focus || TopLevelOf(sys.focus) != h) SetFocus(h);
    }
  }
  return was;
}

bool IsWindowVisible(HWND h) {
  Window* w = System().Find(h);
  return w && w->visible;
}

bool IsZoomed(HWND h) {
  Window* w = System().Find(h);
  return w && w->zoomed;
}

bool SetWindowText(HWND h, std::string_view text) {
  if (!IsWindow(h)) return false;
  const std::string copy(text);
  // The copy supplies the NUL-terminated string that WM_SETTEXT reads; a nonzero reply counts as
  // success.
  return SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::string GetWindowText(HWND h) {
  const int length = GetWindowTextLength(h);
  if (length <= 0) return {};
  // One extra byte for the terminator; the string is then cut to the count actually copied.
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT n = SendMessage(h, WM_GETTEXT, out.size(), reinterpret_cast<LPARAM>(out.data()));
  out.resize(static_cast<std::size_t>(std::max<LRESULT>(0, n)));
  return out;
}

int GetWindowTextLength(HWND h) {
  if (!IsWindow(h)) return 0;
  return static_cast<int>(SendMessage(h, WM_GETTEXTLENGTH, 0, 0));
}

bool EnableWindow(HWND h, bool enable) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return false;
  const bool wasDisabled = !w->enabled;
  // An unchanged state sends nothing. The return value is the previous disabled state.
  if (w->enabled == enable) return wasDisabled;
  w->enabled = enable;
  // Disabling the focused window clears the focus without WM_KILLFOCUS.
  if (!enable && sys.focus == h) sys.focus = HWND{};
  Changed(*w);
  SendMessage(h, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(HWND h) {
  Window* w = System().Find(h);
  return w && w->enabled;
}

HWND SetFocus(HWND h) {
  auto& sys = System();
  const HWND previous = sys.focus;
  // An unknown window is refused with a null result; a null handle is accepted and clears the
  // focus.
  if (h && !sys.Find(h)) return HWND{};
  if (previous == h) return previous;
  // The focus is stored before any message, so handlers that call GetFocus see the new value.
  sys.focus = h;
  if (previous && sys.Find(previous)) SendMessage(previous, WM_KILLFOCUS, h.id, 0);
  if (h && sys.Find(h)) {
    const HWND top = TopLevelOf(h);
    // Activation follows the focus to its top-level window.
    if (top) sys.active = top;
    SendMessage(h, WM_SETFOCUS, previous.id, 0);
    if (Window* w = sys.Find(h)) Changed(*w);
  }
  return previous;
}

HWND GetFocus() {
  return System().focus;
}

HWND GetParent(HWND h) {
  Window* w = System().Find(h);
  if (!w) return {};
  // The parent for children, the owner for top-level windows.
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

int GetDlgCtrlID(HWND h) {
  Window* w = System().Find(h);
  return w ? w->id : 0;
}

HWND GetActiveWindow() {
  return System().active;
}

int GetSystemMetrics(int index) {
  // The screen size is fetched on every call, even for the constant metrics; unknown indices give
  // 0.
  const gdi::Size screen = System().backend().ScreenSize();
  switch (index) {
    case SM_CXSCREEN:
      return screen.width;
    case SM_CYSCREEN:
      return screen.height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return kScrollBar;
    case SM_CYCAPTION:
      return kCaption;
    case SM_CYMENU:
      return kMenuBar;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    default:
      return 0;
  }
}

int LiveWindowCount() {
  return HasSystem() ? static_cast<int>(System().Windows().size()) : 0;
}
int LiveMenuCount() {
  return HasSystem() ? System().MenuCount() : 0;
}

}  // namespace win
