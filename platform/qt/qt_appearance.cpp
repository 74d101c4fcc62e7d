#include "platform/qt/qt_appearance.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace win::qt {
namespace {

// Draws the base style's controls, then a dotted frame round a focused button: styles often
// show the focus only after a Tab the toolkit saw itself, and the dialogs move the focus on
// their own.
class FocusFrameStyle final : public QProxyStyle {
 public:
  explicit FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus)) return;
    QRect frame;
    switch (element) {
      case CE_PushButton:
        frame = option->rect.adjusted(3, 3, -4, -4);
        break;
      case CE_RadioButton:
      case CE_CheckBox:
        frame = option->rect.adjusted(0, 0, -1, -1);
        break;
      default:
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    QPen pen(option->palette.color(QPalette::Active, QPalette::WindowText), 1);
    pen.setDashPattern({1.0, 1.0});  // every other pixel, as a focus frame has always looked
    painter->setPen(pen);
    painter->drawRect(frame);
    painter->restore();
  }
};

// The widget kinds that a platform theme may give palettes of their own.
constexpr const char* kThemedWidgetKinds[] = {
    "QToolButton", "QAbstractButton", "QCheckBox",  "QRadioButton",     "QHeaderView",
    "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox",
    "QMenu", "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit", "QComboBox", "QTipLabel"};

}  // namespace

QPalette LightPalette() {
  // Fixed colours: a style's standard palette follows the desktop's colour scheme.
  const QColor window(0xef, 0xef, 0xef);
  QPalette palette(Qt::black, window, Qt::white, window.darker(150), window.darker(130), Qt::black,
                   Qt::white);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
  palette.setColor(QPalette::Shadow, window.darker(150).darker(135));
  palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::PlaceholderText, QColor(0x6e, 0x6e, 0x6e));
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0x0b, 0x57, 0xa4));
  palette.setColor(QPalette::LinkVisited, QColor(0x7b, 0x2d, 0x9b));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // Selected text stays readable: white on this blue is 5.5 : 1.
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x6b, 0xb0));
  const QColor disabledText(0x9a, 0x9a, 0x9a);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabledText);
  palette.setColor(QPalette::Disabled, QPalette::Base, window);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  // Every role of every group is set, so that a desktop theme changing later leaves it alone.
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, palette.brush(g, r));
    }
  return palette;
}

void ApplyReadableAppearance(QApplication& app) {
  if (!dynamic_cast<FocusFrameStyle*>(QApplication::style())) {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base) base = QStyleFactory::create("Fusion");
    QApplication::setStyle(new FocusFrameStyle(base));  // the application owns its style
  }
  const QPalette light = LightPalette();
  app.setPalette(light);
  // A platform theme also gives some kinds of widget palettes of their own (a dark menu bar
  // under a dark GTK theme); they go the same way.
  for (const char* kind : kThemedWidgetKinds) QApplication::setPalette(light, kind);
}

QPointF DialogScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const qreal average = metrics.horizontalAdvance(letters) / static_cast<qreal>(letters.size());
  return QPointF(std::max<qreal>(1.0, average / 7.0), std::max<qreal>(1.0, metrics.height() / 16.0));
}

}  // namespace win::qt
