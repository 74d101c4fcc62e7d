#pragma once
// Driving the real program from a test: its default settings written where it looks first, and
// a menu command run to its end.

#include <memory>

#include "document/graph_document.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/config_file.h"

namespace shell_testing {

// Writes the program's defaults into the current folder, so that it starts without the note
// about a missing settings file.
inline bool WriteDefaultSettings() {
  const auto defaults = std::make_unique<GraphDocument>();  // on the heap: the document is large
  ResetDocumentDefaults(*defaults);
  return WriteConfig(*defaults);
}

// Posts `command` to `window` and runs the queue until it and the paints after it are done.
inline void PerformCommand(win::HWND window, int command) {
  win::PostMessage(window, win::WM_COMMAND, command, 0);
  win::MSG msg;
  while (win::PeekMessage(msg, {}, 0, 0, win::PM_REMOVE)) {
    win::TranslateMessage(msg);
    win::DispatchMessage(msg);
  }
}

}  // namespace shell_testing
