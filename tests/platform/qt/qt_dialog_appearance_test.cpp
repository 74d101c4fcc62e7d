// The program's dialogs on a dark desktop, through the Qt backend (offscreen without a display):
// every text is readable against what is behind it (WCAG contrast of at least 4.5 : 1, measured
// on pictures of the dialogs), values and labels fit their controls whatever the font size, and
// the keyboard focus shows on buttons and radio buttons in every style.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_help_window.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/file_dialog_templates.h"
#include "resources/help_text.h"
#include "resources/ranges_dialog.h"
#include "resources/resource_registry.h"
#include "resources/xy_data_editor_dialog.h"

namespace {

using namespace win;

// The palette a dark desktop theme (Adwaita-dark, a dark colour scheme) gives the application.
QPalette DarkPalette() {
  // The seven colours are window text, window, light, dark, mid, text and base, in that order:
  // light grey text on dark grey surfaces.
  QPalette dark(QColor(0xdd, 0xdd, 0xdd), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                QColor(0x20, 0x20, 0x20), QColor(0x40, 0x40, 0x40), QColor(0xee, 0xee, 0xee),
                QColor(0x2a, 0x2a, 0x2a));
  // Button text and highlight are not among the constructor's colours, so they are set apart.
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
  return dark;
}

// WCAG relative luminance: each sRGB channel is linearised and the channels are weighted, so white
// gives 1.0 and black 0.0.
double Luminance(QRgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The WCAG contrast ratio, lighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 =
// 21, and identical colours give 1.
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of `picture`: the commonest colour is the background, and
// the ink reaches the contrast that at least three pixels reach (the core of the glyphs, not a
// stray pixel).
double TextContrast(const QImage& picture, QRect area) {
  std::map<QRgb, int> counts;
  // The area is clipped to the picture; an area wholly outside leaves no counts and returns 0,
  // which fails every check.
  area &= picture.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
  if (counts.empty()) return 0.0;
  // The commonest colour is taken as the background; on a tie the first in map order, the lowest
  // QRgb, stays.
  QRgb background = counts.begin()->first;
  for (const auto& [colour, count] : counts)
    if (count > counts[background]) background = colour;
  std::vector<std::pair<double, int>> byContrast;
  for (const auto& [colour, count] : counts)
    byContrast.emplace_back(Contrast(colour, background), count);
  // Reverse iterators sort from highest contrast down; the background itself sits at contrast 1.
  std::sort(byContrast.rbegin(), byContrast.rend());
  int pixels = 0;
  for (const auto& [contrast, count] : byContrast)
    if ((pixels += count) >= 3) return contrast;
  // Fewer than three pixels in all count as no readable text.
  return 1.0;
}

// Where a control shows its text, in the coordinates of its own widget.
QRect TextArea(const QWidget* w) {
  const QStyle* style = w->style();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    // The line edit's contents rectangle from its style, less 2 pixels at each side.
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(2, 0, -2, 0);
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    // The contents rectangle excludes the round indicator, so only the label is measured.
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  }
  // A push button's face, less the style's button margin at each side and 4 pixels at top and
  // bottom, so the frame is left out.
  if (qobject_cast<const QPushButton*>(w))
    return w->rect().adjusted(style->pixelMetric(QStyle::PM_ButtonMargin), 4,
                              -style->pixelMetric(QStyle::PM_ButtonMargin), -4);
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // Only the title label's rectangle, not the frame around the whole group.
    return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
  }
  if (const auto* list = qobject_cast<const QListWidget*>(w))
    return list->viewport()->geometry();
  // Labels and other widgets fall back to their contents rectangle.
  return w->contentsRect();
}

QString ShownText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  // Only the first item stands for a list's text; an empty list shows no text and is skipped by
  // TextControls.
  if (const auto* list = qobject_cast<const QListWidget*>(w))
    return list->count() > 0 ? list->item(0)->text() : QString();
  return {};
}

