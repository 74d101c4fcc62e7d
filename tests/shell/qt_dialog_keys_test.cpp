// The keyboard in the program's dialogs through the Qt backend (offscreen without a display):
// keys go to the widget Qt has focused, as a user's would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/graph_document.h"
#include "file_dialogs/file_dialogs.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/qt/qt_backend.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/file_dialog_templates.h"
#include "resources/prompt_dialog.h"
#include "resources/ranges_dialog.h"
#include "shell/prompt_dialog.h"
#include "shell/ranges_dialog.h"

namespace {

using Proc = std::function<win::BOOL(win::HWND, win::UINT, win::WPARAM, win::LPARAM)>;

class QtDialogKeys : public testing::Test {
 protected:
  QtDialogKeys() {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qt_dialog_keys_test";
    static char* argv[] = {name, nullptr};
    win::UseQtBackend(argc, argv);
    win::RegisterDialogResource(kRangesDialogName, RangesDialogTemplate());
    win::RegisterDialogResource(kPromptDialogName, PromptDialogTemplate());
    win::RegisterDialogResource(kFileOpenDialogName, FileOpenDialogTemplate());
  }
  ~QtDialogKeys() override {
    if (win::IsWindow(dialog_)) win::DestroyWindow(dialog_);
    win::ShutdownBackend();
  }

  void Open(const char* name, Proc proc) {
    dialog_ = win::CreateDialog(name, win::HWND{}, std::move(proc));
    ASSERT_TRUE(dialog_);
    Pump();
  }

  // Lets Qt and the dialog handle everything that is pending.
  void Pump() {
    for (int round = 0; round < 20; ++round) {
      QCoreApplication::processEvents();
      win::MSG msg;
      while (win::PeekMessage(msg, win::HWND{}, 0, 0, win::PM_REMOVE))
        if (!win::IsWindow(dialog_) || !win::IsDialogMessage(dialog_, msg)) {
          win::TranslateMessage(msg);
          win::DispatchMessage(msg);
        }
    }
  }

  // A key pressed and released where Qt has the focus.
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    Pump();
  }
  void Type(const std::string& text) {
    for (char c : text) {
      const QChar ch = QChar::fromLatin1(c);
      Press(ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : ch.unicode(),
            Qt::NoModifier, QString(ch));
    }
  }

  // The field that has the focus in both the window layer and Qt, with its text.
  [[nodiscard]] std::string FocusedText() const { return win::GetWindowText(win::GetFocus()); }
  [[nodiscard]] std::string QtFocusedName() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->accessibleName().toStdString() : std::string("(none)");
  }

  GraphDocument doc_;
  win::HWND dialog_;
};

TEST_F(QtDialogKeys, RangesTabLeavesTheRadioGroupForXMinimumAndTypingReplacesIt) {
  using namespace ranges_dialog;
  doc_.xMin = -10;
  doc_.xMax = 10;
  struct Case {
    int autoScaling;
    const char* focused;  // the checked button takes the focus first
  };
  for (const Case c : {Case{1, "Auto-Scaling"}, Case{0, "Manual-Scaling"}}) {
    SCOPED_TRACE(c.focused);
    doc_.autoScaling = static_cast<std::int16_t>(c.autoScaling);
    Open(kRangesDialogName, [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
      return RangesDialogProc(doc_, h, m, w, l);
    });
    EXPECT_EQ(QtFocusedName(), c.focused);
    Press(Qt::Key_Tab);
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kXMin));
    EXPECT_EQ(QtFocusedName(), "X-Minimum:");
    Type("2.5");
    EXPECT_EQ(win::GetDlgItemText(dialog_, kXMin), "2.5");
    // Shift+Tab goes back to the group, at its checked button.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QtFocusedName(), c.focused);
    Press(Qt::Key_Return);
    EXPECT_FALSE(win::IsWindowVisible(dialog_)) << "Enter pressed OK";
    EXPECT_EQ(doc_.xMin, 2.5);
    win::DestroyWindow(dialog_);
  }
}

TEST_F(QtDialogKeys, RangesArrowKeysMoveAndCheckWithinTheGroup) {
  using namespace ranges_dialog;
  doc_.autoScaling = 1;
  Open(kRangesDialogName, [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
    return RangesDialogProc(doc_, h, m, w, l);
  });
  const std::pair<int, int> steps[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 0}};
  for (auto [key, autoScaling] : steps) {
    Press(key);
    EXPECT_EQ(doc_.autoScaling, autoScaling) << key;
    const int checked = autoScaling ? kAutoScaling : kManualScaling;
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, checked));
    EXPECT_EQ(win::IsDlgButtonChecked(dialog_, checked), 1);
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isChecked());
  }
}

// The ranges dialog's texts have no mnemonics; this copy gives two of them one, to show what a
// letter does with the dialog's own procedure.
win::DialogTemplate RangesWithMnemonics() {
  win::DialogTemplate t = RangesDialogTemplate();
  for (win::ControlTemplate& c : t.controls) {
    if (c.text == "X-Minimum:") c.text = "&X-Minimum:";
    if (c.text == "Auto-Scaling") c.text = "&Auto-Scaling";
  }
  return t;
}

