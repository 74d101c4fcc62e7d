// The Qt backend's edit control, clipboard and message boxes, through real widgets (offscreen
// without a display).
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace {

using namespace win;

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND && HIWORD(w) == EN_MAXTEXT) {
    static int count = 0;
    SetWindowText(h, "maxtext " + std::to_string(++count));
  }
  return DefWindowProc(h, m, w, l);
}

void Key(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// The Qt backend for one test; the application keeps argc and argv for its life.
void StartQt() {
  static int argc = 1;
  static char name[] = "qt_backend_test";
  static char* argv[] = {name, nullptr};
  UseQtBackend(argc, argv);
}

void Pump() {
  MSG msg;
  for (int i = 0; i < 50; ++i)
    while (PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
}

TEST(QtBackend, EditLimitHoldsForKeysAndPasteAndUndoWorks) {
  StartQt();
  WindowClass cls;
  cls.name = "PLAIN";
  cls.proc = PlainProc;
  RegisterClass(cls);
  const HWND main =
      CreateWindow("PLAIN", "Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
  const HWND edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 200,
                                 main, HMENU{}, 8);
  SendMessage(edit, EM_LIMITTEXT, 32000, 0);
  SetWindowText(edit, std::string(31998, 'x'));
  SendMessage(edit, EM_SETSEL, 31998, 31998);
  SetFocus(edit);
  Pump();
  QPlainTextEdit* view = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && e->isVisible()) view = e;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->toPlainText().size(), 31998);
  Key(view, Qt::Key_A, Qt::NoModifier, "a");
  Key(view, Qt::Key_B, Qt::NoModifier, "b");
  Key(view, Qt::Key_C, Qt::NoModifier, "c");
  Pump();
  EXPECT_EQ(GetWindowTextLength(edit), 32000);
  EXPECT_EQ(view->toPlainText().size(), 32000) << "the view shows only what the control took";
  EXPECT_EQ(GetWindowText(main), "maxtext 1");
  // A paste through the system clipboard is cut to the room left.
  QGuiApplication::clipboard()->setText("12345");
  view->selectAll();
  Key(view, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
  Pump();
  EXPECT_EQ(GetWindowText(edit), "12345");
  Key(view, Qt::Key_Backspace, Qt::AltModifier, "");
  Pump();
  EXPECT_EQ(GetWindowTextLength(edit), 32000) << "Alt+Backspace undid the paste";
  DestroyWindow(main);
  EXPECT_EQ(LiveWindowCount(), 0);
  ShutdownBackend();
}

// Only the control edits its text: what an input method composes is typed into it (within its
// limit), and an edit the toolkit would make by itself (it types the text of Alt+Q, a key the
// control does not take) is put back.
TEST(QtBackend, InputMethodTextAndToolkitEditsGoThroughTheControl) {
  StartQt();
  WindowClass cls;
  cls.name = "IME";
  cls.proc = DefWindowProc;
  RegisterClass(cls);
  const HWND main = CreateWindow("IME", "Ime", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
  const HWND edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 200,
                                 main, HMENU{}, 8);
  SendMessage(edit, EM_LIMITTEXT, 7, 0);
  SetWindowText(edit, "ab\r\ncd");
  SendMessage(edit, EM_SETSEL, 0, 0);
  SetFocus(edit);
  Pump();
  QPlainTextEdit* view = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && e->isVisible()) view = e;
  ASSERT_NE(view, nullptr);
  Key(view, Qt::Key_Q, Qt::AltModifier, "q");
  Key(view, Qt::Key_Alt, Qt::NoModifier, "");  // and Alt is let go
  Pump();
  EXPECT_EQ(view->toPlainText(), "ab\ncd");
  EXPECT_EQ(GetWindowText(edit), "ab\r\ncd");
  QInputMethodEvent composed;
  composed.setCommitString(QString::fromUtf8("\xC3\xA9\xC3\xA8"));  // two accented letters
  QApplication::sendEvent(view, &composed);
  Pump();
  EXPECT_EQ(GetWindowText(edit), std::string("\xE9") + "ab\r\ncd") << "one fits the limit";
  EXPECT_EQ(view->toPlainText(), QString::fromUtf8("\xC3\xA9") + "ab\ncd");
  DestroyWindow(main);
  ShutdownBackend();
}