// The visible, enabled controls of a dialog that show text.
std::vector<QWidget*> TextControls(QWidget* top) {
  std::vector<QWidget*> out;
  // findChildren searches the whole tree; hidden and disabled controls, and those whose text is
  // empty or blank, are left out.
  for (QWidget* w : top->findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && !ShownText(w).trimmed().isEmpty()) out.push_back(w);
  return out;
}

QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return w;
  return nullptr;
}

// Each of 20 rounds lets Qt handle its events and then dispatches the backend's queued messages,
// so work one side posts can reach the other.
void Pump() {
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    while (PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
}

// A dark desktop: the application starts with the theme's palette and font, then the backend.
class DarkDesktop : public testing::Test {
 protected:
  // The order is kept: theme settings, then the application, palettes, backend and resources; the
  // font is set last, after the loop has run once.
  void Start(int pointSize, const QString& style = {}) {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qt_dialog_appearance_test";
    static char* argv[] = {name, nullptr};
    // qt6ct's dark colour scheme, when the theme is installed (its palette also becomes the
    // styles' standard palette); then the palettes a theme sets, as a GTK theme does.
    const bool qt6ct = QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                     "/platformthemes/libqt6ct.so");
    // The caller's XDG_CONFIG_HOME is kept so it can be put back once the application has read the
    // temporary one.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (qt6ct) {
      // config_ is a temporary directory that lives with the fixture; the qt6ct settings written
      // into it point to a dark scheme.
      QDir(config_.path()).mkpath("qt6ct");
      QFile conf(config_.filePath("qt6ct/qt6ct.conf"));
      ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
      conf.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                 "custom_palette=true\n");
      conf.close();
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
      // Both variables must be set before the QApplication exists, as the platform theme is chosen
      // when it is created.
      qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    }
    app_ = std::make_unique<QApplication>(argc, argv);
    if (qt6ct) {
      // A lightness under 80 of 255 shows that the theme really turned the window dark.
      EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80) << "dark theme";
      qunsetenv("QT_QPA_PLATFORMTHEME");
      // XDG_CONFIG_HOME is restored, or unset again if it was not set before.
      configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
    }
    // An empty name keeps the default style.
    if (!style.isEmpty()) QApplication::setStyle(QStyleFactory::create(style));
    // A platform theme gives the application its palette and some kinds of widget their own.
    QApplication::setPalette(DarkPalette());
    // Palettes set per widget class replace those a theme may give such classes, so every kind is
    // dark.
    for (const char* kind : {"QLabel", "QAbstractButton", "QLineEdit", "QAbstractItemView",
                             "QGroupBox", "QMenuBar", "QMenu", "QTextEdit"})
      QApplication::setPalette(DarkPalette(), kind);
    UseQtBackend(argc, argv);
    RegisterProgramResources();
    QCoreApplication::processEvents();  // a theme applies its settings once the loop runs
    QApplication::setFont(QFont("DejaVu Sans", pointSize));
  }
  // The body shuts the backend down first; app_ is then destroyed before config_, as members go in
  // reverse order.
  ~DarkDesktop() override { ShutdownBackend(); }

  // The three dialogs as the program fills them.
  struct Shown {
    QString title;
    HWND dialog;
  };
  // Creates the three dialogs with init procedures that fill in long values and list entries;
  // every other message returns 0, and the final Pump lets them show.
  std::vector<Shown> OpenDialogs() {
    std::vector<Shown> shown;
    const HWND ranges = CreateDialog(kRangesDialogName, HWND{}, [](HWND d, UINT m, WPARAM, LPARAM) {
      if (m != WM_INITDIALOG) return 0;
      // The radio group runs from kManualScaling to kAutoScaling; the manual one is checked.
      CheckRadioButton(d, ranges_dialog::kManualScaling, ranges_dialog::kAutoScaling,
                       ranges_dialog::kManualScaling);
      const char* values[] = {"-10.000000", "1000.000000", "-0.500000",
                              "250.000000", "-99.000000",  "100.000000"};
      // The six range edits have consecutive IDs starting at kXMin.
      for (int k = 0; k < 6; ++k) SetDlgItemText(d, ranges_dialog::kXMin + k, values[k]);
      return 1;
    });
    shown.push_back({"Data Variable Ranges/Scaling", ranges});
    const HWND open = CreateDialog(kFileOpenDialogName, HWND{}, [](HWND d, UINT m, WPARAM, LPARAM) {
      if (m != WM_INITDIALOG) return 0;
      SetDlgItemText(d, file_dialog::kNameEdit, "*.DAT");
      SetDlgItemText(d, file_dialog::kDirectoryText, "/home/me/graphs");
      for (const char* item : {"BAR3.DAT", "PIE.DAT", "[..]", "[examples]"})
        SendDlgItemMessage(d, file_dialog::kFileList, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(item));
      return 1;
    });
    shown.push_back({"Load A File", open});
    const HWND editor = CreateDialog(kXYDataDialogName, HWND{}, [](HWND d, UINT m, WPARAM, LPARAM) {
      if (m != WM_INITDIALOG) return 0;
      SetWindowText(d, "X/Y Data Entry");
      SetDlgItemText(d, xy_data_dialog::kMainTitle, "Rainfall and temperature 2026");
      for (int row = 1; row <= xy_data_dialog::kRows; ++row) {
        // Point-number IDs run from kFirstPointNumber, so row 1 uses kFirstPointNumber itself.
        SetDlgItemInt(d, xy_data_dialog::kFirstPointNumber + row - 1, row);
        SetDlgItemText(d, xy_data_dialog::XBox(row), "-1234.567890");
        SetDlgItemText(d, xy_data_dialog::YBox(row), "98765.432100");
      }
      SetDlgItemInt(d, xy_data_dialog::kPointCount, 10);
      return 1;
    });
    shown.push_back({"X/Y Data Entry", editor});
    Pump();
    return shown;
  }

  QTemporaryDir config_;
  std::unique_ptr<QApplication> app_;
};

