#pragma once
// The seam between the window-system layer and a toolkit. The layer keeps every window, menu,
// control and message itself; a backend presents them and brings the user's input in through
// the functions of namespace win::input. One backend is active per process.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/handles.h"
#include "platform/messages.h"

namespace win {

class PrintDriver;

struct MessageBoxRequest {
  HWND owner;
  std::string text;
  std::string caption;
  unsigned style = 0;
};

// A printer the user chose: its device, driver and port (a file driver's path as it is).
struct PrinterChoice {
  std::string device;
  std::string driver;
  std::string port;
};

struct ClipboardContents {
  std::optional<std::string> text;
  std::optional<gdi::PixelBuffer> bitmap;
};

class Backend {
 public:
  virtual ~Backend() = default;

  [[nodiscard]] virtual gdi::Size ScreenSize() const = 0;
  // Brings pending user input in. With `wait`, returns only after some input arrived (or the
  // layer has something to do). Returns false when no input will ever come again.
  virtual bool PumpInput(bool wait) = 0;
  // One poll of keys and buttons while the program computes (GetAsyncKeyState).
  virtual void PollKeyState() = 0;
  // Between polls, in a loop that only waits for a key or button: rests until input may have
  // come. The default rests 2 ms; the browser's backend sleeps until the page has input, so
  // the page runs meanwhile.
  virtual void WaitForKeyState();
  // The pointer in screen coordinates, or nothing to use the last position the layer saw.
  [[nodiscard]] virtual std::optional<POINT> CursorPos() { return std::nullopt; }
  virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
  virtual void Beep(unsigned type) = 0;

  // Views of the layer's state; called after the change.
  virtual void WindowCreated(HWND) {}
  virtual void WindowDestroyed(HWND) {}
  // Geometry, visibility, text, enabled state, scroll bars or control state changed.
  virtual void WindowChanged(HWND) {}
  // Client pixels in `rect` changed (a paint or a GetDC ended, a scroll).
  virtual void ClientChanged(HWND, const gdi::Rect&) {}
  virtual void MenuChanged(HWND) {}
  virtual void CursorChanged(int /*systemCursor*/, bool /*visible*/) {}
  // Mouse capture started (window set) or ended (null window).
  virtual void CaptureChanged(HWND) {}
  virtual void ShowHelp(std::string_view /*text*/) {}
  virtual void CloseHelp() {}

  virtual void SetClipboard(const ClipboardContents& contents) = 0;
  [[nodiscard]] virtual ClipboardContents Clipboard() = 0;

  // Printers the toolkit brings (the layer itself has "png"); none when it has no such driver.
  [[nodiscard]] virtual std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view /*driver*/,
                                                                     std::string_view /*device*/,
                                                                     std::string_view /*port*/);
  [[nodiscard]] virtual bool HasPrintDriver(std::string_view /*driver*/) { return false; }
  // The system's default printer as "device,driver,port", or empty text.
  [[nodiscard]] virtual std::string DefaultPrinter() { return {}; }
  // The toolkit's printer dialog for the entry's printer (its port as a path); the printer the
  // user confirmed, none otherwise.
  virtual std::optional<PrinterChoice> PrinterSetup(HWND /*owner*/, std::string_view /*device*/,
                                                    std::string_view /*driver*/,
                                                    std::string_view /*port*/) {
    return std::nullopt;
  }
  // Whether PrinterSetup offers the printers to choose from even without a usable entry.
  [[nodiscard]] virtual bool ChoosesPrintersFromNothing() { return false; }
};

// Makes `backend` the active one and starts the layer afresh (no windows, empty queue).
void InstallBackend(std::unique_ptr<Backend> backend);
// Destroys every window and removes the backend.
void ShutdownBackend();
[[nodiscard]] Backend* ActiveBackend();

// Input from the user, as a backend reports it.
namespace input {
// A key went down or up; `character` is the single-byte character it types (0: none).
void Key(int virtualKey, bool down, char character = 0);
// Only the key state (seen by GetAsyncKeyState), no message: keys pressed while computing.
void KeyState(int virtualKey, bool down);
// A mouse message for `window` at a client position. Goes to the capture window if any;
// dropped when the window (or its top-level window) is disabled.
void Mouse(HWND window, UINT message, POINT clientPoint, WPARAM keys = 0);
// The pointer moved (screen coordinates), without a message.
void CursorMoved(POINT screenPoint);
// A popup of `window`'s menu opens: WM_INITMENUPOPUP.
void MenuPopupOpening(HWND window, HMENU popup);
// The user chose a menu command: WM_INITMENUPOPUP for each popup on the way, then WM_COMMAND
// when the item is enabled. False when the item is missing or grayed.
bool MenuCommand(HWND window, int id);
// A button was clicked (only when enabled).
void ClickButton(HWND button);
// The user selected (or double-clicked) a list box entry.
void SelectListItem(HWND listBox, int index, bool doubleClick);
// The user set the selection inside an edit control (mouse or arrow keys in the toolkit).
void EditSelection(HWND edit, long start, long end);
// Close box of a top-level window.
void Close(HWND window);
// Files dropped on `window`: WM_DROPFILES to its top-level window when that accepts files and
// takes input. False when the drop is refused.
bool DropFiles(HWND window, std::vector<std::string> paths);
// The desktop session is ending: WM_QUERYENDSESSION to each top-level window, in creation
// order, until one refuses (returns 0). True when the session may end.
bool QueryEndSession();
// The user resized a top-level window to a client size.
void ResizeClient(HWND window, int width, int height);
// A scroll bar of `window` was used (SB_HORZ / SB_VERT, an SB_ code, the thumb position).
void Scroll(HWND window, int bar, int code, int position);
}  // namespace input

}  // namespace win
