// VORTELIN: the program on the Qt backend.
//
// The command line is read before Qt starts, so that --help and --version need no display (see
// ProgramUsage()). One more option exists for the window smoke test only: --smoke-test reports on standard output when the first frame is painted (with the start-up
// time and whether the start screen's circle is in it), and the live drawing objects and
// windows before the start and after the end, which must match (the monkey test checks them).

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program_options.h"
#include "platform/backend.h"
#include "platform/gdi/objects.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "document/graph_document.h"
#include "shell/program_document.h"
#include "document/palette.h"
#include "shell/win_main.h"

namespace {

void PrintLiveObjects(const char* when) {
  std::printf("live objects %s: gdi %d, windows %d\n", when, gdi::LiveObjectCount(),
              win::LiveWindowCount());
  std::fflush(stdout);
}

// The start screen's circle: white at the top of the client area's centre line.
bool StartScreenCircleShown(win::HWND window) {
  const gdi::PixelBuffer* pixels = win::ClientBuffer(window);
  if (!pixels) return false;
  const int cx = pixels->Width() / 2, cy = pixels->Height() / 2;
  const int r = std::min(cx, cy) - 4;
  return pixels->Get(cx, cy - r) == PaletteColor(15) && pixels->Get(2, 2) == PaletteColor(0);
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  // Pictures (window contents, captures, images) are large and come and go. A fixed threshold
  // keeps them out of the heap, so their memory goes back to the system when they are freed;
  // with the default moving threshold the heap kept about 5 MB more after a few minutes of use.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  const ProgramOptions options = ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
  switch (options.action) {
    case ProgramAction::Help:
      std::fputs(ProgramUsage(), stdout);
      return 0;
    case ProgramAction::Version:
      std::printf("vortelin %s\n", ProgramVersion());
      return 0;
    case ProgramAction::UsageError:
      std::fprintf(stderr, "vortelin: %s\n", options.usageError.c_str());
      return 2;
    case ProgramAction::Run:
      break;
  }
  const bool smokeTest = options.smokeTest;
  win::UseQtBackend(argc, argv);
  if (smokeTest) PrintLiveObjects("at start");

  int exitCode = 0;
  {
    const std::shared_ptr<MainWindow> program = StartProgram(TheDocument(), win::SW_SHOWNORMAL);
    if (program) {
      if (smokeTest) {
        // StartProgram returns after the first paint (UpdateWindow).
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        const bool circle = StartScreenCircleShown(program->Window());
        const gdi::Rect frame = win::GetWindowRect(program->Window());
        std::printf("first frame after %lld ms, start screen circle %s, window %dx%d at %d,%d\n",
                    static_cast<long long>(elapsed.count()), circle ? "shown" : "MISSING",
                    frame.Width(), frame.Height(), frame.left, frame.top);
        std::fflush(stdout);
        if (!circle) exitCode = 1;
      }
      if (exitCode == 0) exitCode = RunMessageLoop(*program);
    }
  }
  if (smokeTest) PrintLiveObjects("at exit");
  win::ShutdownBackend();
  return exitCode;
}
