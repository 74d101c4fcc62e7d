/*
 * Holds the one process-wide WindowSystem, gives out window and menu handles from counters that
 * start at 1, and works out client-area geometry from style bits and the non-client constants.
 * InstallBackend replaces any current system only after ShutdownBackend has destroyed its
 * top-level windows. The helpers that walk up through parents look up each handle again through
 * Find, so a parent that no longer exists just ends the walk.
 */
#include "platform/window_system.h"

#include <stdexcept>

namespace win {
namespace detail {
namespace {

// A function-local static, so the holder exists on first use; it stays empty until InstallBackend
// fills it.
std::unique_ptr<WindowSystem>& Instance() {
  static std::unique_ptr<WindowSystem> instance;
  return instance;
}

}  // namespace

WindowSystem& System() {
  auto& instance = Instance();
  if (!instance) throw std::logic_error("no window-system backend installed");
  return *instance;
}

bool HasSystem() {
  return Instance() != nullptr;
}

// release gives up ownership without deleting, so no destructor runs and HasSystem then returns
// false.
void AbandonSystem() {
  (void)Instance().release();
}

Window* WindowSystem::Find(HWND h) {
  auto it = windows_.find(h.id);
  return it == windows_.end() ? nullptr : it->second.get();
}

Window& WindowSystem::Add(std::unique_ptr<Window> window) {
  // Handles are never reused, so a stale handle of a removed window finds nothing instead of
  // naming a newer window.
  window->handle = HWND{nextWindow_++};
  auto& slot = windows_[window->handle.id];
  slot = std::move(window);
  return *slot;
}

void WindowSystem::Remove(HWND h) {
  // Erasing destroys the Window, so any pointer earlier taken from Find no longer points to it;
  // callers look the handle up again after sending messages.
  windows_.erase(h.id);
}

Menu* WindowSystem::FindMenu(HMENU h) {
  auto it = menus_.find(h.id);
  return it == menus_.end() ? nullptr : it->second.get();
}

Menu& WindowSystem::AddMenu(HMENU parent) {
  auto menu = std::make_unique<Menu>();
  menu->handle = HMENU{nextMenu_++};
  menu->parent = parent;
  auto& slot = menus_[menu->handle.id];
  slot = std::move(menu);
  return *slot;
}

void WindowSystem::RemoveMenu(HMENU h) {
  Menu* menu = FindMenu(h);
  if (!menu) return;
  // The popup handles are copied out first because erasing the menu also destroys its items.
  std::vector<HMENU> popups;
  for (const auto& item : menu->items)
    if (item.popup) popups.push_back(item.popup);
  menus_.erase(h.id);
  // Recursion removes nested popups as well; a handle already gone is ignored by the early return.
  for (HMENU p : popups) RemoveMenu(p);
}

// Example: a top-level window 400x300 with a menu has offset (4, 44), giving width 400-4-4 = 392
// and height 300-44-4 = 252. The offset covers the left and top edges, and the framed step removes
// the right and bottom border. A child is framed only with WS_BORDER.
gdi::Rect ClientRectOf(const Window& w) {
  const POINT off = ClientOffsetOf(w);
  int width = w.rect.Width() - off.x;
  int height = w.rect.Height() - off.y;
  const bool framed = !(w.style & WS_CHILD) || (w.style & WS_BORDER);
  if (framed) {
    const int border = (w.style & WS_CHILD) ? 1 : kFrame;
    width -= border;
    height -= border;
  }
  if (w.vbar.shown) width -= kScrollBar;
  if (w.hbar.shown) height -= kScrollBar;
  return gdi::Rect{0, 0, std::max(0, width), std::max(0, height)};
}

POINT ClientOffsetOf(const Window& w) {
  if (w.style & WS_CHILD) {
    const int border = (w.style & WS_BORDER) ? 1 : 0;
    return POINT{border, border};
  }
  int top = kFrame + kCaption;
  if (w.menu) top += kMenuBar;
  return POINT{kFrame, top};
}

// A child's rect is in its parent's client coordinates, so the parent's client origin is added
// recursively. A top-level rect is already in screen coordinates.
POINT ClientOriginOnScreen(const Window& w) {
  const POINT off = ClientOffsetOf(w);
  POINT p{w.rect.left + off.x, w.rect.top + off.y};
  if ((w.style & WS_CHILD) && w.parent) {
    if (Window* parent = System().Find(w.parent)) {
      const POINT base = ClientOriginOnScreen(*parent);
      p.x += base.x;
      p.y += base.y;
    }
  }
  return p;
}

void SyncClientBuffer(Window& w) {
  const gdi::Rect r = ClientRectOf(w);
  if (!w.client) {
    w.client = std::make_shared<gdi::PixelBuffer>(r.Width(), r.Height(), w.background);
    w.clientPlain = w.background;
  } else if (w.client->Width() != r.Width() || w.client->Height() != r.Height()) {
    w.client->ResizeKeeping(r.Width(), r.Height(), w.background);
    // A plain buffer stays plain only if its colour is the background, because the newly added
    // area is filled with the background.
    if (w.clientPlain != w.background) w.clientPlain.reset();
  }
}

HWND TopLevelOf(HWND h) {
  auto& sys = System();
  Window* w = sys.Find(h);
  // Only parents are followed, never owners. The walk stops at a parent that cannot be found, and
  // then returns the highest window it reached.
  while (w && (w->style & WS_CHILD) && w->parent) {
    Window* parent = sys.Find(w->parent);
    if (!parent) break;
    w = parent;
  }
  return w ? w->handle : HWND{};
}

bool AcceptsInput(HWND h) {
  auto& sys = System();
  for (Window* w = sys.Find(h); w; w = (w->style & WS_CHILD) ? sys.Find(w->parent) : nullptr)
    if (!w->enabled) return false;
  // The loop denies input if any window on the chain is disabled; this final lookup makes an
  // unknown handle false.
  return sys.Find(h) != nullptr;
}

void Notify(HWND control, UINT code) {
  auto& sys = System();
  Window* w = sys.Find(control);
  // Nothing is sent for an unknown control or one without a parent.
  if (!w || !w->parent) return;
  SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(w->id, static_cast<int>(code)),
              HwndToLParam(control));
}

}  // namespace detail

void InstallBackend(std::unique_ptr<Backend> backend) {
  // The old system's windows get WM_DESTROY while its backend still exists.
  ShutdownBackend();
  detail::Instance() = std::make_unique<detail::WindowSystem>(std::move(backend));
}

void ShutdownBackend() {
  auto& instance = detail::Instance();
  if (!instance) return;
  // Destroy top-level windows first so that procedures see WM_DESTROY as usual.
  std::vector<HWND> tops;
  // Handles are collected first because DestroyWindow erases entries from the map being iterated.
  for (const auto& [id, w] : instance->Windows())
    if (!(w->style & WS_CHILD)) tops.push_back(w->handle);
  for (HWND h : tops)
    if (instance->Find(h)) DestroyWindow(h);
  instance.reset();
}

Backend* ActiveBackend() {
  // Returns null instead of throwing when nothing is installed.
  return detail::HasSystem() ? &detail::System().backend() : nullptr;
}

}  // namespace win
