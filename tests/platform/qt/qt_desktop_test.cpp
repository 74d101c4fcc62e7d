// The program on the desktop through the Qt backend (offscreen without a display): menu marks,
// the program's icon on its windows, and the help window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <cstdlib>
#include <set>

#include "platform/backend.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_help_window.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "resources/help_text.h"
#include "resources/icon.h"
#include "resources/resource_registry.h"

namespace {

using namespace win;

class QtDesktop : public testing::Test {
 protected:
  QtDesktop() {
    // Without DISPLAY the offscreen platform is chosen before any application exists; the final 1
    // makes setenv replace a value that is already set.
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static, so argc and argv outlive the constructor for as long as the backend's application
    // may use them.
    static int argc = 1;
    static char name[] = "qt_desktop_test";
    static char* argv[] = {name, nullptr};
    UseQtBackend(argc, argv);
    RegisterProgramResources();
  }
  ~QtDesktop() override { ShutdownBackend(); }

  // Scans every QMenu widget for an action whose text matches exactly, ampersand mnemonic
  // included, and returns the first found or nullptr; if two menus held the same text, whichever
  // allWidgets lists first would win.
  static QAction* ActionNamed(const QString& text) {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* menu = qobject_cast<QMenu*>(w))
        for (QAction* a : menu->actions())
          if (a->text() == text) return a;
    return nullptr;
  }
};

LRESULT Plain(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProc(h, m, w, l);
}

TEST_F(QtDesktop, MenuItemsShowAMarkOnlyWhileChecked) {
  RegisterMenuResource(
      "MARKS", MenuTemplate{{MenuPopup("&Options", {MenuCommand("&Grid", 11, {.checked = true}),
                                                    MenuCommand("&Frame", 12)})}});
  WindowClass cls;
  cls.name = "MARKED";
  cls.proc = Plain;
  ASSERT_TRUE(RegisterClass(cls));
  const HWND main =
      CreateWindow("MARKED", "Marks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
  const HMENU menu = LoadMenu("MARKS");
  SetMenu(main, menu);
  struct Step {
    UINT grid, frame;
  };
  // Two steps swap the marks, so each item goes both from checked to unchecked and from unchecked
  // to checked; Grid also starts checked from its template.
  for (const Step s : {Step{MF_CHECKED, MF_UNCHECKED}, Step{MF_UNCHECKED, MF_CHECKED}}) {
    CheckMenuItem(menu, 11, s.grid);
    CheckMenuItem(menu, 12, s.frame);
    // The marks are read from the Qt actions only after the bar is redrawn.
    DrawMenuBar(main);
    for (const auto& [text, flags] : {std::pair{"&Grid", s.grid}, std::pair{"&Frame", s.frame}}) {
      QAction* action = ActionNamed(text);
      ASSERT_NE(action, nullptr) << text;
      // Only a flag equal to MF_CHECKED counts as checked.
      const bool checked = flags == MF_CHECKED;
      // An unchecked item must not even be checkable, so no empty box is drawn beside it.
      EXPECT_EQ(action->isCheckable(), checked) << text << ": an unchecked item shows no box";
      EXPECT_EQ(action->isChecked(), checked) << text;
    }
  }
  DestroyWindow(main);
}

TEST_F(QtDesktop, TheProgramsIconIsOnItsWindowsAtWholePixelSizes) {
  WindowClass cls;
  cls.name = "ICONIC";
  cls.proc = Plain;
  cls.iconName = kIconName;
  ASSERT_TRUE(RegisterClass(cls));
  const HWND main =
      CreateWindow("ICONIC", "Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
  // The application-wide icon, read after a window of the icon-bearing class exists.
  const QIcon icon = QApplication::windowIcon();  // dialogs and message boxes show this one
  ASSERT_FALSE(icon.isNull());
  const gdi::PixelBuffer pixels = ProgramIconImage();
  for (const int size : {32, 64, 256}) {
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.width(), size);
    // n is how many screen pixels each icon pixel spans; for example, where n is 2, icon pixel
    // (10, 20) is read at image pixel (21, 40), the right column and top row of its block, so
    // blurring or a shifted grid would show.
    const int n = size / kIconSize;
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{10, 20}, std::pair{31, 31}, std::pair{20, 9}})
      EXPECT_EQ(image.pixelColor(x * n + n - 1, y * n),
                QColor(gdi::GetRValue(pixels.Get(x, y)), gdi::GetGValue(pixels.Get(x, y)),
                       gdi::GetBValue(pixels.Get(x, y))))
          << size << " at " << x << "," << y;
  }
  DestroyWindow(main);
}

TEST_F(QtDesktop, HelpShowsFormattedPagesWithWorkingContentsAndFind) {
  ASSERT_TRUE(WinHelp(HWND{}, kHelpFileName, HELP_INDEX, 0));
  qt::HelpWindow* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<qt::HelpWindow*>(w); h && h->isVisible()) help = h;
  ASSERT_NE(help, nullptr);
  const QTextDocument* document = help->Browser()->document();
  // Headings, list items and the tables of keys and data-file lines and keywords.
  std::set<QString> headings, anchors, links;
  int listItems = 0;
  std::set<QTextTable*> tables;
  // One pass over every block collects headings, list items, tables, anchor names and internal
  // links.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) headings.insert(block.text());
    if (block.textList()) ++listItems;
    QTextCursor cursor(block);
    // A table spans many blocks; the set counts each table once.
    if (QTextTable* table = cursor.currentTable()) tables.insert(table);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) anchors.insert(name);
      // Only hrefs starting with '#' are links within the page; mid(1) drops the '#' so they can
      // be matched against anchor names.
      if (format.anchorHref().startsWith('#')) links.insert(format.anchorHref().mid(1));
    }
  }
  EXPECT_TRUE(headings.contains("KEYS AND MOUSE"));
  EXPECT_TRUE(headings.contains("EXPRESSIONS"));
  EXPECT_GE(listItems, 10);
  EXPECT_EQ(tables.size(), 3u);
  EXPECT_EQ(links.size(), 5u);
  // Every contents link must lead to an anchor that exists.
  for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
  // Ctrl+F finds, and finds again round the end.
  help->OpenFindBar();
  help->FindField()->setText("log10");
  for (int round = 0; round < 2; ++round) {
    // "log10" finds "LOG10", so the search ignores case; the second round must find it again after
    // passing the end.
    EXPECT_TRUE(help->FindNext());
    EXPECT_EQ(help->Browser()->textCursor().selectedText(), "LOG10");
  }
  help->FindField()->setText("no such words");
  EXPECT_FALSE(help->FindNext());
  ASSERT_TRUE(WinHelp(HWND{}, kHelpFileName, HELP_QUIT, 0));
  // HELP_QUIT hides the window.
  EXPECT_FALSE(help->isVisible());
}

TEST(HelpAnchors, HeadingsBecomeTheNamesTheContentsLinkTo) {
  const std::pair<const char*, const char*> cases[] = {{"DATA FILES (*.DAT)", "data-files-dat"},
                                                       {"KEYS AND MOUSE", "keys-and-mouse"},
                                                       {" MENUS ", "menus"},
                                                       {"G-3D_x", "g-3d_x"}};
  // Each heading is lowercased and trimmed, letters, digits, '-' and '_' are kept, and any run of
  // other characters between words becomes one hyphen.
  for (auto [heading, anchor] : cases)
    EXPECT_EQ(win::qt::HeadingAnchor(heading).toStdString(), anchor);
}

}  // namespace
