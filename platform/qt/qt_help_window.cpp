/*
 * Shows help text given as Markdown in a QTextBrowser, with a hidden find bar below it. SetText
 * loads GitHub-flavoured Markdown, then NameHeadings gives each heading the anchor HeadingAnchor
 * derives, so a clicked fragment link scrolls to it; links never navigate. ShowBeside sizes and
 * places the window only on its first call, then shows and raises it. FindNext searches from the
 * cursor, wraps once, and writes "Not found" to a status label that FindStatus reads back and
 * editing the field clears.
 */
#include "platform/qt/qt_help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace win::qt {

// Trims and lowercases, keeps letters, digits, '-' and '_', turns each space into '-' and drops
// the rest: "Getting Started!" gives "getting-started", "A  B" gives "a--b".
QString HeadingAnchor(const QString& heading) {
  QString anchor;
  for (const QChar c : heading.trimmed().toLower()) {
    if (c.isLetterOrNumber() || c == '-' || c == '_')
      anchor += c;
    else if (c == ' ')
      anchor += '-';
  }
  return anchor;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setWindowTitle("Help");
  setAccessibleName("Help");
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("helpText");
  browser_->setAccessibleName("Help text");
  // Links are not followed; a link without a fragment does nothing when clicked.
  browser_->setOpenLinks(false);
  QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_, [this](const QUrl& url) {
    if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
  });

  findBar_ = new QWidget(this);
  auto* bar = new QHBoxLayout(findBar_);
  bar->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel("Find:", findBar_);
  findField_ = new QLineEdit(findBar_);
  findField_->setAccessibleName("Find");
  label->setBuddy(findField_);
  auto* next = new QPushButton("Next", findBar_);
  auto* previous = new QPushButton("Previous", findBar_);
  findStatus_ = new QLabel(findBar_);
  findStatus_->setObjectName("findStatus");
  bar->addWidget(label);
  bar->addWidget(findField_, 1);
  bar->addWidget(next);
  bar->addWidget(previous);
  bar->addWidget(findStatus_);
  findBar_->hide();
  QObject::connect(findField_, &QLineEdit::returnPressed, this,
                   [this] { FindNext(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
  QObject::connect(next, &QPushButton::clicked, this, [this] { FindNext(false); });
  QObject::connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_, 1);
  layout->addWidget(findBar_);

  auto* find = new QShortcut(QKeySequence::Find, this);
  QObject::connect(find, &QShortcut::activated, this, [this] { OpenFindBar(); });
  auto* again = new QShortcut(QKeySequence::FindNext, this);
  QObject::connect(again, &QShortcut::activated, this, [this] { FindNext(false); });
  // Escape closes the find bar when it has the focus, else the window; Ctrl+W closes it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(escape, &QShortcut::activated, this, [this] {
    // With no focus widget isAncestorOf fails, so Escape hides the window.
    if (findBar_->isVisible() && findBar_->isAncestorOf(QApplication::focusWidget())) {
      findBar_->hide();
      browser_->setFocus();
    } else {
      hide();
    }
  });
  auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
  QObject::connect(close, &QShortcut::activated, this, [this] { hide(); });
  // textEdited fires only on user edits, so a stale "Not found" goes as soon as the query changes.
  QObject::connect(findField_, &QLineEdit::textEdited, findStatus_, &QLabel::clear);
}

void HelpWindow::SetText(const QString& markdown) {
  browser_->document()->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  NameHeadings();
  browser_->moveCursor(QTextCursor::Start);  // the first page shows, with the contents
}

// Gives each heading the anchor name the contents links use.
void HelpWindow::NameHeadings() {
  QTextDocument* document = browser_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // Length 1 is only the block separator, so empty headings get no anchor.
    if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) continue;
    QTextCursor cursor(block);
    // Selects the whole heading so the anchor format covers all of its text.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorNames({HeadingAnchor(block.text())});
    cursor.mergeCharFormat(format);
  }
}

void HelpWindow::ShowBeside(const QWidget* owner) {
  // Later calls keep whatever size and place the window has.
  if (!placed_) {
    placed_ = true;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Without any screen a 1024 by 768 area is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // E.g. area 1920x1040, owner 700 tall: the window is 640x700; with no owner, 640x600.
    const int width = std::min(640, area.width() / 2);
    const int height =
        std::min(owner ? std::max(owner->frameGeometry().height(), 480) : 600, area.height());
    resize(width, height);
    // Top right of the area by default, replaced by right of the owner if it fits, else left of
    // it.
    QPoint at(area.right() - width, area.top());
    if (owner) {
      const QRect frame = owner->frameGeometry();
      // E.g. area right 1919, owner right 1200, width 640: 1201+640 is at most 1920, so x is 1201.
      if (frame.right() + 1 + width <= area.right() + 1)
        at = QPoint(frame.right() + 1, frame.top());
      else if (frame.left() - width >= area.left())
        at = QPoint(frame.left() - width, frame.top());
    }
    move(at);
  }
  show();
  raise();
  activateWindow();
}

QString HelpWindow::FindStatus() const {
  return findStatus_->text();
}

void HelpWindow::OpenFindBar() {
  findBar_->show();
  findField_->setFocus(Qt::ShortcutFocusReason);
  findField_->selectAll();
}

bool HelpWindow::FindNext(bool backward) {
  const QString text = findField_->text();
  findStatus_->clear();
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  // find starts at the current cursor and selects the match it finds.
  if (browser_->find(text, flags)) return true;
  // Round the end (or the start) once; the reader keeps its place when nothing is found.
  const QTextCursor before = browser_->textCursor();
  QTextCursor cursor(browser_->document());
  cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(cursor);
  if (browser_->find(text, flags)) return true;
  browser_->setTextCursor(before);
  findStatus_->setText("Not found");
  QApplication::beep();
  return false;
}

}  // namespace win::qt
