#pragma once
// A minimal window-system backend for the computation tests: counts the key polls of a long
// computation, holds Escape down from a chosen poll on, and records message boxes and beeps.

#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/messages.h"

class RecordingBackend : public win::Backend {
 public:
  std::optional<long> escapeOnPoll;  // 1-based
  long polls = 0;
  std::vector<win::MessageBoxRequest> boxes;
  int beeps = 0;

  [[nodiscard]] gdi::Size ScreenSize() const override { return {1280, 1024}; }
  bool PumpInput(bool) override { return false; }
  void PollKeyState() override {
    ++polls;
    if (escapeOnPoll && polls == *escapeOnPoll) win::input::KeyState(win::VK_ESCAPE, true);
  }
  int ShowMessageBox(const win::MessageBoxRequest& request) override {
    boxes.push_back(request);
    return win::IDOK;
  }
  void Beep(unsigned) override { ++beeps; }
  void SetClipboard(const win::ClipboardContents&) override {}
  [[nodiscard]] win::ClipboardContents Clipboard() override { return {}; }
};
