// The browser backend: after the program has handled its input, the page is brought up to date
// (windows as HTML, changed client areas copied to their canvases); waiting for input sleeps in
// the browser's event loop (emscripten_sleep), so the page stays live.
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/png_writer.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/web/web_page.h"
#include "platform/web/web_print_driver.h"
#include "platform/web/web_views.h"
#include "platform/window_system.h"

namespace win {
namespace web {
namespace {

// How long one wait for input sleeps before looking again; the browser runs meanwhile.
constexpr int kWaitSliceMs = 8;
// While the program computes, the page gets a turn at most this often.
constexpr double kPollIntervalMs = 30;

std::string MessageBoxJson(const MessageBoxRequest& request) {
  const auto button = [](const char* label, int id) {
    return std::string("[\"") + label + "\"," + std::to_string(id) + "]";
  };
  std::string buttons;
  switch (request.style & MB_TYPEMASK) {
    case MB_YESNO:
      buttons = button("&Yes", IDYES) + "," + button("&No", IDNO);
      break;
    case MB_YESNOCANCEL:
      buttons = button("&Yes", IDYES) + "," + button("&No", IDNO) + "," + button("Cancel", IDCANCEL);
      break;
    case MB_OKCANCEL:
      buttons = button("OK", IDOK) + "," + button("Cancel", IDCANCEL);
      break;
    default:
      buttons = button("OK", IDOK);
      break;
  }
  const char* icon = "";
  switch (request.style & MB_ICONMASK) {
    case MB_ICONSTOP:
      icon = "stop";
      break;
    case MB_ICONQUESTION:
      icon = "question";
      break;
    case MB_ICONEXCLAMATION:
      icon = "exclamation";
      break;
    case MB_ICONINFORMATION:
      icon = "information";
      break;
    default:
      break;
  }
  // The texts go through the same escaping as window texts.
  std::string out = "{\"buttons\":[" + buttons + "],\"icon\":\"" + icon + "\",\"text\":";
  out += JsonText(request.text);
  out += ",\"caption\":";
  out += JsonText(request.caption);
  out += '}';
  return out;
}

class WebBackend final : public Backend {
 public:
  gdi::Size ScreenSize() const override { return gdi::Size{ScreenWidth(), ScreenHeight()}; }

  bool PumpInput(bool wait) override {
    polling_ = false;
    UpdatePage();
    if (wait) {
      if (detail::System().Windows().empty()) return false;
      while (!PageHasEvents()) emscripten_sleep(kWaitSliceMs);
    } else if (emscripten_get_now() - lastTurn_ >= kPollIntervalMs) {
      emscripten_sleep(0);
      lastTurn_ = emscripten_get_now();
    }
    TakeEvents();
    return true;
  }

  void PollKeyState() override {
    if (!polling_) {
      polling_ = true;
      UpdatePage();  // what was drawn so far shows while the program computes
    }
    if (emscripten_get_now() - lastTurn_ < kPollIntervalMs) return;
    emscripten_sleep(0);
    lastTurn_ = emscripten_get_now();
    // Only keys, buttons and the pointer's position count now; the rest of the input is
    // dropped, so nothing of the program runs re-entrantly while it computes.
    PageEvent event;
    while (NextPageEvent(event)) {
      if (event.kind == PageEvent::Key) input::KeyState(event.a, event.b != 0);
      if (event.kind == PageEvent::CursorMoved) input::CursorMoved(POINT{event.a, event.b});
      if (event.kind == PageEvent::Mouse) {
        const UINT m = static_cast<UINT>(event.b);
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP) input::KeyState(VK_LBUTTON, m == WM_LBUTTONDOWN);
        if (m == WM_RBUTTONDOWN || m == WM_RBUTTONUP) input::KeyState(VK_RBUTTON, m == WM_RBUTTONDOWN);
      }
    }
  }

  // The program waits for a key or button while polling: the page runs until it has input,
  // which the next poll then takes at once.
  void WaitForKeyState() override {
    while (!PageHasEvents()) emscripten_sleep(kWaitSliceMs);
    lastTurn_ = 0;
  }

  int ShowMessageBox(const MessageBoxRequest& request) override {
    UpdatePage();
    OpenMessageBox(MessageBoxJson(request));
    int answer = 0;
    while ((answer = MessageBoxAnswer()) == 0) emscripten_sleep(kWaitSliceMs);
    lastTurn_ = emscripten_get_now();
    return answer;
  }

