#pragma once
// Message numbers, parameter types and the constants that travel in messages.

#include <cstdint>
#include <functional>

#include "platform/gdi/geometry.h"
#include "platform/handles.h"

namespace win {

using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using BOOL = int;

constexpr std::uint16_t LOWORD(std::uintptr_t v) {
  return static_cast<std::uint16_t>(v & 0xFFFF);
}
constexpr std::uint16_t HIWORD(std::uintptr_t v) {
  return static_cast<std::uint16_t>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                             (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}
constexpr WPARAM MAKEWPARAM(int low, int high) {
  return static_cast<WPARAM>(MAKELPARAM(low, high));
}
// Signed coordinates of a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM lp) {
  return static_cast<std::int16_t>(LOWORD(lp));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
  return static_cast<std::int16_t>(HIWORD(lp));
}
// A window handle carried in lParam (WM_COMMAND from a control).
inline LPARAM HwndToLParam(HWND h) {
  return static_cast<LPARAM>(h.id);
}
inline HWND HwndFromLParam(LPARAM lp) {
  return HWND{static_cast<std::uint32_t>(lp)};
}

// Window messages.
enum : UINT {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_MOVE = 0x0003,
  WM_SIZE = 0x0005,
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A,
  WM_SETTEXT = 0x000C,
  WM_GETTEXT = 0x000D,
  WM_GETTEXTLENGTH = 0x000E,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUERYENDSESSION = 0x0011,
  WM_QUIT = 0x0012,
  WM_ERASEBKGND = 0x0014,
  WM_SHOWWINDOW = 0x0018,
  WM_SETCURSOR = 0x0020,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,
  WM_SYSCOMMAND = 0x0112,
  WM_HSCROLL = 0x0114,
  WM_VSCROLL = 0x0115,
  WM_INITMENU = 0x0116,
  WM_INITMENUPOPUP = 0x0117,
  WM_MOUSEFIRST = 0x0200,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MOUSELAST = 0x0206,
  WM_DROPFILES = 0x0233,
  WM_CUT = 0x0300,
  WM_COPY = 0x0301,
  WM_PASTE = 0x0302,
  WM_CLEAR = 0x0303,
  WM_UNDO = 0x0304,
  WM_QUERYNEWPALETTE = 0x030F,
  WM_PALETTECHANGED = 0x0311,
  WM_USER = 0x0400,
};

// Edit control messages and notifications.
enum : UINT {
  EM_GETSEL = WM_USER + 0,
  EM_SETSEL = WM_USER + 1,
  EM_GETHANDLE = WM_USER + 13,
  EM_CANUNDO = WM_USER + 22,
  EM_UNDO = WM_USER + 23,
  EM_LIMITTEXT = WM_USER + 21,
  EM_REPLACESEL = WM_USER + 18,
};
enum : UINT {
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  EN_UPDATE = 0x0400,
  EN_ERRSPACE = 0x0500,
  EN_MAXTEXT = 0x0501,
};

// Button messages and notifications.
enum : UINT { BM_GETCHECK = WM_USER + 0x100, BM_SETCHECK = WM_USER + 0x101 };
enum : UINT { BN_CLICKED = 0, BN_DOUBLECLICKED = 5 };
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// List box messages and notifications.
enum : UINT {
  LB_ADDSTRING = WM_USER + 0x201,
  LB_INSERTSTRING = WM_USER + 0x202,
  LB_DELETESTRING = WM_USER + 0x203,
  LB_RESETCONTENT = WM_USER + 0x205,
  LB_SETCURSEL = WM_USER + 0x207,
  LB_GETCURSEL = WM_USER + 0x209,
  LB_GETTEXT = WM_USER + 0x20A,
  LB_GETTEXTLEN = WM_USER + 0x20B,
  LB_GETCOUNT = WM_USER + 0x20C,
  LB_FINDSTRING = WM_USER + 0x210,
};
enum : UINT { LBN_ERRSPACE = 0xFFFE, LBN_SELCHANGE = 1, LBN_DBLCLK = 2 };
constexpr LRESULT LB_ERR = -1;

// Scroll bar codes (low word of wParam of WM_HSCROLL / WM_VSCROLL; the position in the high word).
enum : UINT {
  SB_LINEUP = 0,
  SB_LINELEFT = 0,
  SB_LINEDOWN = 1,
  SB_LINERIGHT = 1,
  SB_PAGEUP = 2,
  SB_PAGELEFT = 2,
  SB_PAGEDOWN = 3,
  SB_PAGERIGHT = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_LEFT = 6,
  SB_BOTTOM = 7,
  SB_RIGHT = 7,
  SB_ENDSCROLL = 8,
};
// Which bar.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// Mouse key flags in wParam of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// Virtual keys.
enum : int {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_CANCEL = 0x03,
  VK_MBUTTON = 0x04,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
  VK_F2,
  VK_F3,
  VK_F4,
  VK_F5,
  VK_F6,
  VK_F7,
  VK_F8,
  VK_F9,
  VK_F10,
  VK_F11,
  VK_F12,
};

// System commands.
constexpr UINT SC_CLOSE = 0xF060;

// Window styles.
enum : std::uint32_t {
  WS_OVERLAPPED = 0x00000000,
  WS_POPUP = 0x80000000,
  WS_CHILD = 0x40000000,
  WS_VISIBLE = 0x10000000,
  WS_DISABLED = 0x08000000,
  WS_CAPTION = 0x00C00000,
  WS_BORDER = 0x00800000,
  WS_VSCROLL = 0x00200000,
  WS_HSCROLL = 0x00100000,
  WS_SYSMENU = 0x00080000,
  WS_THICKFRAME = 0x00040000,
  WS_GROUP = 0x00020000,
  WS_TABSTOP = 0x00010000,
  WS_MINIMIZEBOX = 0x00020000,
  WS_MAXIMIZEBOX = 0x00010000,
  WS_OVERLAPPEDWINDOW =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};
// Edit control styles.
enum : std::uint32_t {
  ES_LEFT = 0x0000,
  ES_MULTILINE = 0x0004,
  ES_AUTOVSCROLL = 0x0040,
  ES_AUTOHSCROLL = 0x0080,
};
// Class styles.
enum : std::uint32_t { CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_DBLCLKS = 0x0008 };

// ShowWindow commands.
enum : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_MAXIMIZE = 3,
  SW_SHOW = 5,
  SW_RESTORE = 9,
};

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Dialog command ids (IDOK, IDCANCEL, IDYES, IDNO live in message_box.h).
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;

// PeekMessage flags.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

using POINT = gdi::Point;
using RECT = gdi::Rect;

struct MSG {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  POINT pt;  // cursor position in screen coordinates when the message was posted
};

// Window and dialog procedures. Plain functions convert; tests may pass capturing lambdas.
// (The program names its own main window procedure WNDPROC, so the types take other names.)
using WindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
// A dialog procedure returns nonzero when it handled the message.
using DialogProc = std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>;

}  // namespace win
