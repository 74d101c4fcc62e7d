// The demonstration program in a real window. With --screenshot DIR it shows the main window,
// the dialog, the editor and a message box, saves a picture of each into DIR and ends.
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <cstring>

#include "demo/demo_program.h"
#include "demo/qt_robot.h"
#include "platform/backend.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
  win::UseQtBackend(argc, argv);
  QString dir;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--screenshot") == 0) dir = argv[i + 1];
  if (dir.isEmpty()) {
    const int code = demo::Run();
    win::ShutdownBackend();
    return code;
  }

  using demo::QtRobot;
  const QString main = "VORTELIN Demo";
  auto shoot = [dir](const QString& name, QWidget* w) {
    if (!w) return false;
    w->grab().save(QDir(dir).filePath(name + ".png"));
    if (QScreen* screen = QGuiApplication::primaryScreen())
      screen->grabWindow(0).save(QDir(dir).filePath(name + "_screen.png"));
    return true;
  };
  int wait = 0;
  auto settle = [&wait] { return ++wait % 5 == 0; };  // a few ticks for the window to show
  QtRobot robot({
      settle,
      [&] { return shoot("main", QtRobot::Window(main)); },
      [&] { return QtRobot::Choose(main, "&Dialog..."); },
      settle,
      [&] { return shoot("dialog", QtRobot::Window("Demonstration Dialog")); },
      [&] {
        QWidget* d = QtRobot::Window("Demonstration Dialog");
        return d && (QtRobot::Child<QAbstractButton>(d, "Cancel")->click(), true);
      },
      [&] { return QtRobot::Choose(main, "&Stop"); },
      settle,
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        shoot("message_box", box);
        box->button(QMessageBox::Ok)->click();
        return true;
      },
      [&] { return QtRobot::Choose(main, "&Editor\tF2"); },
      settle,
      [&] { return shoot("editor", QtRobot::Window(main)); },
      [&] { return QtRobot::Choose(main, " E&xit Editor"); },
      [&] { return QtRobot::Choose(main, "E&xit"); },
  });
  const int code = demo::Run();
  win::ShutdownBackend();
  return code;
}
