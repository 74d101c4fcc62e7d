#include "platform/headless/headless_backend.h"

#include <stdexcept>

#include "platform/dialog.h"
#include "platform/window_system.h"

namespace win::headless {
using namespace detail;

namespace {

// Waiting this often with nothing left to do means the test's script is short of actions.
constexpr int kIdleWaitLimit = 1000;

// A null window means the main window.
HWND Target(HWND window) {
  return window ? window : MainWindow();
}

HWND DialogFor(std::string_view caption) {
  const HWND dialog = ActiveDialog();
  if (!dialog) throw std::runtime_error("scripted user: no dialog is open");
  // An empty caption accepts whatever dialog is open; otherwise the caption must match exactly, or
  // the error names both captions.
  if (!caption.empty() && GetWindowText(dialog) != caption)
    throw std::runtime_error("scripted user: the open dialog is \"" + GetWindowText(dialog) +
                             "\", not \"" + std::string(caption) + "\"");
  return dialog;
}

HWND ControlFor(int id, std::string_view caption) {
  const HWND control = GetDlgItem(DialogFor(caption), id);
  if (!control)
    throw std::runtime_error("scripted user: the dialog has no control " + std::to_string(id));
  return control;
}

void MouseAt(HWND window, UINT message, POINT p) {
  input::Mouse(Target(window), message, p);
}

}  // namespace

Script& Script::Then(std::function<void()> action) {
  steps_.push_back(std::move(action));
  return *this;
}

Script& Script::ChooseMenu(int commandId) {
  // Builders only queue a lambda, so windows and controls are looked up when PumpInput runs the
  // step, not when the script is built.
  return Then([commandId] { input::MenuCommand(MainWindow(), commandId); });
}

Script& Script::Key(int virtualKey, char character) {
  // The character goes with the press only.
  return Then([=] {
    input::Key(virtualKey, true, character);
    input::Key(virtualKey, false);
  });
}

Script& Script::KeyDown(int virtualKey, char character) {
  return Then([=] { input::Key(virtualKey, true, character); });
}

Script& Script::KeyUp(int virtualKey) {
  return Then([=] { input::Key(virtualKey, false); });
}

Script& Script::Type(std::string_view text) {
  return Then([text = std::string(text)] {
    for (char c : text) {
      // Virtual key 0 sends each character without a key code.
      input::Key(0, true, c);
      input::Key(0, false);
    }
  });
}

Script& Script::Click(POINT p, HWND window) {
  return Then([=] {
    MouseAt(window, WM_LBUTTONDOWN, p);
    MouseAt(window, WM_LBUTTONUP, p);
  });
}

Script& Script::RightClick(POINT p, HWND window) {
  return Then([=] {
    MouseAt(window, WM_RBUTTONDOWN, p);
    MouseAt(window, WM_RBUTTONUP, p);
  });
}

Script& Script::DoubleClick(POINT p, HWND window) {
  return Then([=] {
    MouseAt(window, WM_LBUTTONDOWN, p);
    MouseAt(window, WM_LBUTTONUP, p);
    // The sequence is down, up, double-click, up, as a real double click delivers it.
    MouseAt(window, WM_LBUTTONDBLCLK, p);
    MouseAt(window, WM_LBUTTONUP, p);
  });
}

Script& Script::MouseDown(POINT p, HWND window) {
  return Then([=] { MouseAt(window, WM_LBUTTONDOWN, p); });
}
Script& Script::MouseMove(POINT p, HWND window) {
  return Then([=] { MouseAt(window, WM_MOUSEMOVE, p); });
}
Script& Script::MouseUp(POINT p, HWND window) {
  return Then([=] { MouseAt(window, WM_LBUTTONUP, p); });
}

Script& Script::SetText(int controlId, std::string_view text, std::string_view caption) {
  return Then([=, text = std::string(text), caption = std::string(caption)] {
    const HWND control = ControlFor(controlId, caption);
    // A control that does not accept input makes the step do nothing, without an error.
    if (!AcceptsInput(control)) return;
    SetFocus(control);
    // Select everything and type over it, as a user does.
    input::EditSelection(control, 0, -1);
    // Posted character 8 is a backspace that clears the selection; the posted characters arrive
    // later through the message loop.
    PostMessage(control, WM_CHAR, 8, 1);
    for (char c : text) PostMessage(control, WM_CHAR, static_cast<unsigned char>(c), 1);
  });
}

Script& Script::PressButton(int controlId, std::string_view caption) {
  return Then(
      [=, caption = std::string(caption)] { input::ClickButton(ControlFor(controlId, caption)); });
}

Script& Script::SelectItem(int listId, int index, std::string_view caption) {
  return Then([=, caption = std::string(caption)] {
    input::SelectListItem(ControlFor(listId, caption), index, false);
  });
}

Script& Script::DoubleClickItem(int listId, int index, std::string_view caption) {
  return Then([=, caption = std::string(caption)] {
    input::SelectListItem(ControlFor(listId, caption), index, true);
  });
}

Script& Script::ClickDialog(POINT p, std::string_view caption) {
  return Then([=, caption = std::string(caption)] {
    const HWND dialog = DialogFor(caption);
    input::Mouse(dialog, WM_LBUTTONDOWN, p);
    input::Mouse(dialog, WM_LBUTTONUP, p);
  });
}

Script& Script::Close() {
  return Then([] {
    const HWND dialog = ActiveDialog();
    // The open dialog is closed if there is one, otherwise the main window.
    input::Close(dialog ? dialog : MainWindow());
  });
}

Script& Script::Do(std::function<void()> action) {
  return Then(std::move(action));
}

Script& Script::Answer(int answer) {
  // Queued answers are used in order, only by message boxes that no rule matched.
  answers_.push_back(answer);
  return *this;
}

Script& Script::AnswerWhen(std::string part, int answer) {
  rules_.push_back(Rule{std::move(part), answer});
  return *this;
}

Script& Script::KeyDownAfterPolls(int virtualKey, int polls, int hold) {
  // With polls 2 and hold 3, the key goes down on the third poll and up on the sixth.
  keys_.push_back(KeySchedule{virtualKey, polls + 1, polls + 1 + hold});
  return *this;
}

Script& Script::CursorAtPoll(int poll, POINT screen) {
  // CursorPos reports the entry with the highest poll number not beyond the current poll count.
  cursor_.push_back(CursorSchedule{poll, screen});
  return *this;
}

Script& Script::ScreenSize(int width, int height) {
  screen_ = gdi::Size{width, height};
  return *this;
}

Script& Script::PrintDrivers(std::vector<std::string> names, PrintDriverFactory factory) {
  driverNames_ = std::move(names);
  driverFactory_ = std::move(factory);
  return *this;
}

Script& Script::DefaultPrinter(std::string entry) {
  defaultPrinter_ = std::move(entry);
  return *this;
}

Script& Script::PrinterSetupChoice(std::optional<PrinterChoice> choice) {
  setupChoice_ = std::move(choice);
  return *this;
}

Script& Script::PrinterSetupChoice(std::string_view entry) {
  const std::size_t first = entry.find(',');
  // The entry is read as device,driver,port: "A" sets only the device, "A,B" sets the device and
  // the driver, and the port takes everything after the second comma.
  const std::size_t second = first == std::string_view::npos ? first : entry.find(',', first + 1);
  PrinterChoice choice;
  choice.device = std::string(entry.substr(0, first));
  if (first != std::string_view::npos)
    choice.driver = std::string(entry.substr(first + 1, second - first - 1));
  if (second != std::string_view::npos) choice.port = std::string(entry.substr(second + 1));
  return PrinterSetupChoice(std::optional<PrinterChoice>(std::move(choice)));
}

std::unique_ptr<PrintDriver> HeadlessBackend::OpenPrintDriver(std::string_view driver,
                                                              std::string_view device,
                                                              std::string_view port) {
  // A driver opens only when it is listed and a factory is set.
  if (!HasPrintDriver(driver)) return nullptr;
  return script_.driverFactory_(driver, device, port);
}

bool HeadlessBackend::HasPrintDriver(std::string_view driver) {
  if (!script_.driverFactory_) return false;
  for (const auto& name : script_.driverNames_)
    if (name == driver) return true;
  return false;
}

std::optional<PrinterChoice> HeadlessBackend::PrinterSetup(HWND, std::string_view device,
                                                         std::string_view driver,
                                                         std::string_view port) {
  // Every setup call is logged as device,driver,port, and the same scripted choice is returned
  // each time, without being used up.
  setups_.push_back(std::string(device) + "," + std::string(driver) + "," + std::string(port));
  return script_.setupChoice_;
}

bool HeadlessBackend::PumpInput(bool wait) {
  if (!script_.steps_.empty()) {
    // One step runs per call, and running a step resets the idle count.
    auto step = std::move(script_.steps_.front());
    script_.steps_.pop_front();
    idleWaits_ = 0;
    step();
    return true;
  }
  // The call returns false only when it is asked to wait and finds nothing queued.
  if (!wait) return true;
  // The 1001st consecutive idle wait throws.
  if (++idleWaits_ > kIdleWaitLimit)
    throw std::runtime_error("scripted user: the program keeps waiting but the script is done");
  return false;
}

void HeadlessBackend::PollKeyState() {
  ++polls_;
  for (const auto& k : script_.keys_) {
    // A key changes state only on the poll whose count equals its from or until value.
    if (polls_ == k.from) input::KeyState(k.key, true);
    if (polls_ == k.until) input::KeyState(k.key, false);
  }
}

std::optional<POINT> HeadlessBackend::CursorPos() {
  std::optional<POINT> at;
  int best = -1;
  for (const auto& c : script_.cursor_)
    if (c.poll <= polls_ && c.poll > best) {
      best = c.poll;
      at = c.screen;
    }
  return at;
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request) {
  int answer = 0;
  bool chosen = false;
  // Rules are tried in order, and the first whose part occurs in the caption or the text wins.
  // Rules are never used up, and an empty part matches every box.
  for (const auto& rule : script_.rules_) {
    if (request.caption.find(rule.part) != std::string::npos ||
        request.text.find(rule.part) != std::string::npos) {
      answer = rule.answer;
      chosen = true;
      break;
    }
  }
  if (!chosen && !script_.answers_.empty()) {
    answer = script_.answers_.front();
    script_.answers_.pop_front();
    chosen = true;
  }
  if (!chosen) {
    const unsigned buttons = request.style & MB_TYPEMASK;
    // The default is IDYES for yes/no and yes/no/cancel boxes, and IDOK for everything else.
    answer = (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
  }
  // Every box is logged with the answer it got.
  boxes_.push_back(
      MessageBoxRecord{request.owner, request.text, request.caption, request.style, answer});
  return answer;
}

HeadlessBackend& UseHeadlessBackend(Script script) {
  auto backend = std::make_unique<HeadlessBackend>(std::move(script));
  HeadlessBackend& ref = *backend;
  // The window system owns the backend once it is installed; the returned reference stays usable
  // while it remains installed.
  InstallBackend(std::move(backend));
  return ref;
}

HeadlessBackend& Headless() {
  auto* backend = dynamic_cast<HeadlessBackend*>(ActiveBackend());
  // This throws whenever a different backend is active.
  if (!backend) throw std::logic_error("the headless backend is not active");
  return *backend;
}

HWND MainWindow() {
  for (const auto& [id, w] : System().Windows())
    if (!(w->style & WS_CHILD) && w->builtin != Builtin::Dialog && w->visible) return w->handle;
  return HWND{};
}

HWND ActiveDialog() {
  HWND found;
  for (const auto& [id, w] : System().Windows())
    if (w->builtin == Builtin::Dialog && w->visible && !w->ended) found = w->handle;
  return found;
}

}  // namespace win::headless
