#pragma once
// Menus built from the registered menu resources. Opening a popup sends WM_INITMENUPOPUP with
// the popup's handle in wParam and, in lParam, its position in its parent (low word) and
// whether it is the system menu (high word).

#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/messages.h"

namespace win {

enum : UINT {
  MF_BYCOMMAND = 0x0000,
  MF_BYPOSITION = 0x0400,
  MF_ENABLED = 0x0000,
  MF_GRAYED = 0x0001,
  MF_DISABLED = 0x0002,
  MF_UNCHECKED = 0x0000,
  MF_CHECKED = 0x0008,
  MF_POPUP = 0x0010,
  MF_SEPARATOR = 0x0800,
};

// A menu made from the resource `name`; the null menu when there is none.
HMENU LoadMenu(std::string_view name);
bool DestroyMenu(HMENU menu);
bool SetMenu(HWND window, HMENU menu);
[[nodiscard]] HMENU GetMenu(HWND window);
[[nodiscard]] HMENU GetSubMenu(HMENU menu, int position);
// The window's system menu (it holds Close, SC_CLOSE).
[[nodiscard]] HMENU GetSystemMenu(HWND window, bool revert);
// Both search nested popups when MF_BYCOMMAND; return the previous state or -1 if not found.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
// MF_CHECKED / MF_GRAYED / MF_POPUP / MF_SEPARATOR bits, or -1 if not found.
[[nodiscard]] int GetMenuState(HMENU menu, UINT item, UINT flags);
[[nodiscard]] int GetMenuItemCount(HMENU menu);
// The command id at `position`; -1 for a popup, 0 for a separator.
[[nodiscard]] int GetMenuItemID(HMENU menu, int position);
[[nodiscard]] std::string GetMenuString(HMENU menu, UINT item, UINT flags);
void DrawMenuBar(HWND window);

}  // namespace win
