#pragma once
// The window-system backend of the tests that need no scripted user: it records every message
// box (with the value messageBoxOpen of a watched document had while the box was up) and every
// beep, answers boxes from a list, and plays a user who holds a key down from a chosen key poll
// on and keeps the pointer at one spot; each poll can run a check of the program's state.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "document/graph_document.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/messages.h"

struct RecordedBox : win::MessageBoxRequest {
  std::int16_t messageBoxOpenWhileUp = 0;  // of the watched document; 0 without one
  std::size_t beepsBefore = 0;
};

class RecordingBackend final : public win::Backend {
 public:
  struct Press {
    int key;
    long poll;  // down from this poll (1-based) on
  };

  RecordingBackend() = default;
  explicit RecordingBackend(const GraphDocument& watched) : watched_(&watched) {}

  gdi::Size screen{1024, 768};
  std::optional<win::POINT> cursor;  // where the pointer stands; none: the layer's own idea
  std::optional<Press> press;
  std::function<void(long poll)> onPoll;
  long polls = 0;
  std::vector<RecordedBox> boxes;
  std::vector<unsigned> beeps;
  std::deque<int> answers;  // used in order; OK (or Yes) when empty
  bool throwFromBox = false;

  // Escape goes down at key poll `poll` (1-based), as a user stopping a long computation.
  void EscapeFromPoll(long poll) { press = Press{win::VK_ESCAPE, poll}; }

  [[nodiscard]] gdi::Size ScreenSize() const override { return screen; }
  bool PumpInput(bool) override { return false; }
  void PollKeyState() override {
    ++polls;
    if (onPoll) onPoll(polls);
    if (press && polls == press->poll) win::input::KeyState(press->key, true);
  }
  [[nodiscard]] std::optional<win::POINT> CursorPos() override { return cursor; }
  int ShowMessageBox(const win::MessageBoxRequest& request) override {
    RecordedBox box{request};
    box.messageBoxOpenWhileUp = watched_ ? watched_->messageBoxOpen : std::int16_t{0};
    box.beepsBefore = beeps.size();
    boxes.push_back(std::move(box));
    if (throwFromBox) throw std::runtime_error("box failed");
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return (request.style & win::MB_TYPEMASK) == win::MB_YESNO ? win::IDYES : win::IDOK;
  }
  void Beep(unsigned type) override { beeps.push_back(type); }
  void SetClipboard(const win::ClipboardContents&) override {}
  [[nodiscard]] win::ClipboardContents Clipboard() override { return {}; }

 private:
  const GraphDocument* watched_ = nullptr;
};

// Installs `backend` as the window system (which owns it) and returns it.
inline RecordingBackend& InstallRecordingBackend(std::unique_ptr<RecordingBackend> backend) {
  RecordingBackend& ref = *backend;
  win::InstallBackend(std::move(backend));
  return ref;
}
inline RecordingBackend& InstallRecordingBackend() {
  return InstallRecordingBackend(std::make_unique<RecordingBackend>());
}
// The boxes record messageBoxOpen of `watched`.
inline RecordingBackend& InstallRecordingBackend(const GraphDocument& watched) {
  return InstallRecordingBackend(std::make_unique<RecordingBackend>(watched));
}