// Hiding the scroll bars gives their room to the client area; the window keeps its size.
TEST(QtBackend, ScrollBarsShownOrHiddenKeepTheWindowsSize) {
  StartQt();
  WindowClass cls;
  cls.name = "BARS";
  cls.proc = DefWindowProc;
  RegisterClass(cls);
  const HWND main =
      CreateWindow("BARS", "Bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 0, 400, 300);
  ShowWindow(main, SW_SHOW);
  Pump();
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Bars") top = w;
  ASSERT_NE(top, nullptr);
  const QSize size = top->size();
  const gdi::Rect client = GetClientRect(main);
  for (int round = 0; round < 2; ++round) {
    ShowScrollBar(main, SB_BOTH, false);
    Pump();
    EXPECT_EQ(top->size(), size) << round;
    EXPECT_GT(GetClientRect(main).Width(), client.Width()) << round;
    ShowScrollBar(main, SB_BOTH, true);
    Pump();
    EXPECT_EQ(top->size(), size) << round;
    EXPECT_EQ(GetClientRect(main), client) << round;
  }
  DestroyWindow(main);
  ShutdownBackend();
}

// The editor swaps its menu in and out; the popups of a menu taken off the bar must go with it
// (each one that was shown keeps a window buffer while it lives).
TEST(QtBackend, SwappingMenusLeavesNoPopupsBehind) {
  StartQt();
  RegisterMenuResource("SWAPA", MenuTemplate{{MenuPopup("&File", {MenuCommand("&Open", 1)}),
                                              MenuPopup("&View", {MenuPopup("&Sub", {MenuCommand(
                                                                                 "&Grid", 2)})})}});
  RegisterMenuResource("SWAPB", MenuTemplate{{MenuPopup("&Edit", {MenuCommand("E&xit", 3)})}});
  WindowClass cls;
  cls.name = "SWAP";
  cls.proc = DefWindowProc;
  RegisterClass(cls);
  const HWND main = CreateWindow("SWAP", "Swap", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300);
  const HMENU a = LoadMenu("SWAPA");
  const HMENU b = LoadMenu("SWAPB");
  ShowWindow(main, SW_SHOW);
  const auto popups = [] {
    // Widgets go at the next wait for input, as in the program's message loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* w : QApplication::allWidgets()) count += qobject_cast<QMenu*>(w) != nullptr;
    return count;
  };
  SetMenu(main, a);
  Pump();
  const int withA = popups();
  EXPECT_GE(withA, 3);
  for (int round = 0; round < 20; ++round) {
    SetMenu(main, b);
    Pump();
    SetMenu(main, a);
    Pump();
  }
  EXPECT_EQ(popups(), withA);
  SetMenu(main, HMENU{});
  DestroyWindow(main);
  DestroyMenu(a);
  DestroyMenu(b);
  ShutdownBackend();
}

TEST(QtBackend, ClipboardBitmapsAndTextGoThroughTheSystemClipboard) {
  StartQt();
  gdi::PixelBuffer bitmap(4, 3, gdi::RGB(10, 20, 30));
  bitmap.Set(1, 2, gdi::RGB(200, 100, 50));
  ASSERT_TRUE(OpenClipboard(HWND{}));
  EmptyClipboard();
  SetClipboardBitmap(bitmap);
  SetClipboardText("caf\xE9");  // single-byte text
  CloseClipboard();
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(4, 3));
  EXPECT_EQ(image.pixelColor(1, 2), QColor(200, 100, 50));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("café"));
  EXPECT_EQ(GetClipboardBitmap(), bitmap);
  EXPECT_EQ(GetClipboardText(), "caf\xE9");
  ShutdownBackend();
}

