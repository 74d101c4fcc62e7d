// The program's main window on the Qt backend (offscreen when there is no display).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/backend.h"
#include "platform/menu.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "shell/config_file.h"
#include "document/graph_document.h"
#include "document/palette.h"
#include "shell/win_main.h"

namespace {

TEST(QtMainWindow, StartsDrawsAndRunsItsMessageLoop) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto directory = std::filesystem::temp_directory_path() / "vortelin_qt_window_test";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);

  // The application object keeps argc and argv for the life of the process.
  static int argc = 1;
  static char name[] = "shell_window_qt_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  const auto document = std::make_unique<GraphDocument>();
  // A configuration file, so that no note waits for an answer at start-up.
  ResetDocumentDefaults(*document);
  ASSERT_TRUE(WriteConfig(*document));
  *document = GraphDocument{};
  {
    const std::shared_ptr<MainWindow> program = StartProgram(*document, win::SW_SHOWNORMAL);
    ASSERT_NE(program, nullptr);
    const win::HWND window = program->Window();
    EXPECT_TRUE(win::IsWindowVisible(window));
    EXPECT_EQ(win::GetMenuItemCount(win::GetMenu(window)), 11);
    const gdi::PixelBuffer& pixels = *win::ClientBuffer(window);
    const int cx = pixels.Width() / 2, cy = pixels.Height() / 2;
    EXPECT_EQ(pixels.Get(cx, cy - (std::min(cx, cy) - 4)), PaletteColor(15));
    // Through the real queue: the grid toggle, then Exit.
    win::PostMessage(window, win::WM_COMMAND, cmd::kGridF2D, 0);
    win::PostMessage(window, win::WM_COMMAND, cmd::kExit, 0);
    EXPECT_EQ(RunMessageLoop(*program), 0);
    EXPECT_EQ(document->showGrid, 0);
  }
  win::ShutdownBackend();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

}  // namespace
