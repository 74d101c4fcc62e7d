#include "document/message_boxes.h"

#include <cstdarg>
#include <cstdio>

#include "platform/message_box.h"

namespace {

// Raises messageBoxOpen for the life of one box, also when the box is left by an exception.
class MessageBoxOpenFlag {
 public:
  explicit MessageBoxOpenFlag(GraphDocument& doc) : doc_(doc) { doc_.messageBoxOpen = 1; }
  ~MessageBoxOpenFlag() { doc_.messageBoxOpen = 0; }
  MessageBoxOpenFlag(const MessageBoxOpenFlag&) = delete;
  MessageBoxOpenFlag& operator=(const MessageBoxOpenFlag&) = delete;

 private:
  GraphDocument& doc_;
};

int ShowBox(GraphDocument& doc, std::string_view text, std::string_view caption, unsigned style) {
  MessageBoxOpenFlag open(doc);
  return win::MessageBox(win::HWND{}, text, caption, style | win::MB_SYSTEMMODAL);
}

}  // namespace

int ShowNote(GraphDocument& doc, std::string_view caption, std::string_view text) {
  return ShowBox(doc, text, caption, win::MB_OK | win::MB_ICONINFORMATION);
}

int AskYesNo(GraphDocument& doc, std::string_view text) {
  return ShowBox(doc, text, "Note:", win::MB_YESNO | win::MB_ICONINFORMATION);
}

void ReportError(GraphDocument& doc, const char* format, ...) {
  char buffer[kErrorTextBufferSize];
  va_list args;
  va_start(args, format);
  // vsnprintf never writes past the buffer: a longer text is cut to 149 characters.
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (written < 0) buffer[0] = '\0';
  win::MessageBeep(0);
  ShowBox(doc, buffer, "Error", win::MB_OK | win::MB_ICONEXCLAMATION);
}
