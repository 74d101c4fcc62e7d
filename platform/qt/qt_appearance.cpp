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

}  // namespace

QPalette LightPalette() {
  // Fusion's own palette is light and the same on every desktop.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  QPalette palette = fusion ? fusion->standardPalette() : QPalette(Qt::black, Qt::white);
  // Selected text stays readable: white on this blue is 5.5 : 1 (Fusion's lighter one, 3.6 : 1).
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x6b, 0xb0));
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
  app.setPalette(LightPalette());
}

QPointF DialogScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const qreal average = metrics.horizontalAdvance(letters) / static_cast<qreal>(letters.size());
  return QPointF(std::max<qreal>(1.0, average / 7.0), std::max<qreal>(1.0, metrics.height() / 16.0));
}

}  // namespace win::qt
