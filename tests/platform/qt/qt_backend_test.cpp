// The Qt backend's edit control, clipboard and message boxes, through real widgets (offscreen
// without a display).
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/printer_port.h"
#include "platform/qt/rgb32_pixels.h"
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

// The window's pixels (bytes R, G, B, 0) reach the screen as 0xffRRGGBB, every one of a run
// that does not fill whole vector steps, each channel in its own place.
TEST(QtBackend, PixelsGoToTheScreenWithTheirChannelsInPlace) {
  std::vector<std::uint32_t> from(19), to(19, 0);
  for (std::uint32_t i = 0; i < from.size(); ++i)
    from[i] = (i + 1) | (i + 0x40) << 8 | (i + 0x80) << 16;  // R, G, B
  win::qt::CopyAsRgb32(from.data(), to.data(), from.size());
  for (std::uint32_t i = 0; i < to.size(); ++i) {
    const QColor shown = QColor::fromRgb(to[i]);
    EXPECT_EQ(shown.red(), static_cast<int>(i + 1)) << i;
    EXPECT_EQ(shown.green(), static_cast<int>(i + 0x40)) << i;
    EXPECT_EQ(shown.blue(), static_cast<int>(i + 0x80)) << i;
    EXPECT_EQ(to[i] >> 24, 0xFFu) << i;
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

// The editing keys of the edit control, typed into the real view with the text the toolkit
// gives them under X11 (Delete and Shift+Del 127, Backspace 8, Ctrl+Ins and Shift+Ins none), do what the editor's menu says (Undo Alt+BkSp, Cut Shift+Del, Copy Ctrl+Ins,
// Paste Shift+Ins, Clear Del) and never type a character of their own.
TEST(QtBackend, EditingKeysEditAndTypeNoControlCharacters) {
  StartQt();
  WindowClass cls;
  cls.name = "KEYS";
  cls.proc = DefWindowProc;
  RegisterClass(cls);
  const HWND main = CreateWindow("KEYS", "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
  const HWND edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 200,
                                 main, HMENU{}, 8);
  SetFocus(edit);
  Pump();
  QPlainTextEdit* view = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<QPlainTextEdit*>(w); e && e->isVisible()) view = e;
  ASSERT_NE(view, nullptr);
  const QString del(QChar(0x7F));
  struct Case {
    const char* name;
    int start, end;  // the selection before the key
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    const char* after;
    const char* clipboard;  // after the key
  } cases[] = {
      {"Delete at the start", 0, 0, Qt::Key_Delete, Qt::NoModifier, del, "bc", "clip"},
      {"Delete at the end", 3, 3, Qt::Key_Delete, Qt::NoModifier, del, "abc", "clip"},
      {"Delete of all", 0, 3, Qt::Key_Delete, Qt::NoModifier, del, "", "clip"},
      {"Delete without text", 1, 1, Qt::Key_Delete, Qt::NoModifier, "", "ac", "clip"},
      {"Backspace", 3, 3, Qt::Key_Backspace, Qt::NoModifier, "\b", "ab", "clip"},
      {"Backspace of a selection", 0, 2, Qt::Key_Backspace, Qt::NoModifier, "\b", "c", "clip"},
      {"Shift+Del cuts", 0, 2, Qt::Key_Delete, Qt::ShiftModifier, del, "c", "ab"},
      {"Ctrl+Ins copies", 1, 3, Qt::Key_Insert, Qt::ControlModifier, "", "abc", "bc"},
      {"Shift+Ins pastes", 1, 1, Qt::Key_Insert, Qt::ShiftModifier, "", "aclipbc", "clip"},
      {"Ctrl+Backspace", 3, 3, Qt::Key_Backspace, Qt::ControlModifier, "\b", "ab", "clip"},
      {"Escape", 1, 1, Qt::Key_Escape, Qt::NoModifier, "\x1b", "abc", "clip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWindowText(edit, "abc");
    SendMessage(edit, EM_SETSEL, c.start, c.end);
    QGuiApplication::clipboard()->setText("clip");
    Pump();
    Key(view, c.key, c.mods, c.text);
    Pump();
    EXPECT_EQ(GetWindowText(edit), c.after);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
  }
  // Alt+Backspace undoes the last edit, here a Delete.
  SetWindowText(edit, "abc");
  SendMessage(edit, EM_SETSEL, 0, 0);
  Key(view, Qt::Key_Delete, Qt::NoModifier, del);
  Pump();
  Key(view, Qt::Key_Backspace, Qt::AltModifier, "\b");
  Key(view, Qt::Key_Alt, Qt::NoModifier, "");
  Pump();
  EXPECT_EQ(GetWindowText(edit), "abc");

  // Every key with every modifier: no byte below 32 but tab, CR and LF, and no 127, becomes text.
  SetWindowText(edit, "");
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                             Qt::ControlModifier,
                                             Qt::ControlModifier | Qt::ShiftModifier};
  for (const Qt::KeyboardModifiers mods : modifiers) {
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
      if (mods & Qt::ControlModifier && (key == Qt::Key_V || key == Qt::Key_Z)) continue;
      const int code = key - Qt::Key_A + 1;  // what the toolkit gives Ctrl+letter
      Key(view, key, mods, mods & Qt::ControlModifier ? QString(QChar(code)) : QString(QChar(key)));
    }
    // With the texts an X server gives them.
    const std::pair<int, QString> keys[] = {
        {Qt::Key_Delete, del},   {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"},
        {Qt::Key_Insert, ""},    {Qt::Key_Tab, "\t"},       {Qt::Key_Return, "\r"},
        {Qt::Key_Home, ""},      {Qt::Key_End, ""}};
    for (const auto& [key, text] : keys) Key(view, key, mods, text);
    Key(view, Qt::Key_Space, mods, QString(QChar(0x7F)));
    Pump();
  }
  for (const char c : GetWindowText(edit)) {
    const auto uc = static_cast<unsigned char>(c);
    EXPECT_TRUE((uc >= 32 && uc != 127) || c == '\t' || c == '\r' || c == '\n')
        << "byte " << int{uc};
  }
  DestroyWindow(main);
  ShutdownBackend();
}

// A folder listing of 100,000 names goes into a list box an item at a time: the view takes
// them in one step when the program next waits, instead of rebuilding itself per item.
TEST(QtBackend, AListFilledItemByItemIsShownInOneStep) {
  StartQt();
  WindowClass cls;
  cls.name = "LIST";
  cls.proc = DefWindowProc;
  RegisterClass(cls);
  const HWND main = CreateWindow("LIST", "List", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
  const HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 300, 200,
                                 main, HMENU{}, 9);
  Pump();
  QListWidget* view = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QListWidget*>(w); l && l->isVisible()) view = l;
  ASSERT_NE(view, nullptr);
  int insertions = 0;
  QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  constexpr int kEntries = 100000;
  for (int round = 0; round < 2; ++round) {
    insertions = 0;
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < kEntries; ++i) {
      const std::string name = "file" + std::to_string(i) + ".dat";
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessage(list, LB_SETCURSEL, 5, 0);
    QCoreApplication::processEvents();  // as when the program next waits for input
    EXPECT_EQ(insertions, 1);
    ASSERT_EQ(view->count(), kEntries);
    EXPECT_EQ(view->item(kEntries - 1)->text(), QString("file99999.dat"));
    EXPECT_EQ(view->currentRow(), 5);
  }
  // A change of selection alone does not rebuild the list.
  SendMessage(list, LB_SETCURSEL, 7, 0);
  EXPECT_EQ(view->currentRow(), 7);
  EXPECT_EQ(insertions, 1);
  DestroyWindow(main);
  ShutdownBackend();
}

