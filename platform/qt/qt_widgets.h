#pragma once
// The widgets that present the layer's windows. Each knows its window handle and turns the
// user's input into win::input calls; the backend keeps them in step with the layer's state.

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointF>
#include <QScrollBar>
#include <QWidget>

class QKeyEvent;

#include "platform/handles.h"

namespace win::qt {

// True while the program computes and polls keys: nothing of the program may run then.
inline bool& PollingActive() {
  static bool active = false;
  return active;
}

// A window's client pixels; mouse and keys go to the window.
class ClientView : public QWidget {
 public:
  ClientView(HWND window, QWidget* parent);
  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] QSize sizeHint() const override;
  // Set while the backend itself sizes the widget (no resize report then).
  bool sizing = false;
  // A user resize that came while the program computed; reported when it is done.
  bool resizePending = false;
  void ReportSize();
  // Set by the first paint: the window is on the screen.
  bool paintedOnce = false;
  // Screen pixels per pixel of the window's buffer (a dialog enlarged for a large font).
  QPointF scale{1.0, 1.0};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  HWND window_;
};

// A top-level window or dialog: menu bar, client view, scroll bars.
class TopWindow : public QWidget {
 public:
  TopWindow(HWND window, bool dialog, QWidget* owner);
  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] bool IsDialog() const { return dialog_; }
  ClientView* client = nullptr;
  QMenuBar* menuBar = nullptr;
  QScrollBar* hbar = nullptr;
  QScrollBar* vbar = nullptr;
  bool syncing = false;  // set while the backend moves the bars

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Files from a file manager (the window accepts drops while the program asks for them).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Connect(QScrollBar* bar, int which);
  HWND window_;
  bool dialog_;
};

// Edit controls: editing keys go to the layer's edit control (which keeps the limit, undo and
// notifications); Qt moves the caret and selects, and the selection is reported back.
class LineEditView : public QLineEdit {
 public:
  LineEditView(HWND window, QWidget* parent);
  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] QString ShownText() const { return text(); }
  bool syncing = false;
  void ReportSelection();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  HWND window_;
};

class TextEditView : public QPlainTextEdit {
 public:
  TextEditView(HWND window, QWidget* parent);
  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] QString ShownText() const { return toPlainText(); }
  bool syncing = false;
  void ReportSelection();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData*) override {}  // drops go nowhere

 private:
  HWND window_;
};

// Text positions: the layer keeps "\r\n" where the text has it, the view shows "\n".
[[nodiscard]] QString ToView(const std::string& text);
[[nodiscard]] long ViewToModel(const std::string& text, int viewPos);
[[nodiscard]] int ModelToView(const std::string& text, long modelPos);

// Text of the single-byte character set.
[[nodiscard]] QString FromBytes(const std::string& text);
[[nodiscard]] std::string ToBytes(const QString& text);
// A key of the toolkit as the layer's key message (to the window with the layer's focus).
void ForwardKey(QKeyEvent* event, bool down);
// The layer's focus follows the toolkit's to `window`.
void TakeFocus(HWND window);
// "&Open" -> "Open" (for labels and accessible names).
[[nodiscard]] QString WithoutMnemonic(const std::string& text);

}  // namespace win::qt
