// Menus: made from resources, attached to windows, check marks and graying by id or position.
#include "platform/menu.h"
#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

// The menu is registered before its items so that the recursive builds can name it as their
// parent. The menu is then looked up again by handle, because those builds add menus to the same
// store.
HMENU Build(const std::vector<MenuItemTemplate>& items, HMENU parent) {
  auto& sys = System();
  const HMENU handle = sys.AddMenu(parent).handle;
  std::vector<MenuItem> built;
  for (const auto& t : items) {
    MenuItem item;
    item.text = t.text;
    item.id = t.id;
    item.checked = t.checked;
    item.grayed = t.grayed;
    item.separator = t.kind == MenuItemTemplate::Kind::Separator;
    if (t.kind == MenuItemTemplate::Kind::Popup) item.popup = Build(t.items, handle);
    built.push_back(std::move(item));
  }
  sys.FindMenu(handle)->items = std::move(built);
  return handle;
}

// The item `item` of `menu` (by position or by command id, searching popups).
MenuItem* Locate(HMENU menu, UINT item, UINT flags, HMENU* holder = nullptr) {
  auto& sys = System();
  Menu* m = sys.FindMenu(menu);
  if (!m) return nullptr;
  // By position, only this menu's own items count and there is no popup search.
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (holder) *holder = menu;
    return &m->items[item];
  }
  // By command, this menu's direct items are tried before any popup, so a direct item wins over a
  // nested one with the same id. Popups and separators never match an id. holder receives the menu
  // that directly contains the item.
  for (auto& entry : m->items) {
    if (!entry.popup && !entry.separator && entry.id == static_cast<int>(item)) {
      if (holder) *holder = menu;
      return &entry;
    }
  }
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const HMENU popup = sys.FindMenu(menu)->items[i].popup;
    if (!popup) continue;
    if (MenuItem* found = Locate(popup, item, flags, holder)) return found;
  }
  return nullptr;
}

// Follows parent links up to the top menu. A missing parent stops the walk at the last menu found,
// and an unknown menu gives the null menu.
HMENU RootOf(HMENU menu) {
  auto& sys = System();
  Menu* m = sys.FindMenu(menu);
  while (m && m->parent) {
    Menu* up = sys.FindMenu(m->parent);
    if (!up) break;
    m = up;
  }
  return m ? m->handle : HMENU{};
}

// Windows are matched by their root menu, so a change deep in a popup redraws the window whose bar
// or system menu holds it.
void MenuTouched(HMENU menu) {
  auto& sys = System();
  const HMENU root = RootOf(menu);
  for (const auto& [id, w] : sys.Windows())
    if (w->menu == root || w->systemMenu == root) sys.backend().MenuChanged(w->handle);
}

}  // namespace

HMENU LoadMenu(std::string_view name) {
  const MenuTemplate* t = FindMenuResource(name);
  if (!t) return HMENU{};
  return Build(t->items, HMENU{});
}

bool DestroyMenu(HMENU menu) {
  auto& sys = System();
  if (!sys.FindMenu(menu)) return false;
  // Only windows whose bar is this menu are cleared, so GetMenu doesn't hand out the removed
  // handle.
  for (const auto& [id, w] : sys.Windows())
    if (w->menu == menu) w->menu = HMENU{};
  sys.RemoveMenu(menu);
  return true;
}

// Child windows can't have a menu, and a null menu removes the bar. The client rect is measured
// before and after the change because a bar takes client space. Only when the rect changes is the
// window repainted and sent WM_SIZE with its new client size.
bool SetMenu(HWND h, HMENU menu) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w || (w->style & WS_CHILD)) return false;
  if (menu && !sys.FindMenu(menu)) return false;
  const gdi::Rect before = ClientRectOf(*w);
  w->menu = menu;
  SyncClientBuffer(*w);
  const gdi::Rect after = ClientRectOf(*w);
  sys.backend().MenuChanged(h);
  if (before != after) {
    InvalidateRect(h, nullptr, true);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.Width(), after.Height()));
  }
  return true;
}

HMENU GetMenu(HWND h) {
  Window* w = System().Find(h);
  return w ? w->menu : HMENU{};
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* m = System().FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return HMENU{};
  // Gives the null menu for a command item as well as for a bad position.
  return m->items[static_cast<std::size_t>(position)].popup;
}

