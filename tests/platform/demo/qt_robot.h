#pragma once
// Drives the Qt widgets of a running program as a user would: a timer works through a list of
// steps, each retried until it succeeds (it runs inside modal loops as well).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace demo {

class QtRobot {
 public:
  using Step = std::function<bool()>;
  explicit QtRobot(std::vector<Step> steps, int timeoutMs = 20000) : steps_(std::move(steps)) {
    elapsed_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this, timeoutMs] {
      if (elapsed_.elapsed() > timeoutMs) {
        timedOut = true;
        timer_.stop();
        QApplication::closeAllWindows();
        return;
      }
      if (next_ < steps_.size() && !busy_) {
        busy_ = true;  // a step may open a modal loop in which the timer fires again
        const std::size_t current = next_;
        ++next_;
        if (!steps_[current]()) next_ = current;  // not ready yet: retry later
        busy_ = false;
      }
    });
    timer_.start(40);
  }
  [[nodiscard]] bool Done() const { return next_ >= steps_.size(); }
  bool timedOut = false;

  static QWidget* Window(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
  }
  static QAction* Action(QWidget* window, const QString& text) {
    if (!window) return nullptr;
    for (QAction* a : window->findChildren<QAction*>())
      if (a->text() == text) return a;
    return nullptr;
  }
  // Opens the popups on the way (as a user does) and chooses the item.
  static bool Choose(const QString& windowTitle, const QString& text) {
    QWidget* window = Window(windowTitle);
    QAction* action = Action(window, text);
    if (!action || !action->isEnabled()) return false;
    for (QMenu* menu : window->findChildren<QMenu*>())
      if (menu->actions().contains(action)) {
        std::vector<QMenu*> chain{menu};
        for (QWidget* p = menu->parentWidget(); qobject_cast<QMenu*>(p); p = p->parentWidget())
          chain.insert(chain.begin(), qobject_cast<QMenu*>(p));
        for (QMenu* m : chain) emit m->aboutToShow();
      }
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    return true;
  }
  template <typename T>
  static T* Child(QWidget* window, const QString& text = {}) {
    if (!window) return nullptr;
    for (T* c : window->findChildren<T*>()) {
      if (text.isEmpty()) return c;
      if constexpr (std::is_base_of_v<QAbstractButton, T>)
        if (c->text() == text) return c;
    }
    return nullptr;
  }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool busy_ = false;
  QTimer timer_;
  QElapsedTimer elapsed_;
};

}  // namespace demo
