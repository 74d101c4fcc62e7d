/*
 * Gives screen readers accessibility interfaces for three kinds of widget, through a factory that
 * Qt consults for each object. A top window gets the Dialog or Window role according to IsDialog,
 * and a message box gets AlertMessage. A radio button gets a wrapper that reports it as checkable
 * with its current checked state, names it by its text without '&' marks, and clicks it for the
 * press and toggle actions. Any other object gets null, so Qt falls back to its own interfaces.
 */
#include "platform/qt/qt_accessibility.h"

#include <QAccessibleWidget>
#include <QMessageBox>
#include <QRadioButton>

#include "platform/qt/qt_widgets.h"

namespace win::qt {
namespace {

class RadioButtonAccessible final : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }

  [[nodiscard]] QString text(QAccessible::Text t) const override {
    // An explicitly set accessible name wins over the button text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return Button()->text().remove('&');
    return QAccessibleWidget::text(t);
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == pressAction() || name == toggleAction())
      Button()->click();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  [[nodiscard]] QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
  if (auto* top = dynamic_cast<TopWindow*>(object); top && key == "QWidget")
    return new QAccessibleWidget(top, top->IsDialog() ? QAccessible::Dialog : QAccessible::Window);
  if (auto* radio = qobject_cast<QRadioButton*>(object); radio && key == "QRadioButton")
    return new RadioButtonAccessible(radio);
  if (auto* box = qobject_cast<QMessageBox*>(object); box && key == "QMessageBox")
    return new QAccessibleWidget(box, QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // The function-local static runs the installing lambda only once, so repeated calls never
  // register the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace win::qt
