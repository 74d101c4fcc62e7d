// The program's main window on the Qt backend (offscreen when there is no display).

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <vector>

#include "document/graph_document.h"
#include "document/palette.h"
#include "platform/backend.h"
#include "platform/menu.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "shell/config_file.h"
#include "shell/program_document.h"
#include "shell/win_main.h"
#include "tests/platform/demo/qt_robot.h"

namespace {

// Runs the whole program on the Qt backend: a configuration is written first, the program starts
// over a cleared document, and its window, menu bar and one pixel are checked before two commands
// go through the real message loop.
TEST(QtMainWindow, StartsDrawsAndRunsItsMessageLoop) {
  // Without a DISPLAY variable Qt is told to use its offscreen platform; the last argument 1
  // overwrites any value already set.
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto directory = std::filesystem::temp_directory_path() / "vortelin_qt_window_test";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  // The test works inside its own temporary directory, so the configuration file lands there; the
  // old directory is kept to be restored at the end.
  std::filesystem::current_path(directory);

  // The application object keeps argc and argv for the life of the process.
  static int argc = 1;
  // argv needs non-const char pointers, so the name is a writable static array rather than a
  // string literal.
  static char name[] = "shell_window_qt_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  const auto document = std::make_unique<GraphDocument>();
  // A configuration file, so that no note waits for an answer at start-up.
  ResetDocumentDefaults(*document);
  ASSERT_TRUE(WriteConfig(*document));
  *document = GraphDocument{};
  {
    // The program lives only in this block, so it is destroyed before the backend is shut down
    // below.
    const std::shared_ptr<MainWindow> program = StartProgram(*document, win::SW_SHOWNORMAL);
    ASSERT_NE(program, nullptr);
    const win::HWND window = program->Window();
    EXPECT_TRUE(win::IsWindowVisible(window));
    EXPECT_EQ(win::GetMenuItemCount(win::GetMenu(window)), 11);
    const gdi::PixelBuffer& pixels = *win::ClientBuffer(window);
    const int cx = pixels.Width() / 2, cy = pixels.Height() / 2;
    // The probe lies min(cx, cy) - 4 pixels above the centre; on a 600 x 400 buffer that is (300,
    // 4), and it must be palette colour 15.
    EXPECT_EQ(pixels.Get(cx, cy - (std::min(cx, cy) - 4)), PaletteColor(15));
    // Through the real queue: the grid toggle, then Exit.
    win::PostMessage(window, win::WM_COMMAND, cmd::kGridF2D, 0);
    win::PostMessage(window, win::WM_COMMAND, cmd::kExit, 0);
    // Both posted commands wait in the queue until the loop runs and are handled in posting order,
    // so the grid toggle comes before Exit ends the loop with 0.
    EXPECT_EQ(RunMessageLoop(*program), 0);
    EXPECT_EQ(document->showGrid, 0);
  }
  win::ShutdownBackend();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

// Delivers a press and its release to one widget at once through sendEvent, bypassing the event
// queue, with no modifiers and the given text.
void PressKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Options > Editor, a line typed, Exit Editor: the question about the changes is answered with
// one plain letter, as the program's users did.
TEST(QtMainWindow, EditorsExitQuestionIsAnsweredByYOrN) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto directory = std::filesystem::temp_directory_path() / "vortelin_qt_editor_exit_test";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  static int argc = 1;
  static char name[] = "shell_window_qt_test";
  static char* argv[] = {name, nullptr};
  const auto document = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*document);
  ASSERT_TRUE(WriteConfig(*document));
  struct Case {
    int key;
    const char* text;
    const char* fileAfter;
  } cases[] = {{Qt::Key_Y, "y", "1 2"}, {Qt::Key_N, "n", "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case first resets the file to "old", so the N case can show that nothing was saved.
    std::ofstream("notes.dat") << "old";
    win::UseQtBackend(argc, argv);  // a fresh program each time
    *document = GraphDocument{};
    std::shared_ptr<MainWindow> program = StartProgram(*document, win::SW_SHOWNORMAL);
    ASSERT_NE(program, nullptr);
    const win::HWND window = program->Window();
    // A reference into the program's working state; editor.active is copied out of it before the
    // program is reset below.
    EditorState& editor = program->Working().editor;
    StoreText(editor.fileName, "notes.dat");
    win::PostMessage(window, win::WM_COMMAND, cmd::kEditor, 0);
    QString question, exitQuestion;
    bool done = false;
    using demo::QtRobot;
    {
      // Each step returns false while what it waits for is not there yet, and true once it has
      // acted.
      std::vector<QtRobot::Step> steps{
          [&] {
            auto* edit = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
            if (!edit || !edit->isVisible()) return false;
            for (const char k : std::string("1 2"))
              PressKey(edit, k == ' ' ? Qt::Key_Space : Qt::Key_0 + (k - '0'), QString(QChar(k)));
            return true;
          },
          [&] {
            if (editor.modified != 1) return false;  // the keys are not in yet
            // Exit Editor is posted only after the typed keys have marked the editor modified, so
            // there are changes to ask about.
            win::PostMessage(window, win::WM_COMMAND, cmd::kEditorExit, 0);
            return true;
          },
          [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return false;
            question = box->text();
            QWidget* focus = QApplication::focusWidget();
            // The answer goes to the focused widget in the box, or to the box itself when nothing
            // has focus.
            PressKey(focus ? focus : box, c.key, QString::fromLatin1(c.text));
            return true;
          },
          [&] {
            if (QApplication::activeModalWidget()) return false;
            win::PostMessage(window, win::WM_COMMAND, cmd::kExit, 0);
            return true;
          },
      };
      // Text left unsaved is asked about once more before the program ends; N ends it.
      if (c.key == Qt::Key_N)
        steps.push_back([&] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (!box || !box->isVisible()) return false;
          exitQuestion = box->text();
          QWidget* focus = QApplication::focusWidget();
          PressKey(focus ? focus : box, Qt::Key_N, "n");
          return true;
        });
      QtRobot robot(std::move(steps));
      EXPECT_EQ(RunMessageLoop(*program), 0);
      done = robot.Done() && !robot.timedOut;
    }
    const std::int16_t editorActive = editor.active;
    // The program is destroyed before the backend is shut down, and the next case installs a fresh
    // backend.
    program.reset();
    win::ShutdownBackend();
    EXPECT_TRUE(done);
    EXPECT_EQ(question, "Save Current Changes: notes.dat");
    if (c.key == Qt::Key_N) {
      EXPECT_EQ(exitQuestion, "Save Current Changes: notes.dat");
    }
    // Y must have saved the typed "1 2" over the file; N leaves "old".
    EXPECT_EQ(ReadFile("notes.dat"), c.fileAfter);
    EXPECT_EQ(editorActive, 0);
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

}  // namespace