HMENU GetSystemMenu(HWND h, bool revert) {
  auto& sys = System();
  Window* w = sys.Find(h);
  if (!w) return HMENU{};
  // With revert, an existing system menu is dropped and null is returned. The next call without
  // revert builds a fresh menu that holds only Close.
  if (revert && w->systemMenu) {
    sys.RemoveMenu(w->systemMenu);
    w->systemMenu = HMENU{};
    return HMENU{};
  }
  if (!w->systemMenu) {
    Menu& m = sys.AddMenu(HMENU{});
    m.system = true;
    m.items.push_back(MenuItem{"&Close", static_cast<int>(SC_CLOSE), false, false, false, {}});
    w->systemMenu = m.handle;
  }
  return w->systemMenu;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = Locate(menu, item, flags);
  if (!entry) return -1;
  const int previous = entry->checked ? MF_CHECKED : MF_UNCHECKED;
  // Only the MF_CHECKED bit of flags sets the new state; the return value is the old MF_CHECKED or
  // MF_UNCHECKED.
  entry->checked = flags & MF_CHECKED;
  MenuTouched(menu);
  return previous;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = Locate(menu, item, flags);
  if (!entry) return -1;
  const int previous = entry->grayed ? MF_GRAYED : MF_ENABLED;
  // MF_DISABLED grays the item just as MF_GRAYED does, and the previous state is reported only as
  // MF_GRAYED or MF_ENABLED.
  entry->grayed = flags & (MF_GRAYED | MF_DISABLED);
  MenuTouched(menu);
  return previous;
}

int GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = Locate(menu, item, flags);
  if (!entry) return -1;
  int state = 0;
  if (entry->checked) state |= MF_CHECKED;
  if (entry->grayed) state |= MF_GRAYED;
  if (entry->popup) state |= MF_POPUP;
  if (entry->separator) state |= MF_SEPARATOR;
  return state;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = System().FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

int GetMenuItemID(HMENU menu, int position) {
  Menu* m = System().FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return -1;
  const MenuItem& item = m->items[static_cast<std::size_t>(position)];
  if (item.popup) return -1;
  return item.separator ? 0 : item.id;
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = Locate(menu, item, flags);
  return entry ? entry->text : std::string{};
}

void DrawMenuBar(HWND h) {
  if (IsWindow(h)) System().backend().MenuChanged(h);
}

namespace input {

void MenuPopupOpening(HWND window, HMENU popup) {
  auto& sys = System();
  Menu* m = sys.FindMenu(popup);
  if (!m || !IsWindow(window)) return;
  // Position is the popup's index in its parent, and 0 when it has no parent. For example, the
  // third popup of the bar sends 2 in the low word of lParam.
  int position = 0;
  if (Menu* parent = sys.FindMenu(m->parent)) {
    for (std::size_t i = 0; i < parent->items.size(); ++i)
      if (parent->items[i].popup == popup) position = static_cast<int>(i);
  }
  SendMessage(window, WM_INITMENUPOPUP, popup.id, MAKELPARAM(position, m->system ? 1 : 0));
}

// Acts as a user walking the bar: WM_INITMENU, then WM_INITMENUPOPUP for each popup from the bar
// down, then a posted WM_COMMAND. The window and item are looked up again after the popups have
// opened, since the program's handlers may gray the item, swap the menu or destroy the window. A
// grayed popup or item ends the walk with false and no command.
bool MenuCommand(HWND window, int id) {
  auto& sys = System();
  Window* w = sys.Find(window);
  if (!w || !w->menu || !AcceptsInput(window)) return false;
  HMENU holder;
  if (!Locate(w->menu, static_cast<UINT>(id), MF_BYCOMMAND, &holder)) return false;
  // The popups from the bar down to the item open in turn, as when the user walks the menu.
  std::vector<HMENU> path;
  // Climbs from the item's menu up to the bar, not including it. Each menu is inserted at the
  // front, so the outermost popup opens first.
  for (HMENU m = holder; m && m != w->menu;) {
    path.insert(path.begin(), m);
    Menu* menu = sys.FindMenu(m);
    m = menu ? menu->parent : HMENU{};
  }
  SendMessage(window, WM_INITMENU, w->menu.id, 0);
  for (HMENU popup : path) {
    Menu* menu = sys.FindMenu(popup);
    if (!menu) return false;
    // A grayed popup cannot be opened.
    if (Menu* parent = sys.FindMenu(menu->parent))
      for (const auto& item : parent->items)
        if (item.popup == popup && item.grayed) return false;
    MenuPopupOpening(window, popup);
  }
  if (!(w = sys.Find(window)) || !w->menu) return false;
  MenuItem* item = Locate(w->menu, static_cast<UINT>(id), MF_BYCOMMAND);
  if (!item || item->grayed) return false;
  PostMessage(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return true;
}

}  // namespace input
}  // namespace win
