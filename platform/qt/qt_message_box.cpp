#include "platform/qt/qt_message_box.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "platform/message_box.h"
#include "platform/message_box_buttons.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_widgets.h"

namespace win::qt {
namespace {

QMessageBox::StandardButton StandardButtonFor(int id) {
  switch (id) {
    case IDYES:
      return QMessageBox::Yes;
    case IDNO:
      return QMessageBox::No;
    case IDCANCEL:
      return QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconFor(unsigned style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The box's keys follow the layer's rule rather than Qt's: a plain letter answers, Escape
// presses only Cancel or a lone button (Qt would take No for it), Enter the focused button.
class MessageBoxKeys final : public QObject {
 public:
  MessageBoxKeys(QMessageBox& box, unsigned style, std::map<QAbstractButton*, int> ids)
      : style_(style), ids_(std::move(ids)) {
    box.installEventFilter(this);
    for (const auto& [button, id] : ids_) button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!shortcut && event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const int vk = VirtualKey(*key);
    const std::optional<int> answer = MessageBoxKeyAnswer(style_, vk, FocusedId());
    if (shortcut) {
      // Alt plus a letter comes as a key press too, instead of a Qt shortcut.
      if (answer) key->accept();
      return answer.has_value();
    }
    if (answer) {
      for (const auto& [button, id] : ids_)
        if (id == *answer) button->click();
      return true;
    }
    return vk == VK_ESCAPE;  // a box without Cancel and with more than one button
  }

 private:
  int FocusedId() const {
    for (const auto& [button, id] : ids_)
      if (button->hasFocus()) return id;
    return 0;
  }

  unsigned style_;
  std::map<QAbstractButton*, int> ids_;
};

}  // namespace

int RunMessageBox(const MessageBoxRequest& request) {
  // Application modal without a Qt parent: the owner may be disabled by the program.
  QMessageBox box;
  box.setWindowTitle(FromBytes(request.caption));
  box.setText(FromBytes(request.text));
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(IconFor(request.style));
  std::map<QAbstractButton*, int> ids;
  QPushButton* first = nullptr;
  for (const MessageBoxButton& b : MessageBoxButtons(request.style)) {
    QPushButton* button = box.addButton(StandardButtonFor(b.id));
    button->setText(FromBytes(std::string(b.text)));
    ids[button] = b.id;
    if (!first) first = button;
  }
  box.setDefaultButton(first);
  box.setAccessibleName(FromBytes(request.caption));
  box.setAccessibleDescription(FromBytes(request.text));
  const MessageBoxKeys keys(box, request.style, ids);
  box.exec();
  const auto chosen = ids.find(box.clickedButton());
  return chosen == ids.end() ? 0 : chosen->second;  // 0: closed (the layer knows the answer)
}

}  // namespace win::qt
