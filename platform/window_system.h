#pragma once
// The layer's own state: windows, menus, the queue, key state. Used by the layer's sources and
// by the backends (to present windows); program code uses the public headers instead.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/edit_model.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace gdi {
class VectorRecording;
}

namespace win::detail {

// What a window is, for the layer's built-in behaviour and for the backends' views.
enum class Builtin { None, Dialog, Edit, Button, Static, ListBox, UserPaint };

struct ScrollBarState {
  int min = 0;
  int max = 100;
  int pos = 0;
  bool shown = false;
};

struct MenuItem {
  std::string text;
  int id = 0;
  bool checked = false;
  bool grayed = false;
  bool separator = false;
  HMENU popup;  // set for popups
};

struct Menu {
  HMENU handle;
  std::vector<MenuItem> items;
  HMENU parent;  // the menu holding this popup (null for a bar)
  bool system = false;
};

struct Window {
  HWND handle;
  std::string className;
  WindowProc proc;
  Builtin builtin = Builtin::None;
  ControlKind control = ControlKind::Static;  // for controls from templates
  std::uint32_t style = 0;
  std::uint32_t classStyle = 0;
  gdi::ColorRef background = gdi::kWhite;
  HWND parent;  // children
  HWND owner;   // top-level windows: dialogs, owned windows
  int id = 0;
  std::string text;
  gdi::Rect rect;  // window rectangle: parent client coordinates, screen for top-level
  bool visible = false;
  bool enabled = true;
  bool zoomed = false;
  bool destroying = false;
  bool acceptsFiles = false;  // DragAcceptFiles
  HMENU menu;
  HMENU systemMenu;
  std::vector<HWND> children;  // in creation order

  std::shared_ptr<gdi::PixelBuffer> client;
  std::shared_ptr<gdi::VectorRecording> recording;  // RecordClientDrawing
  // Set while the whole client buffer is this one colour because nothing has drawn into it
  // since it was made: erasing it with that colour again would only rewrite every pixel.
  std::optional<gdi::ColorRef> clientPlain;
  gdi::Rect invalid;  // empty when valid
  bool erase = false;

  ScrollBarState hbar;
  ScrollBarState vbar;

  // Controls.
  int check = 0;
  std::unique_ptr<EditModel> edit;
  std::vector<std::string> listItems;
  int listSelection = -1;
  std::uint64_t listRevision = 0;  // grows with every change of listItems

  // Dialogs.
  DialogProc dialogProc;
  std::string templateName;
  bool modal = false;
  bool ended = false;
  int result = 0;
};

struct ClassData {
  WindowClass info;
};

class WindowSystem {
 public:
  explicit WindowSystem(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

  Backend& backend() { return *backend_; }

  // Windows.
  Window* Find(HWND h);
  Window& Add(std::unique_ptr<Window> window);
  void Remove(HWND h);
  [[nodiscard]] const std::map<std::uint32_t, std::unique_ptr<Window>>& Windows() const {
    return windows_;
  }
  std::map<std::string, ClassData>& Classes() { return classes_; }

  // Menus.
  Menu* FindMenu(HMENU h);
  Menu& AddMenu(HMENU parent);
  void RemoveMenu(HMENU h);  // with its popups
  [[nodiscard]] int MenuCount() const { return static_cast<int>(menus_.size()); }

  // The queue.
  std::deque<MSG>& Queue() { return queue_; }
  bool quitPosted = false;
  int quitCode = 0;
  bool inputEnded = false;

  // Focus, capture, cursor, keys.
  HWND focus;
  HWND capture;
  HWND active;
  int cursor = IDC_ARROW;
  int cursorShowCount = 0;
  POINT cursorPos{};
  std::array<bool, 256> keyDown{};
  std::array<bool, 256> keyPressedSince{};
  // Key state as of the last message taken from the queue (GetKeyState).
  std::array<bool, 256> keyDownAtMessage{};

  // Clipboard session.
  bool clipboardOpen = false;
  ClipboardContents clipboardPending;
  bool clipboardDirty = false;

  // Help texts by upper-cased file name.
  std::map<std::string, std::string> helpTexts;
  bool helpShown = false;

  // Files dropped on windows, until the program takes them.
  std::map<std::uint32_t, std::vector<std::string>> drops;
  std::uint32_t nextDrop = 1;

 private:
  std::unique_ptr<Backend> backend_;
  std::map<std::uint32_t, std::unique_ptr<Window>> windows_;
  std::map<std::string, ClassData> classes_;
  std::map<std::uint32_t, std::unique_ptr<Menu>> menus_;
  std::uint32_t nextWindow_ = 1;
  std::uint32_t nextMenu_ = 1;
  std::deque<MSG> queue_;
};

// The active system; throws std::logic_error when no backend is installed.
WindowSystem& System();
[[nodiscard]] bool HasSystem();
// At process exit, when the toolkit's globals may be gone already: forgets the system
// without running any destructor (the process is ending).
void AbandonSystem();

// Geometry of the non-client parts.
constexpr int kFrame = 4;
constexpr int kCaption = 20;
constexpr int kMenuBar = 20;
constexpr int kScrollBar = 16;
constexpr int kListItemHeight = 16;
constexpr gdi::ColorRef kDialogBackground = gdi::kWhite;

// The client rectangle in the window's own coordinates (0,0 top-left) and its offset from
// the window rectangle's top-left corner.
[[nodiscard]] gdi::Rect ClientRectOf(const Window& w);
[[nodiscard]] POINT ClientOffsetOf(const Window& w);
// Screen position of the client area's top-left corner.
[[nodiscard]] POINT ClientOriginOnScreen(const Window& w);
// Resizes the client buffer to the client rectangle, keeping what fits.
void SyncClientBuffer(Window& w);
// The top-level window that holds `h` (itself for a top-level window).
[[nodiscard]] HWND TopLevelOf(HWND h);
// Enabled, and every ancestor enabled.
[[nodiscard]] bool AcceptsInput(HWND h);

// Built-in procedures of the predefined classes and of dialogs.
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT DialogWindowProc(HWND, UINT, WPARAM, LPARAM);

// Sends WM_COMMAND with a notification from a control to its parent.
void Notify(HWND control, UINT code);

// The clipboard as controls use it (no open/close session of their own).
void PutClipboardText(std::string_view text);
[[nodiscard]] std::optional<std::string> ClipboardTextNow();

// Internal messages a backend's user actions post to controls.
enum : UINT {
  kUserSelectItem = WM_USER + 0x7F00,  // wParam index, lParam 1 for a double click
  kUserClick = WM_USER + 0x7F01,
};

}  // namespace win::detail
