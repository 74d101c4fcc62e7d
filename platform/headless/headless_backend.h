#pragma once
// The headless backend: the user is a script. A test says in advance what the user does, in
// order (each action happens when the program next waits for or looks for input), how each
// message box is answered, and which keys go down while the program computes (counted in
// polls of GetAsyncKeyState). Everything shown to the user is recorded for assertions.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/printer.h"

namespace win::headless {

struct MessageBoxRecord {
  HWND owner;
  std::string text;
  std::string caption;
  unsigned style = 0;
  int answer = 0;
  [[nodiscard]] unsigned Buttons() const { return style & MB_TYPEMASK; }
  [[nodiscard]] unsigned Icon() const { return style & MB_ICONMASK; }
};

class Script {
 public:
  // ---- Actions, one per wait of the program, in order ----
  // Chooses a menu command of the main window (popups open on the way).
  Script& ChooseMenu(int commandId);
  // Presses and releases a key in the focused window; `character` is what it types.
  Script& Key(int virtualKey, char character = 0);
  Script& KeyDown(int virtualKey, char character = 0);
  Script& KeyUp(int virtualKey);
  // Types characters into the focused window.
  Script& Type(std::string_view text);
  // Mouse on the main window's client area (a null window means the main window).
  Script& Click(POINT client, HWND window = {});
  Script& RightClick(POINT client, HWND window = {});
  Script& DoubleClick(POINT client, HWND window = {});
  Script& MouseDown(POINT client, HWND window = {});
  Script& MouseMove(POINT client, HWND window = {});
  Script& MouseUp(POINT client, HWND window = {});
  // The active dialog's controls (a non-empty `caption` must match the dialog's).
  Script& SetText(int controlId, std::string_view text, std::string_view caption = {});
  Script& PressButton(int controlId, std::string_view caption = {});
  Script& SelectItem(int listId, int index, std::string_view caption = {});
  Script& DoubleClickItem(int listId, int index, std::string_view caption = {});
  Script& ClickDialog(POINT client, std::string_view caption = {});
  // Closes the active window with its close box.
  Script& Close();
  // Anything else, e.g. checks made at this moment.
  Script& Do(std::function<void()> action);

  // ---- Message boxes ----
  // The next box not answered by a rule gets `answer` (answers are used in order).
  Script& Answer(int answer);
  // Every box whose caption or text contains `part` gets `answer`.
  Script& AnswerWhen(std::string part, int answer);

  // ---- Keys while computing ----
  // `virtualKey` is down from poll number polls+1 for `hold` polls.
  Script& KeyDownAfterPolls(int virtualKey, int polls, int hold = 1 << 30);
  // The pointer is at `screen` from poll number `poll` on.
  Script& CursorAtPoll(int poll, POINT screen);

  Script& ScreenSize(int width, int height);

  // ---- Printers ----
  // Drivers beyond the layer's own "png" (a test's recording driver, or a toolkit's).
  using PrintDriverFactory = std::function<std::unique_ptr<PrintDriver>(
      std::string_view driver, std::string_view device, std::string_view port)>;
  Script& PrintDrivers(std::vector<std::string> names, PrintDriverFactory factory);
  // The system's default printer ("device,driver,port").
  Script& DefaultPrinter(std::string entry);
  // What the user confirms in the printer setup dialog (none: the user cancels); as an entry
  // "device,driver,port" the port is all after the second comma.
  Script& PrinterSetupChoice(std::optional<PrinterChoice> choice);
  Script& PrinterSetupChoice(std::string_view entry);

 private:
  friend class HeadlessBackend;
  struct Rule {
    std::string part;
    int answer;
  };
  struct KeySchedule {
    int key;
    int from;
    int until;
  };
  struct CursorSchedule {
    int poll;
    POINT screen;
  };
  Script& Then(std::function<void()> action);

  std::deque<std::function<void()>> steps_;
  std::deque<int> answers_;
  std::vector<Rule> rules_;
  std::vector<KeySchedule> keys_;
  std::vector<CursorSchedule> cursor_;
  gdi::Size screen_{1024, 768};
  std::vector<std::string> driverNames_;
  PrintDriverFactory driverFactory_;
  std::string defaultPrinter_;
  std::optional<PrinterChoice> setupChoice_;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Script script) : script_(std::move(script)) {}

  // More actions may be added while the program runs.
  Script& script() { return script_; }

  [[nodiscard]] const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  [[nodiscard]] const std::vector<unsigned>& Beeps() const { return beeps_; }
  [[nodiscard]] int Polls() const { return polls_; }
  [[nodiscard]] std::size_t StepsLeft() const { return script_.steps_.size(); }
  [[nodiscard]] const std::string& HelpText() const { return helpText_; }
  [[nodiscard]] bool HelpShown() const { return helpShown_; }
  // Every cursor the program set, in order (IDC_ values).
  [[nodiscard]] const std::vector<int>& CursorHistory() const { return cursors_; }
  [[nodiscard]] int Cursor() const { return cursors_.empty() ? 0 : cursors_.back(); }

  gdi::Size ScreenSize() const override { return script_.screen_; }
  bool PumpInput(bool wait) override;
  void PollKeyState() override;
  std::optional<POINT> CursorPos() override;
  int ShowMessageBox(const MessageBoxRequest& request) override;
  void Beep(unsigned type) override { beeps_.push_back(type); }
  void CursorChanged(int systemCursor, bool) override { cursors_.push_back(systemCursor); }
  void ShowHelp(std::string_view text) override {
    helpText_ = text;
    helpShown_ = true;
  }
  void CloseHelp() override { helpShown_ = false; }
  void SetClipboard(const ClipboardContents& contents) override { clipboard_ = contents; }
  ClipboardContents Clipboard() override { return clipboard_; }
  std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view driver, std::string_view device,
                                               std::string_view port) override;
  bool HasPrintDriver(std::string_view driver) override;
  std::string DefaultPrinter() override { return script_.defaultPrinter_; }
  std::optional<PrinterChoice> PrinterSetup(HWND owner, std::string_view device,
                                            std::string_view driver,
                                            std::string_view port) override;
  // The printer setup dialogs shown, as "device,driver,port" of the printer they were for.
  [[nodiscard]] const std::vector<std::string>& PrinterSetups() const { return setups_; }

 private:
  Script script_;
  std::vector<MessageBoxRecord> boxes_;
  std::vector<unsigned> beeps_;
  std::vector<int> cursors_;
  std::string helpText_;
  bool helpShown_ = false;
  ClipboardContents clipboard_;
  int polls_ = 0;
  int idleWaits_ = 0;
  std::vector<std::string> setups_;
};

// Installs a fresh headless backend (the layer starts with no windows) and returns it.
HeadlessBackend& UseHeadlessBackend(Script script = {});
// The active headless backend; throws when another backend is active.
HeadlessBackend& Headless();

// The main window: the first visible top-level window that is not a dialog.
[[nodiscard]] HWND MainWindow();
// The dialog the user sees on top (the newest visible dialog), or null.
[[nodiscard]] HWND ActiveDialog();

}  // namespace win::headless

namespace win {
using headless::UseHeadlessBackend;
}
