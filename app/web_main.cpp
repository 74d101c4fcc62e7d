// VORTELIN in the browser: the program on the web backend. main runs once; its message loop
// sleeps in the browser's event loop between inputs, so it never returns while the page is open.

#include <memory>

#include "document/graph_document.h"
#include "platform/backend.h"
#include "platform/web/web_backend.h"
#include "shell/program_document.h"
#include "shell/win_main.h"

int main() {
  win::UseWebBackend();
  int exitCode = 0;
  {
    const std::shared_ptr<MainWindow> program = StartProgram(TheDocument(), win::SW_SHOWNORMAL);
    if (program) exitCode = RunMessageLoop(*program);
  }
  win::ShutdownBackend();
  return exitCode;
}
