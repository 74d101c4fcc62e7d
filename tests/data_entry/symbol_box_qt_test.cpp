// Text crossing the Qt layer in the program's one single-byte character set: every code goes
// out to a real widget and comes back unchanged, and a typed euro sign is stored as its code.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "data_entry/xy_data_editor.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "resources/resource_registry.h"
#include "resources/xy_data_editor_dialog.h"

namespace {

using namespace xy_data_dialog;

class SymbolBoxQtTest : public testing::Test {
 protected:
  SymbolBoxQtTest() {
    static int argc = 1;
    static char name[] = "symbol_box_qt_test";
    static char* argv[] = {name, nullptr};
    win::UseQtBackend(argc, argv);
    RegisterProgramResources();
    ResetDataSets(*doc_);
    dialog_ = win::CreateDialog(kXYDataDialogName, win::HWND{},
                                [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
                                  return XYDataDialogProc(*doc_, page_, h, m, w, l);
                                });
    Pump();
  }
  ~SymbolBoxQtTest() override {
    if (dialog_ && win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    win::ShutdownBackend();
  }

  static void Pump() {
    win::MSG msg;
    for (int i = 0; i < 20; ++i) {
      QApplication::processEvents();
      while (win::PeekMessage(msg, win::HWND{}, 0, 0, win::PM_REMOVE)) {
        win::TranslateMessage(msg);
        win::DispatchMessage(msg);
      }
    }
  }
  // The line edit that shows control `id`: the one showing a marker put into the control.
  QLineEdit* Edit(int id) {
    win::SetDlgItemText(dialog_, id, "marker");
    Pump();
    QLineEdit* found = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() == "marker") found = e;
    return found;
  }

  std::unique_ptr<GraphDocument> doc_ = std::make_unique<GraphDocument>();
  DataEditorPage page_;
  win::HWND dialog_{};
};

TEST_F(SymbolBoxQtTest, EveryCodeRoundTripsThroughAWidget) {
  ASSERT_TRUE(dialog_);
  QLineEdit* edit = Edit(kMainTitle);
  ASSERT_NE(edit, nullptr);
  for (int code = 1; code < 256; ++code) {
    const std::string text{'<', static_cast<char>(code), '>'};
    win::SetDlgItemText(dialog_, kMainTitle, text);
    Pump();
    ASSERT_EQ(edit->text().size(), 3) << "code " << code;
    if (code >= 0x80 && code < 0xA0 && code != 0x81 && code != 0x8D && code != 0x8F &&
        code != 0x90 && code != 0x9D) {
      EXPECT_GT(edit->text().at(1).unicode(), 0xFF) << "code " << code << " shows as a control";
    }
    // What the widget holds, read back as the user's text.
    edit->setText(edit->text());
    Pump();
    EXPECT_EQ(win::GetDlgItemText(dialog_, kMainTitle), text) << "code " << code;
  }
}

TEST_F(SymbolBoxQtTest, TypedEuroSignIsStoredAsItsCode) {
  ASSERT_TRUE(dialog_);
  LoadXYPage(*doc_, dialog_, 1);
  QLineEdit* edit = Edit(SymbolBox(1));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
  QApplication::sendEvent(edit, &press);
  Pump();
  EXPECT_EQ(edit->text(), QString(QChar(0x20AC)));
  StoreXYPage(*doc_, dialog_, 1);
  EXPECT_EQ(doc_->pointSymbols[1], -128);
}

}  // namespace