  void Beep(unsigned) override { web::Beep(); }

  void WindowCreated(HWND) override { viewsChanged_ = true; }
  void WindowDestroyed(HWND h) override {
    viewsChanged_ = true;
    dirty_.erase(h.id);
  }
  void WindowChanged(HWND h) override {
    viewsChanged_ = true;
    dirty_[h.id] = true;  // a new size needs the whole picture
  }
  void ClientChanged(HWND h, const gdi::Rect&) override { dirty_[h.id] = true; }
  void MenuChanged(HWND) override { viewsChanged_ = true; }
  void CursorChanged(int systemCursor, bool visible) override { SetCursor(systemCursor, visible); }
  void ShowHelp(std::string_view text) override {
    ShowHelpText(JsonText(text));
  }
  void CloseHelp() override { CloseHelpText(); }

  // The program's own paste reads the copy kept here; the browser's clipboard gets it too,
  // for other programs, where the browser allows the page to write it.
  void SetClipboard(const ClipboardContents& contents) override {
    clipboard_ = contents;
    std::optional<std::string> png;
    if (contents.bitmap) png = gdi::EncodePng(*contents.bitmap);
    std::optional<std::string> text;
    if (contents.text) text = JsonText(*contents.text);
    if (png || text) WriteClipboard(png ? &*png : nullptr, text ? &*text : nullptr);
  }
  ClipboardContents Clipboard() override { return clipboard_; }

  // The browser's print is the one printer: the page shows the printed pages in its print.
  std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view driver, std::string_view,
                                               std::string_view) override {
    if (driver != kBrowserPrintDriver) return nullptr;
    return MakeBrowserPrintDriver();
  }
  bool HasPrintDriver(std::string_view driver) override { return driver == kBrowserPrintDriver; }
  std::string DefaultPrinter() override {
    return std::string("Browser,") + kBrowserPrintDriver + ",page";
  }

 private:
  void UpdatePage() {
    if (viewsChanged_) {
      viewsChanged_ = false;
      ShowViews(DescribeWindows());
    }
    for (auto& [id, changed] : dirty_) {
      if (!changed) continue;
      changed = false;
      if (const gdi::PixelBuffer* pixels = ClientBuffer(HWND{id}); pixels && pixels->Width() > 0)
        PutPixels(id, pixels->Data(), pixels->Width(), pixels->Height());
    }
  }

  void TakeEvents() {
    PageEvent e;
    while (NextPageEvent(e)) {
      const HWND a{static_cast<std::uint32_t>(e.a)};
      switch (e.kind) {
        case PageEvent::Key:
          input::Key(e.a, e.b != 0, static_cast<char>(e.c));
          break;
        case PageEvent::Mouse:
          input::Mouse(a, static_cast<UINT>(e.b), POINT{e.c, e.d}, static_cast<WPARAM>(e.e));
          break;
        case PageEvent::MenuCommand:
          input::MenuCommand(a, e.b);
          break;
        case PageEvent::PopupOpening:
          input::MenuPopupOpening(a, HMENU{static_cast<std::uint32_t>(e.b)});
          break;
        case PageEvent::ClickButton:
          input::ClickButton(a);
          break;
        case PageEvent::SelectItem:
          input::SelectListItem(a, e.b, e.c != 0);
          break;
        case PageEvent::Close:
          input::Close(a);
          break;
        case PageEvent::Focus:
          if (IsWindow(a) && GetFocus() != a) SetFocus(a);
          break;
        case PageEvent::Scroll:
          input::Scroll(a, e.b, e.c, e.d);
          break;
        case PageEvent::CursorMoved:
          input::CursorMoved(POINT{e.a, e.b});
          break;
        case PageEvent::EditSelection:
          input::EditSelection(a, e.b, e.c);
          break;
        default:
          break;
      }
      // The page shows each action's outcome before the next one (a popup's WM_INITMENUPOPUP
      // changes its items, a click moves the focus).
      viewsChanged_ = true;
    }
  }

  bool viewsChanged_ = true;
  bool polling_ = false;
  double lastTurn_ = 0;
  std::map<std::uint32_t, bool> dirty_;
  ClipboardContents clipboard_;
};

}  // namespace
}  // namespace web

void UseWebBackend() {
  // The page's C library starts with a umask of 0777 (its file system never applied one): the
  // program's new files would get no permissions at all. 022 as on the desktop.
  ::umask(022);
  InstallBackend(std::make_unique<web::WebBackend>());
}

}  // namespace win
