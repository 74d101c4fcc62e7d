#pragma once
// A window-system backend for tests of the message helpers: records each box with the value
// messageBoxOpen had while it was up, every beep, and answers from a list.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/message_box.h"
#include "document/graph_document.h"

struct RecordedBox {
  win::MessageBoxRequest request;
  std::int16_t messageBoxOpenWhileUp = 0;
  std::size_t beepsBefore = 0;
};

class RecordingBackend final : public win::Backend {
 public:
  explicit RecordingBackend(const GraphDocument& doc) : doc_(doc) {}

  std::vector<RecordedBox> boxes;
  std::vector<unsigned> beeps;
  std::deque<int> answers;  // used in order; OK (or Yes) when empty
  bool throwFromBox = false;

  gdi::Size ScreenSize() const override { return {1024, 768}; }
  bool PumpInput(bool) override { return false; }
  void PollKeyState() override {}
  int ShowMessageBox(const win::MessageBoxRequest& request) override {
    boxes.push_back({request, doc_.messageBoxOpen, beeps.size()});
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
  win::ClipboardContents Clipboard() override { return {}; }

 private:
  const GraphDocument& doc_;
};

// Installs a recording backend for `doc` and returns it (owned by the window layer).
inline RecordingBackend& InstallRecordingBackend(const GraphDocument& doc) {
  auto backend = std::make_unique<RecordingBackend>(doc);
  RecordingBackend& ref = *backend;
  win::InstallBackend(std::move(backend));
  return ref;
}