TEST_F(QtDialogKeys, RangesPlainLetterOnARadioButtonActsAsAltPlusTheLetter) {
  using namespace ranges_dialog;
  win::RegisterDialogResource("RANGESLETTERS", RangesWithMnemonics());
  doc_.xMin = -10;
  for (const bool alt : {false, true}) {
    SCOPED_TRACE(alt ? "with Alt" : "plain");
    const Qt::KeyboardModifiers mods = alt ? Qt::AltModifier : Qt::NoModifier;
    doc_.autoScaling = 0;
    Open("RangesLetters", [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
      return RangesDialogProc(doc_, h, m, w, l);
    });
    ASSERT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kManualScaling));
    // The label's letter: the field after it takes the focus, its text untouched and selected.
    Press(Qt::Key_X, mods, alt ? QString() : QString("x"));
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kXMin));
    EXPECT_EQ(QtFocusedName(), "X-Minimum:");
    EXPECT_EQ(win::GetDlgItemText(dialog_, kXMin), "-10.000000");
    // Back on the radio button: the other button's letter checks it.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kManualScaling));
    Press(Qt::Key_A, mods, alt ? QString() : QString("a"));
    EXPECT_EQ(doc_.autoScaling, 1);
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kAutoScaling));
    EXPECT_EQ(QtFocusedName(), "Auto-Scaling");
    win::DestroyWindow(dialog_);
  }
}

TEST_F(QtDialogKeys, RangesLetterInAFieldIsTypedAndWithoutMnemonicsDoesNothingOnARadioButton) {
  using namespace ranges_dialog;
  win::RegisterDialogResource("RANGESLETTERS", RangesWithMnemonics());
  doc_.xMin = -10;
  doc_.autoScaling = 0;
  // In a field the letters are text, though they are mnemonics too.
  Open("RangesLetters", [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
    return RangesDialogProc(doc_, h, m, w, l);
  });
  Press(Qt::Key_Tab);
  ASSERT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kXMin));
  Type("xa");
  EXPECT_EQ(win::GetDlgItemText(dialog_, kXMin), "xa");
  EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kXMin));
  EXPECT_EQ(doc_.autoScaling, 0);
  win::DestroyWindow(dialog_);
  // The program's own texts have no mnemonics: a letter on a radio button does what Alt plus
  // that letter does, nothing.
  for (const bool alt : {false, true}) {
    SCOPED_TRACE(alt ? "with Alt" : "plain");
    Open(kRangesDialogName, [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
      return RangesDialogProc(doc_, h, m, w, l);
    });
    Press(Qt::Key_X, alt ? Qt::AltModifier : Qt::NoModifier, alt ? QString() : QString("x"));
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kManualScaling));
    EXPECT_EQ(QtFocusedName(), "Manual-Scaling");
    EXPECT_EQ(win::GetDlgItemText(dialog_, kXMin), "-10.000000");
    EXPECT_EQ(doc_.autoScaling, 0);
    EXPECT_TRUE(win::IsWindowVisible(dialog_));
    win::DestroyWindow(dialog_);
  }
}

TEST_F(QtDialogKeys, PromptSelectsItsTextEnterTakesItEscapeCancels) {
  doc_.displayState = static_cast<DisplayState>(cmd::kNumberOfPoints);
  doc_.pointCount = 100;
  struct Case {
    int key;
    std::int16_t points;
    std::int16_t dialogItem;
  };
  for (const Case c : {Case{Qt::Key_Return, 42, 0}, Case{Qt::Key_Escape, 42, -1}}) {
    doc_.dialogItem = 0;
    Open(kPromptDialogName, [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
      return PromptDialogProc(doc_, h, m, w, l);
    });
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->selectedText(), field->text()) << "the whole text is selected";
    Type(c.key == Qt::Key_Return ? "42" : "7");
    Press(c.key);
    EXPECT_FALSE(win::IsWindowVisible(dialog_));
    EXPECT_EQ(doc_.pointCount, c.points);
    EXPECT_EQ(doc_.dialogItem, c.dialogItem);
    win::DestroyWindow(dialog_);
  }
}

TEST_F(QtDialogKeys, OpenDialogTypingReplacesThePatternAndAltLettersReachTheirControls) {
  const auto directory = std::filesystem::temp_directory_path() / "vortelin_qt_dialog_keys";
  std::filesystem::create_directories(directory);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  std::ofstream("GROWTH.DAT") << "1 2 *\n";
  FileDialogState state;
  FileDialogCall call{state};
  StoreText(state.filePattern, "*.DAT");
  state.listAttributes = kListSubdirectories;
  Open(kFileOpenDialogName, [&call](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) {
    return FILEOPENDLGPROC(call, h, m, w, l);
  });
  const win::HWND name = win::GetDlgItem(dialog_, file_dialog::kNameEdit);
  EXPECT_EQ(win::GetFocus(), name);
  Type("growth");
  EXPECT_EQ(win::GetWindowText(name), "growth") << "not in front of the pattern";
  // In the list a letter is the list's own, not Cancel's; on a button it is a mnemonic letter
  // as with Alt: N, the label's before the name field.
  Press(Qt::Key_Tab);
  EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, file_dialog::kFileList));
  Press(Qt::Key_C, Qt::NoModifier, "c");
  EXPECT_TRUE(win::IsWindowVisible(dialog_));
  Press(Qt::Key_Tab);
  EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, file_dialog::kConfirm));
  Press(Qt::Key_N, Qt::NoModifier, "n");
  EXPECT_EQ(win::GetFocus(), name);
  // Alt+C is Cancel's letter, Alt+N the label's before the name field.
  Press(Qt::Key_Tab);
  EXPECT_NE(win::GetFocus(), name);
  Press(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(win::GetFocus(), name);
  Type("x.dat");
  EXPECT_EQ(win::GetWindowText(name), "x.dat");
  Press(Qt::Key_C, Qt::AltModifier);
  EXPECT_FALSE(win::IsWindowVisible(dialog_)) << "Alt+C pressed Cancel";
  win::DestroyWindow(dialog_);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

}  // namespace
