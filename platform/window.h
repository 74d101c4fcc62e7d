#pragma once
// Windows, the message queue, painting, scroll bars, focus, capture, cursors and key state.
// One backend is active per process (see backend.h); every call here goes through it.

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/paint.h"

namespace gdi {
class VectorRecording;
}

namespace win {

// ---- Classes and windows ----------------------------------------------------------------

struct WindowClass {
  std::string name;
  WindowProc proc;
  std::uint32_t style = 0;  // CS_HREDRAW, CS_VREDRAW, CS_DBLCLKS
  gdi::ColorRef background = gdi::kWhite;
  int cursor = 0;  // IDC_ARROW when 0
  std::string iconName;
};

// False when the name is taken or the class has no procedure.
bool RegisterClass(const WindowClass& windowClass);

constexpr int CW_USEDEFAULT = -32768;

// Top-level windows take screen coordinates, children coordinates in the parent's client area.
// Predefined classes: "Edit", "Button", "Static", "ListBox". `id` is a child's control id.
HWND CreateWindow(std::string_view className, std::string_view text, std::uint32_t style, int x,
                  int y, int width, int height, HWND parent = {}, HMENU menu = {}, int id = 0);
bool DestroyWindow(HWND window);
[[nodiscard]] bool IsWindow(HWND window);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Messages ----------------------------------------------------------------------------

// Returns 0 when WM_QUIT was taken, else nonzero. Waits for input when the queue is empty.
BOOL GetMessage(MSG& msg, HWND window = {}, UINT filterMin = 0, UINT filterMax = 0);
BOOL PeekMessage(MSG& msg, HWND window, UINT filterMin, UINT filterMax, UINT flags);
void WaitMessage();
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Posts WM_CHAR for a key press that produces a character.
bool TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);
// The program has no accelerator resource: the table is empty and never translates.
HACCEL LoadAccelerators(std::string_view name);
int TranslateAccelerator(HWND window, HACCEL table, const MSG& msg);

// ---- Painting ----------------------------------------------------------------------------

// `rect` null means the whole client area.
void InvalidateRect(HWND window, const gdi::Rect* rect, bool erase);
void ValidateRect(HWND window, const gdi::Rect* rect);
// Sends WM_PAINT at once when part of the window is invalid.
void UpdateWindow(HWND window);
[[nodiscard]] PaintScope BeginPaint(HWND window);
[[nodiscard]] WindowDC GetDC(HWND window);
// The client area's pixels, the "screen" of the window (tests read it; drawing uses a DC).
[[nodiscard]] gdi::PixelBuffer* ClientBuffer(HWND window);
// While a recording is set, every device context of the window's client area also records what
// it draws there (erasing included): a vector picture of the client area. Null ends it.
void RecordClientDrawing(HWND window, std::shared_ptr<gdi::VectorRecording> recording);

// ---- Geometry, visibility, text, focus ---------------------------------------------------

[[nodiscard]] gdi::Rect GetClientRect(HWND window);
[[nodiscard]] gdi::Rect GetWindowRect(HWND window);  // screen coordinates
[[nodiscard]] POINT ClientToScreen(HWND window, POINT point);
[[nodiscard]] POINT ScreenToClient(HWND window, POINT point);
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);
// Returns whether the window was visible before.
bool ShowWindow(HWND window, int command);
[[nodiscard]] bool IsWindowVisible(HWND window);
[[nodiscard]] bool IsZoomed(HWND window);
bool SetWindowText(HWND window, std::string_view text);
[[nodiscard]] std::string GetWindowText(HWND window);
[[nodiscard]] int GetWindowTextLength(HWND window);
// Returns whether the window was disabled before.
bool EnableWindow(HWND window, bool enable);
[[nodiscard]] bool IsWindowEnabled(HWND window);
HWND SetFocus(HWND window);
[[nodiscard]] HWND GetFocus();
[[nodiscard]] HWND GetParent(HWND window);
[[nodiscard]] int GetDlgCtrlID(HWND window);
[[nodiscard]] HWND GetActiveWindow();

// ---- System metrics ----------------------------------------------------------------------

enum : int {
  SM_CXSCREEN = 0,
  SM_CYSCREEN = 1,
  SM_CXVSCROLL = 2,
  SM_CYHSCROLL = 3,
  SM_CYCAPTION = 4,
  SM_CXBORDER = 5,
  SM_CYBORDER = 6,
  SM_CYMENU = 15,
};
[[nodiscard]] int GetSystemMetrics(int index);

// ---- Scroll bars -------------------------------------------------------------------------

void SetScrollRange(HWND window, int bar, int minPos, int maxPos, bool redraw);
void GetScrollRange(HWND window, int bar, int& minPos, int& maxPos);
// Clamps to the range; returns the previous position.
int SetScrollPos(HWND window, int bar, int pos, bool redraw);
[[nodiscard]] int GetScrollPos(HWND window, int bar);
void ShowScrollBar(HWND window, int bar, bool show);
[[nodiscard]] bool IsScrollBarShown(HWND window, int bar);
// Moves the client pixels by (dx, dy) and invalidates the uncovered strip.
void ScrollWindow(HWND window, int dx, int dy, const gdi::Rect* scroll = nullptr,
                  const gdi::Rect* clip = nullptr);

// ---- Cursors, capture, keys --------------------------------------------------------------

constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
HCURSOR LoadCursor(int systemCursor);
// Returns the cursor set before.
HCURSOR SetCursor(HCURSOR cursor);
[[nodiscard]] HCURSOR GetCursor();
// Raises (true) or lowers the show count; the cursor shows while the count is >= 0.
int ShowCursor(bool show);

HWND SetCapture(HWND window);
void ReleaseCapture();
[[nodiscard]] HWND GetCapture();

// High bit (negative result) while the key or button is down; bit 0 when it was pressed
// since the previous call. Sees input that arrives while the program computes.
[[nodiscard]] std::int16_t GetAsyncKeyState(int virtualKey);
// In a loop that polls GetAsyncKeyState until a key or button goes down: waits for input
// between polls instead of spinning (the browser's page keeps running meanwhile).
void WaitForKeyState();
// The state as of the last message taken from the queue.
[[nodiscard]] std::int16_t GetKeyState(int virtualKey);
[[nodiscard]] POINT GetCursorPos();

// ---- Files dropped on a window ---------------------------------------------------------

// A top-level window that accepts files gets WM_DROPFILES when files are dropped on it; wParam
// names the drop.
void DragAcceptFiles(HWND window, bool accept);
// The paths of the drop, in the order given; the drop is gone afterwards (DefWindowProc lets it
// go when the program does not take it).
[[nodiscard]] std::vector<std::string> TakeDroppedFiles(WPARAM drop);

// ---- Live objects (tests prove nothing leaks) --------------------------------------------

[[nodiscard]] int LiveWindowCount();
[[nodiscard]] int LiveMenuCount();

}  // namespace win