// The pdf driver makes its file when the print starts: a folder that is not there, or a file
// no one may write, fails the start (and the program tells the user), and a port as Printer
// Setup writes it reaches a folder with a blank in its name.
TEST(QtBackend, PdfDriverThatCannotWriteFailsTheStart) {
  StartQt();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vortelin_pdf_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "My Docs");
  const std::filesystem::path readOnly = dir / "read_only.pdf";
  { std::ofstream(readOnly) << "old"; }
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  const gdi::PixelBuffer page(20, 20);
  for (const std::filesystem::path& refused : {dir / "missing" / "g.pdf", readOnly}) {
    const std::unique_ptr<PrintDriver> driver = OpenPrintDriver("pdf", "PDF", refused.string());
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->StartDoc("Graph")) << refused;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  const std::filesystem::path chosen = dir / "My Docs" / "g.pdf";
  const std::unique_ptr<PrintDriver> driver =
      OpenPrintDriver("pdf", "PDF", EncodePrinterPort(chosen.string()));
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->StartDoc("Graph"));
  EXPECT_TRUE(driver->SendPage(page, [] { return true; }));
  EXPECT_TRUE(driver->EndDoc());
  std::ifstream in(chosen, std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  EXPECT_FALSE(std::filesystem::exists(dir / "My"));
  std::filesystem::remove_all(dir);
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