TEST_F(DarkDesktop, EveryTextOfTheDialogsIsReadable) {
  Start(9);
  for (const Shown& s : OpenDialogs()) {
    QWidget* top = TopLevelTitled(s.title);
    ASSERT_NE(top, nullptr) << s.title.toStdString();
    // The dialog is rendered into an image; every contrast is measured on it.
    const QImage picture = top->grab().toImage();
    // VORTELIN_SCREENSHOTS=DIR keeps the pictures to look at.
    if (const char* dir = std::getenv("VORTELIN_SCREENSHOTS"))
      picture.save(QString("%1/%2.png").arg(dir, QString(s.title).replace('/', '-')));
    const std::vector<QWidget*> controls = TextControls(top);
    // At least six controls must be found, so a dialog that shows nothing cannot pass unmeasured.
    EXPECT_GE(controls.size(), 6u) << s.title.toStdString();
    for (const QWidget* w : controls) {
      // The text area moves from the control's own coordinates into the dialog's, the coordinates
      // of the picture.
      const QRect area = TextArea(w).translated(w->mapTo(top, QPoint(0, 0)));
      EXPECT_GE(TextContrast(picture, area), 4.5)
          << s.title.toStdString() << ": " << w->metaObject()->className() << " \""
          << ShownText(w).toStdString() << "\"";
    }
    DestroyWindow(s.dialog);
  }
  // The help window too.
  ASSERT_TRUE(WinHelp(HWND{}, kHelpFileName, HELP_INDEX, 0));
  QWidget* help = TopLevelTitled("Help");
  ASSERT_NE(help, nullptr);
  const auto* browser = help->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  const QImage picture = help->grab().toImage();
  // Inset 4 pixels so the browser's frame is left out of the measure.
  EXPECT_GE(TextContrast(picture, browser->geometry().adjusted(4, 4, -4, -4)), 4.5);
  WinHelp(HWND{}, kHelpFileName, HELP_QUIT, 0);
}

