#pragma once
// A window-system backend for the placement and style dialog tests: message boxes are answered
// with OK and recorded; the pointer and the Escape key or left button follow a schedule counted
// in key polls; each poll can run a check of the program's state at that moment.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/messages.h"

class PollingUser final : public win::Backend {
 public:
  struct Press {
    int key;
    long poll;  // down from this poll (1-based) on
  };
  std::optional<Press> press;
  win::POINT cursor{};
  std::function<void(long poll)> onPoll;
  long polls = 0;
  std::vector<win::MessageBoxRequest> boxes;

  [[nodiscard]] gdi::Size ScreenSize() const override { return {1024, 768}; }
  bool PumpInput(bool) override { return false; }
  void PollKeyState() override {
    ++polls;
    if (onPoll) onPoll(polls);
    if (press && polls == press->poll) win::input::KeyState(press->key, true);
  }
  std::optional<win::POINT> CursorPos() override { return cursor; }
  int ShowMessageBox(const win::MessageBoxRequest& request) override {
    boxes.push_back(request);
    return win::IDOK;
  }
  void Beep(unsigned) override {}
  void SetClipboard(const win::ClipboardContents&) override {}
  [[nodiscard]] win::ClipboardContents Clipboard() override { return {}; }
};
