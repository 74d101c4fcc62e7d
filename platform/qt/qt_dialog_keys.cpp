/*
 * Routes a dialog's keyboard from Qt widgets to the window layer. WatchDialogKeys stores the
 * presented window's id on the widget as a property and installs a DialogKeys filter; the filter
 * reads that id on every event. DialogTakes decides which key presses and releases belong to the
 * layer; those are passed to ForwardKey and consumed, so Qt's focus chain and shortcuts never see
 * them. When a key press or focus-in arrives on a window that is not a dialog surface, TakeFocus
 * runs first.
 */
#include "platform/qt/qt_dialog_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/qt/qt_widgets.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace win::qt {
namespace {

// Written by WatchDialogKeys and read back by the filter; the handle is stored as an unsigned int.
constexpr const char* kWindowProperty = "vortelinWindow";

bool IsLetterOrDigit(const QKeyEvent& e) {
  const int key = e.key();
  return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// Ctrl+Alt combinations are excluded: Alt+S counts as a mnemonic, Ctrl+Alt+S does not.
bool IsMnemonicKey(const QKeyEvent& e) {
  return IsLetterOrDigit(e) && (e.modifiers() & Qt::AltModifier) &&
         !(e.modifiers() & Qt::ControlModifier);
}

bool IsArrow(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// The keys the layer's dialog handling takes from `widget`.
bool DialogTakes(const QObject* widget, const QKeyEvent& e) {
  // Any Ctrl combination, including Ctrl+Tab, stays with the widget.
  if (e.modifiers() & Qt::ControlModifier) return false;
  switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return qobject_cast<const QPlainTextEdit*>(widget) == nullptr;  // a new line there
    default:
      break;
  }
  const bool button = qobject_cast<const QAbstractButton*>(widget) != nullptr;
  // Arrows are taken only on buttons; in a text field they still move the caret.
  if (IsArrow(e.key())) return button;
  // A button types nothing: a plain letter there is a mnemonic letter for the layer.
  if (button && IsLetterOrDigit(e) && !(e.modifiers() & Qt::MetaModifier)) return true;
  return IsMnemonicKey(e);
}

class DialogKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The id is read before the event type is known; a key is forwarded only after IsWindow
    // accepts it.
    const HWND window{watched->property(kWindowProperty).toUInt()};
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // Alt+letter is the dialog's, not a Qt shortcut's: it comes as a key press.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsMnemonicKey(*key)) {
          key->accept();
          return true;
        }
        break;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!DialogTakes(watched, *key) || !IsWindow(window)) break;
        // Releases are forwarded as well as presses, so the layer sees both halves of each key;
        // focus is taken only on the press.
        const bool down = event->type() == QEvent::KeyPress;
        if (down && !IsDialogSurface(window)) TakeFocus(window);
        ForwardKey(key, down);
        return true;
      }
      case QEvent::FocusIn:
        if (!IsDialogSurface(window)) TakeFocus(window);
        break;
      default:
        break;
    }
    // Events the filter does not consume continue to the widget.
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool IsDialogSurface(HWND window) {
    const detail::Window* w = detail::HasSystem() ? detail::System().Find(window) : nullptr;
    // With no system or an unknown handle this is false, so TakeFocus is still called.
    return w && !(w->style & WS_CHILD);
  }
};

}  // namespace

void WatchDialogKeys(QWidget* widget, HWND window) {
  widget->setProperty(kWindowProperty, QVariant::fromValue(window.id));
  // Parenting the filter to the widget ends its life with the widget's.
  widget->installEventFilter(new DialogKeys(widget));  // owned by the widget
}

}  // namespace win::qt