// The width a control needs to show its whole text.
int NeededWidth(const QWidget* w) {
  const QFontMetrics metrics(w->font());
  const int text = metrics.horizontalAdvance(ShownText(w));
  const QStyle* style = w->style();
  if (qobject_cast<const QRadioButton*>(w))
    return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  // The style's label rectangle already holds the title with its margins.
  if (qobject_cast<const QGroupBox*>(w)) return TextArea(w).width();  // as the style measures it
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QListWidget*>(w)) return text;
  if (qobject_cast<const QPushButton*>(w)) return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
  return text;
}

int RoomFor(const QWidget* w) {
  // A group title may run from the label's left edge to the group's right edge.
  if (qobject_cast<const QGroupBox*>(w)) return w->width() - TextArea(w).left();
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QListWidget*>(w))
    return TextArea(w).width();
  return w->width();
}

// Each size starts a fresh application, which the end of the round shuts down and destroys before
// the next Start creates another.
TEST_F(DarkDesktop, ValuesAndLabelsFitTheirControlsAtEveryFontSize) {
  for (const int points : {8, 10, 12, 14}) {
    Start(points);
    for (const Shown& s : OpenDialogs()) {
      QWidget* top = TopLevelTitled(s.title);
      ASSERT_NE(top, nullptr) << s.title.toStdString();
      for (const QWidget* w : TextControls(top)) {
        EXPECT_LE(NeededWidth(w), RoomFor(w))
            << points << " pt, " << s.title.toStdString() << ": "
            << w->metaObject()->className() << " \"" << ShownText(w).toStdString() << "\"";
        // One line of the control's font must fit the control's height.
        EXPECT_LE(QFontMetrics(w->font()).height(), w->height())
            << points << " pt, " << s.title.toStdString() << ": \"" << ShownText(w).toStdString()
            << "\"";
      }
      DestroyWindow(s.dialog);
    }
    ShutdownBackend();
    app_.reset();
  }
}

TEST_F(DarkDesktop, TheFocusShowsOnButtonsAndRadioButtonsInEveryStyle) {
  // Every style this Qt build provides.
  for (const QString& style : QStyleFactory::keys()) {
    Start(9, style);
    const std::vector<Shown> dialogs = OpenDialogs();
    QWidget* top = TopLevelTitled("Data Variable Ranges/Scaling");
    ASSERT_NE(top, nullptr);
    // The dialog is made the active window before the focus is moved around.
    top->activateWindow();
    const std::pair<int, const char*> buttons[] = {
        {ranges_dialog::kManualScaling, "Manual-Scaling"}, {IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    for (const auto& [id, text] : buttons) {
      QAbstractButton* button = nullptr;
      for (auto* b : top->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) button = b;
      ASSERT_NE(button, nullptr) << text;
      // Focus goes first to the X minimum edit, so the "without" picture shows the button without
      // focus.
      SetFocus(GetDlgItem(dialogs[0].dialog, ranges_dialog::kXMin));
      Pump();
      const QImage without = button->grab().toImage();
      // Then focus goes to the button, through its dialog ID.
      SetFocus(GetDlgItem(dialogs[0].dialog, id));
      Pump();
      ASSERT_TRUE(button->hasFocus()) << style.toStdString() << " " << text;
      const QImage with = button->grab().toImage();
      // The pixels the focus changed stand out from what they were (3 : 1, as WCAG asks of
      // what is not text), on enough of the outline to be seen.
      int changed = 0;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
          if (Contrast(with.pixel(x, y), without.pixel(x, y)) >= 3.0) ++changed;
      // The changed pixels must number at least half the button's perimeter; for example, an 80 by
      // 24 button needs 52.
      EXPECT_GE(changed, (button->width() + button->height()) / 2)
          << style.toStdString() << " " << text;
    }
    for (const Shown& s : dialogs) DestroyWindow(s.dialog);
    // Each style needs its own application, so the round tears down both the backend and the
    // application.
    ShutdownBackend();
    app_.reset();
  }
}

}  // namespace
