#pragma once
// The help window: the program's help text (Markdown) as formatted pages, with links from the
// contents to the headings and a find bar (Ctrl+F); Escape and Ctrl+W close it.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace win::qt {

class HelpWindow final : public QWidget {
 public:
  HelpWindow();
  void SetText(const QString& markdown);
  // Shows the window beside `owner` (right of it when the screen has room, else left), in a
  // comfortable size.
  void ShowBeside(const QWidget* owner);
  // Finds the next (or previous) occurrence of the find bar's text, wrapping round the end.
  bool FindNext(bool backward = false);
  void OpenFindBar();
  [[nodiscard]] QTextBrowser* Browser() const { return browser_; }
  [[nodiscard]] QLineEdit* FindField() const { return findField_; }
  // "Not found" after a find that found nothing, else empty.
  [[nodiscard]] QString FindStatus() const;

 private:
  void NameHeadings();
  QTextBrowser* browser_;
  QWidget* findBar_;
  QLineEdit* findField_;
  QLabel* findStatus_;
  bool placed_ = false;
};

// The anchor name of a heading as the contents links write it: lower case, blanks to '-',
// other characters than letters, digits, '-' and '_' dropped ("DATA FILES (*.DAT)" ->
// "data-files-dat").
[[nodiscard]] QString HeadingAnchor(const QString& heading);

}  // namespace win::qt
