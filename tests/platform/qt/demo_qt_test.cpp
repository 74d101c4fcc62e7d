// The demonstration program on the Qt backend (offscreen when there is no display), driven
// through its real widgets: menus, dialog controls and message boxes.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <cstdlib>

#include "demo/demo_program.h"
#include "demo/qt_robot.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"

namespace {

// Sends a key press and a key release synchronously for each character. The key code is the
// upper-cased character, and a newline is sent as Return with "\r" as its text.
void TypeInto(QWidget* target, const QString& text) {
  for (QChar c : text) {
    const int key =
        c == '\n' ? static_cast<int>(Qt::Key_Return) : static_cast<int>(c.toUpper().unicode());
    const QString typed = c == '\n' ? QString("\r") : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
}

bool AnswerBox(const QString& title, QMessageBox::StandardButton button) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // Returns false unless the active modal widget is a message box with this title; otherwise it
  // clicks the given button.
  if (!box || box->windowTitle() != title) return false;
  box->button(button)->click();
  return true;
}

TEST(DemoQt, RealWidgetsDriveTheProgram) {
  int argc = 1;
  // QApplication keeps argc and argv for its whole lifetime, so the name is static.
  static char name[] = "demo_qt_test";
  char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  const QString main = "VORTELIN Demo";
  const QString dialog = "Demonstration Dialog";
  QColor shown;
  QString nameAccessible;
  QString editorText;
  using demo::QtRobot;
  // Each step runs once the previous one has returned true; false reports that its window or
  // widget is not there yet.
  QtRobot robot({
      [&] { return QtRobot::Choose(main, "&Dialog..."); },
      [&] {
        QWidget* d = QtRobot::Window(dialog);
        auto* edit = QtRobot::Child<QLineEdit>(d);
        if (!edit) return false;
        nameAccessible = edit->accessibleName();
        edit->setFocus();
        edit->selectAll();
        TypeInto(edit, "Qt curve");
        return true;
      },
      [&] {
        return QtRobot::Window(dialog) &&
               (QtRobot::Child<QAbstractButton>(QtRobot::Window(dialog), "&Large")->click(), true);
      },
      [&] {
        QtRobot::Child<QAbstractButton>(QtRobot::Window(dialog), "&Bold")->click();
        return true;
      },
      [&] {
        // Row 3 is the item that the outcome below reports as "Area".
        QtRobot::Child<QListWidget>(QtRobot::Window(dialog))->setCurrentRow(3);
        return true;
      },
      [&] {
        QtRobot::Child<QAbstractButton>(QtRobot::Window(dialog), "OK")->click();
        return true;
      },
      [&] { return !QtRobot::Window(dialog) && QtRobot::Choose(main, "&Question"); },
      [&] { return AnswerBox("Question", QMessageBox::No); },
      [&] { return QtRobot::Choose(main, "&Yes/No/Cancel"); },
      [&] { return AnswerBox("Editor", QMessageBox::Cancel); },
      [&] { return QtRobot::Choose(main, "&Editor\tF2"); },
      [&] {
        auto* editor = QtRobot::Child<QPlainTextEdit>(QtRobot::Window(main));
        if (!editor || !editor->isVisible()) return false;
        editor->setFocus();
        TypeInto(editor, "1 2\n3 4");
        return true;
      },
      [&] {
        editorText = QtRobot::Child<QPlainTextEdit>(QtRobot::Window(main))->toPlainText();
        // The menu text is matched as written, including its leading space.
        return QtRobot::Choose(main, " E&xit Editor");
      },
      [&] {
        QWidget* w = QtRobot::Window(main);
        const QImage grab = w->grab().toImage();
        // A point of the client area: the drawing layer's background colour.
        QWidget* client = w->findChild<QWidget*>();
        for (QWidget* c : w->findChildren<QWidget*>())
          if (c->accessibleName().endsWith("client area")) client = c;
        // The pixel at (10,10) of the client area shows the background colour.
        shown = client->grab().toImage().pixelColor(10, 10);
        return QtRobot::Choose(main, "E&xit");
      },
  });
  // Runs the program's own loop while the robot drives it from within.
  const int code = demo::Run();
  EXPECT_FALSE(robot.timedOut);
  EXPECT_TRUE(robot.Done());
  EXPECT_EQ(code, 0);
  const demo::Outcome& out = demo::LastOutcome();
  EXPECT_EQ(out.dialogResult, 1);
  EXPECT_EQ(out.name, "Qt curve");
  EXPECT_EQ(out.size, demo::kLarge);
  EXPECT_TRUE(out.bold);
  EXPECT_EQ(out.item, "Area");
  EXPECT_EQ(out.answers[1], win::IDNO);
  EXPECT_EQ(out.answers[2], win::IDCANCEL);
  EXPECT_EQ(editorText, "1 2\n3 4");
  EXPECT_EQ(nameAccessible, "Name:");
  EXPECT_EQ(shown, QColor(255, 255, 240));
  EXPECT_EQ(win::LiveWindowCount(), 0);
  win::ShutdownBackend();
}

}  // namespace

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  // With no display, Qt uses the offscreen platform; overwrite 0 keeps a platform already chosen
  // in the environment.
  if (!display || !*display) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
