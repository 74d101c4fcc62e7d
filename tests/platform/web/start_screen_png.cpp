// start_screen_png WIDTH HEIGHT FILE: the main window's client area right after the program's
// start on a screen of the given size, as a PNG (the browser test's reference picture).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "document/graph_document.h"
#include "platform/gdi/png_writer.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "shell/win_main.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: start_screen_png WIDTH HEIGHT FILE\n", stderr);
    return 2;
  }
  win::headless::Script script;
  script.ScreenSize(std::atoi(argv[1]), std::atoi(argv[2]));
  win::UseHeadlessBackend(std::move(script));
  int status = 1;
  {
    const auto document = std::make_unique<GraphDocument>();
    const std::shared_ptr<MainWindow> program = StartProgram(*document, win::SW_SHOWNORMAL);
    const gdi::PixelBuffer* pixels = program ? win::ClientBuffer(program->Window()) : nullptr;
    if (pixels && gdi::WritePng(*pixels, argv[3]).ok) status = 0;
  }
  win::ShutdownBackend();
  if (status != 0) std::fputs("start_screen_png: no picture\n", stderr);
  return status;
}