// A long computation polls Escape: presses made meanwhile are seen, other input is swallowed
// and no message reaches the program until it takes messages again.
TEST(QtBackend, KeysPressedDuringComputationAreSeenAndClicksSwallowed) {
  StartQt();
  WindowClass cls;
  cls.name = "PLAIN";
  cls.proc = PlainProc;
  RegisterClass(cls);
  const HWND main = CreateWindow("PLAIN", "Work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
  Pump();
  QWidget* client = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (w->accessibleName() == "Work client area") client = w;
  ASSERT_NE(client, nullptr);
  QCoreApplication::postEvent(
      client,
      new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), client->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(client,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QElapsedTimer clock;
  clock.start();
  bool escape = false;
  while (!escape && clock.elapsed() < 3000) {
    escape = GetAsyncKeyState(VK_ESCAPE) < 0;
    QThread::msleep(1);
  }
  EXPECT_TRUE(escape);
  EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0) << "the button press was recorded";
  MSG msg;
  EXPECT_FALSE(PeekMessage(msg, HWND{}, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(msg, HWND{}, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
  DestroyWindow(main);
  ShutdownBackend();
}

// A message box as the user sees it, answered by one key where Qt has the focus. When the key
// answers nothing the box stays open, and is then closed with its last button.
struct KeyedBox {
  int answer = 0;
  bool stayedOpen = false;
  QStringList buttons;
  QString defaultButton;
};

KeyedBox AskWithKey(unsigned style, int key, Qt::KeyboardModifiers mods, const QString& text) {
  KeyedBox out;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    timer.stop();
    for (QAbstractButton* b : box->buttons()) out.buttons << b->text();
    out.buttons.sort();
    if (box->defaultButton()) out.defaultButton = box->defaultButton()->text();
    QWidget* target = QApplication::focusWidget();
    Key(target ? target : box, key, mods, text);
    out.stayedOpen = box->isVisible();
    if (out.stayedOpen) box->buttons().back()->click();
  });
  timer.start(5);
  out.answer = MessageBox(HWND{}, "Save Current Changes: ", "VORTELIN", style | MB_ICONQUESTION);
  return out;
}

TEST(QtBackend, MessageBoxButtonsAnswerToTheirLettersEnterAndEscape) {
  StartQt();
  struct Case {
    unsigned style;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int answer;  // 0: the box stays open
  } cases[] = {
      {MB_YESNOCANCEL, Qt::Key_Y, Qt::NoModifier, "y", IDYES},
      {MB_YESNOCANCEL, Qt::Key_N, Qt::NoModifier, "n", IDNO},
      {MB_YESNOCANCEL, Qt::Key_N, Qt::ShiftModifier, "N", IDNO},
      {MB_YESNOCANCEL, Qt::Key_N, Qt::AltModifier, "", IDNO},
      {MB_YESNOCANCEL, Qt::Key_Escape, Qt::NoModifier, "", IDCANCEL},
      {MB_YESNOCANCEL, Qt::Key_Return, Qt::NoModifier, "\r", IDYES},
      {MB_YESNOCANCEL, Qt::Key_C, Qt::NoModifier, "c", 0},
      {MB_YESNOCANCEL, Qt::Key_Y, Qt::ControlModifier, "", 0},
      {MB_YESNO, Qt::Key_Escape, Qt::NoModifier, "", 0},  // Qt alone would take No
      {MB_YESNO, Qt::Key_Y, Qt::NoModifier, "y", IDYES},
      {MB_OKCANCEL, Qt::Key_Escape, Qt::NoModifier, "", IDCANCEL},
      {MB_OKCANCEL, Qt::Key_O, Qt::NoModifier, "o", 0},
      {MB_OK, Qt::Key_Escape, Qt::NoModifier, "", IDOK},
      {MB_OK, Qt::Key_Enter, Qt::NoModifier, "\r", IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " key " << c.key << " mods " << c.mods.toInt());
    const KeyedBox box = AskWithKey(c.style, c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(box.stayedOpen, c.answer == 0);
    if (c.answer) {
      EXPECT_EQ(box.answer, c.answer);
    }
  }
  const KeyedBox yesNoCancel = AskWithKey(MB_YESNOCANCEL, Qt::Key_Y, Qt::NoModifier, "y");
  EXPECT_EQ(yesNoCancel.buttons, (QStringList{"&No", "&Yes", "Cancel"}));
  EXPECT_EQ(yesNoCancel.defaultButton, "&Yes");
  EXPECT_EQ(AskWithKey(MB_OKCANCEL, Qt::Key_Escape, Qt::NoModifier, "").buttons,
            (QStringList{"Cancel", "OK"}));
  ShutdownBackend();
}

}  // namespace
