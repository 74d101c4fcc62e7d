// The Qt backend: presents the layer's windows with Qt widgets and brings Qt's input in.
#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/qt/qt_accessibility.h"
#include "platform/qt/qt_appearance.h"
#include "platform/qt/qt_dialog_keys.h"
#include "platform/qt/qt_help_window.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_drivers.h"
#include "platform/qt/qt_printer_setup.h"
#include "platform/qt/qt_widgets.h"
#include "platform/window_system.h"

namespace win {
namespace qt {
namespace {

using detail::Builtin;

// While the program computes and polls keys: key and button presses are recorded, all other
// input is swallowed (menus, shortcuts, clicks), so nothing of the program runs re-entrantly.
class PollFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int vk = VirtualKey(*key); vk && !key->isAutoRepeat())
          input::KeyState(vk, event->type() == QEvent::KeyPress);
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool down = event->type() != QEvent::MouseButtonRelease;
        if (mouse->button() == Qt::LeftButton) input::KeyState(VK_LBUTTON, down);
        if (mouse->button() == Qt::RightButton) input::KeyState(VK_RBUTTON, down);
        return true;
      }
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::Close:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

struct MenuEntry {
  HMENU menu;
  std::size_t index;
  QPointer<QAction> action;
};

struct View {
  QPointer<QWidget> widget;
  QPointer<TopWindow> top;
  QPointer<ClientView> client;
  Builtin builtin = Builtin::None;
  ControlKind control = ControlKind::Static;
  HMENU builtMenu;
  std::vector<MenuEntry> menuEntries;
  // The menu bar's popups, which it owns but does not delete when it is cleared.
  std::vector<QPointer<QMenu>> barPopups;
  bool shownOnce = false;
  // Screen pixels per layer pixel: above 1 in a dialog laid out for a larger font.
  QPointF scale{1.0, 1.0};
  // A list box: the revision of the items it shows, and whether a refresh is on its way.
  std::uint64_t listShown = ~std::uint64_t{0};
  bool listRefreshQueued = false;
};

// A rectangle of the layer in screen pixels of a view drawn at `scale`; neighbouring rectangles
// stay neighbours.
QRect Scaled(const gdi::Rect& r, QPointF scale) {
  const auto x = [&](int v) { return static_cast<int>(std::lround(v * scale.x())); };
  const auto y = [&](int v) { return static_cast<int>(std::lround(v * scale.y())); };
  return QRect(QPoint(x(r.left), y(r.top)), QPoint(x(r.right) - 1, y(r.bottom) - 1));
}

// The scale a dialog wants for the font, reduced (not below 1) where the dialog would not fit
// on the screen, its frame and caption included.
QPointF FittingScale(QPointF wanted, const gdi::Rect& client) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || client.IsEmpty()) return wanted;
  const QRect area = screen->availableGeometry();
  const auto fit = [](qreal want, int room, int size) {
    return std::max<qreal>(1.0, std::min(want, static_cast<qreal>(room) / size));
  };
  return QPointF(fit(wanted.x(), area.width() - 16, client.Width()),
                 fit(wanted.y(), area.height() - 48, client.Height()));
}

class QtBackend final : public Backend {
 public:
  explicit QtBackend(std::unique_ptr<QApplication> app) : app_(std::move(app)) { timer_.start(); }
  ~QtBackend() override {
    EndPolling();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    std::vector<QPointer<QWidget>> tops;
    for (auto& [id, view] : views_)
      if (view.top) tops.push_back(view.top.data());
    views_.clear();
    for (auto& top : tops) delete top.data();
    delete help_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();  // before Qt's own globals go at exit
  }

  gdi::Size ScreenSize() const override {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->size();
      return gdi::Size{size.width(), size.height()};
    }
    return gdi::Size{1024, 768};
  }

  bool PumpInput(bool wait) override {
    EndPolling();
    if (QCoreApplication::closingDown()) return false;
    if (wait) {
      if (detail::System().Windows().empty()) return false;  // nothing could ever send input
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      // Widgets of destroyed windows go now: the program never runs Qt's own loop.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      timer_.restart();
    } else if (timer_.elapsed() >= 5) {
      QCoreApplication::processEvents();
      timer_.restart();
    }
    return true;
  }

  void PollKeyState() override {
    if (!polling_) {
      polling_ = true;
      PollingActive() = true;
      qApp->installEventFilter(&filter_);
      for (auto& [id, view] : views_)
        // A window the compositor has not shown yet keeps its first paint (on Wayland it comes
        // after the program may have started to compute and poll).
        if (view.client && view.client->paintedOnce) view.client->setUpdatesEnabled(false);
    }
    if (timer_.elapsed() >= 30) {
      QCoreApplication::processEvents();
      timer_.restart();
    }
  }

  std::optional<POINT> CursorPos() override {
    HWND reference = GetActiveWindow();
    auto it = views_.find(reference.id);
    if (it == views_.end() || !it->second.client) return std::nullopt;
    const QPoint local = it->second.client->mapFromGlobal(QCursor::pos());
    return ClientToScreen(reference, POINT{local.x(), local.y()});
  }

  int ShowMessageBox(const MessageBoxRequest& request) override {
    EndPolling();
    return RunMessageBox(request);
  }

  void Beep(unsigned) override { QApplication::beep(); }

  std::unique_ptr<PrintDriver> OpenPrintDriver(std::string_view driver, std::string_view device,
                                               std::string_view port) override {
    return MakeQtPrintDriver(driver, device, port);
  }
  bool HasPrintDriver(std::string_view driver) override { return IsQtPrintDriver(driver); }
  std::string DefaultPrinter() override { return DefaultCupsPrinter(); }
  std::optional<PrinterChoice> PrinterSetup(HWND owner, std::string_view device,
                                          std::string_view driver, std::string_view port) override {
    EndPolling();
    return RunPrinterSetupDialog(ParentFor(owner), device, driver, port);
  }
  bool ChoosesPrintersFromNothing() override { return true; }

  void WindowCreated(HWND h) override { Sync(h); }
  void WindowChanged(HWND h) override { Sync(h); }

  void WindowDestroyed(HWND h) override {
    auto it = views_.find(h.id);
    if (it == views_.end()) return;
    if (QWidget* widget = it->second.widget) {
      widget->hide();
      widget->deleteLater();
    }
    views_.erase(it);
  }

  void ClientChanged(HWND h, const gdi::Rect& r) override {
    auto it = views_.find(h.id);
    if (it != views_.end() && it->second.client)
      it->second.client->update(Scaled(r, it->second.scale));
  }

  void MenuChanged(HWND h) override;

  void CursorChanged(int systemCursor, bool visible) override {
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!visible)
      shape = Qt::BlankCursor;
    else if (systemCursor == IDC_WAIT)
      shape = Qt::WaitCursor;
    else if (systemCursor == IDC_CROSS)
      shape = Qt::CrossCursor;
    else if (systemCursor == IDC_IBEAM)
      shape = Qt::IBeamCursor;
    if (shape == Qt::ArrowCursor) {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
      overrideCursor_ = false;
    } else if (overrideCursor_) {
      QApplication::changeOverrideCursor(QCursor(shape));
    } else {
      QApplication::setOverrideCursor(QCursor(shape));
      overrideCursor_ = true;
    }
  }

  void ShowHelp(std::string_view text) override {
    if (!help_) help_ = new HelpWindow;
    help_->SetText(FromBytes(std::string(text)));
    help_->ShowBeside(ParentFor(HWND{}));
  }

  void CloseHelp() override {
    if (help_) help_->hide();
  }

  void SetClipboard(const ClipboardContents& contents) override {
    auto* data = new QMimeData;
    if (contents.text) data->setText(FromBytes(*contents.text));
    if (contents.bitmap && contents.bitmap->Width() > 0) {
      const gdi::PixelBuffer& b = *contents.bitmap;
      QImage image(b.Width(), b.Height(), QImage::Format_RGB32);
      for (int y = 0; y < b.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < b.Width(); ++x) {
          const gdi::ColorRef c = b.At(x, y);
          line[x] = qRgb(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
        }
      }
      data->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(data);
  }

  ClipboardContents Clipboard() override {
    ClipboardContents out;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return out;
    if (data->hasText()) out.text = ToBytes(data->text());
    if (data->hasImage()) {
      const QImage image =
          qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
      gdi::PixelBuffer buffer(image.width(), image.height());
      for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          buffer.At(x, y) = gdi::RGB(static_cast<std::uint8_t>(qRed(line[x])),
                                     static_cast<std::uint8_t>(qGreen(line[x])),
                                     static_cast<std::uint8_t>(qBlue(line[x])));
      }
      out.bitmap = std::move(buffer);
    }
    return out;
  }

 private:
  QWidget* ParentFor(HWND owner) {
    HWND top = owner ? detail::TopLevelOf(owner) : GetActiveWindow();
    auto it = views_.find(top.id);
    return it == views_.end() ? nullptr : it->second.top.data();
  }

  void EndPolling() {
    if (!polling_) return;
    polling_ = false;
    PollingActive() = false;
    qApp->removeEventFilter(&filter_);
    std::vector<QPointer<ClientView>> resized;
    for (auto& [id, view] : views_)
      if (view.client) {
        view.client->setUpdatesEnabled(true);
        view.client->update();
        if (view.client->resizePending) resized.push_back(view.client);
      }
    for (auto& client : resized)
      if (client) client->ReportSize();
  }

  void Sync(HWND h);
  void SyncTop(detail::Window& w, View& view);
  void SyncChild(detail::Window& w, View& view);
  void SyncList(detail::Window& w, View& view, QListWidget* list);
  void RefreshList(HWND h);
  void Build(detail::Window& w, View& view);
  void BuildMenu(QWidget* parent, QMenu* into, QMenuBar* bar, HWND h, HMENU menu, View& view);
  View* ViewOf(HWND h) {
    auto it = views_.find(h.id);
    return it == views_.end() ? nullptr : &it->second;
  }
  void PlaceInGroup(const detail::Window& w, View& view);
  void NameFields(const detail::Window& dialog);

  std::map<std::uint32_t, View> views_;
  PollFilter filter_;
  bool polling_ = false;
  bool overrideCursor_ = false;
  QElapsedTimer timer_;
  QPointer<HelpWindow> help_;
  std::unique_ptr<QApplication> app_;  // when this backend made it
};

// An item shows a check mark only while checked: a checkable action would show an empty box.
void ShowCheck(QAction* action, bool checked) {
  action->setCheckable(checked);
  action->setChecked(checked);
}

// The icon of the window's class, crisp at every size the desktop asks for: each pixel becomes
// a block of whole pixels.
QIcon ClassIcon(const detail::Window& w) {
  auto& classes = detail::System().Classes();
  auto it = classes.find(w.className);
  if (it == classes.end() || it->second.info.iconName.empty()) return {};
  const gdi::PixelBuffer* pixels = FindIconResource(it->second.info.iconName);
  if (!pixels || pixels->Width() == 0) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels->Data()), pixels->Width(),
                     pixels->Height(), pixels->Width() * 4, QImage::Format_RGBX8888);
  QIcon icon;
  for (int factor : {1, 2, 3, 4, 8})
    icon.addPixmap(QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  return icon;
}

// A window whose class has an icon shows it; it becomes the program's icon too, which every
// dialog and message box shows.
void SetWindowIcon(const detail::Window& w, QWidget* top) {
  const QIcon icon = ClassIcon(w);
  if (icon.isNull()) return;
  top->setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
}

bool IsField(const detail::Window& w) {
  return w.builtin == Builtin::Edit || w.builtin == Builtin::ListBox;
}

bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The texts that label a field in its dialog: the one left of it on its line and the heading
// above it.
struct FieldLabels {
  const detail::Window* left = nullptr;
  const detail::Window* above = nullptr;
};

FieldLabels LabelsOf(const detail::Window& w) {
  FieldLabels labels;
  auto& sys = detail::System();
  const detail::Window* parent = sys.Find(w.parent);
  if (!parent) return labels;
  const gdi::Rect& f = w.rect;
  for (HWND c : parent->children) {
    const detail::Window* s = sys.Find(c);
    if (!s || s->builtin != Builtin::Static || s->text.empty()) continue;
    const gdi::Rect& r = s->rect;
    if (r.top < f.bottom && r.bottom > f.top && r.right <= f.left + 2 &&
        (!labels.left || r.right > labels.left->rect.right))
      labels.left = s;
    if (r.bottom <= f.top + 2 && r.left <= f.left + 2 && r.right > f.left &&
        (!labels.above || r.bottom > labels.above->rect.bottom))
      labels.above = s;
  }
  return labels;
}

// A field is named by the text left of it, or by the heading above it; a row number left of it
// joins the heading of its column ("X-values 3"). Alone in a dialog without labels (the prompt),
// it is named by the dialog's caption, which asks the question. Its own text is its value.
QString FieldName(const detail::Window& w) {
  const auto [left, above] = LabelsOf(w);
  if (left && above && IsNumber(left->text))
    return WithoutMnemonic(above->text) + " " + WithoutMnemonic(left->text);
  if (left) return WithoutMnemonic(left->text);
  if (above) return WithoutMnemonic(above->text);
  const detail::Window* parent = detail::System().Find(w.parent);
  return parent ? WithoutMnemonic(parent->text) : QString();
}

QString AccessibleName(const detail::Window& w) {
  return IsField(w) ? FieldName(w) : WithoutMnemonic(w.text);
}

// The group box whose frame holds `w` (the smallest one), if any.
const detail::Window* GroupOf(const detail::Window& w) {
  auto& sys = detail::System();
  const detail::Window* parent = sys.Find(w.parent);
  if (!parent) return nullptr;
  const detail::Window* group = nullptr;
  for (HWND c : parent->children) {
    const detail::Window* cw = sys.Find(c);
    if (!cw || cw->builtin != Builtin::Button || cw->control != ControlKind::GroupBox) continue;
    const gdi::Rect& g = cw->rect;
    if (w.rect.left >= g.left && w.rect.top >= g.top && w.rect.right <= g.right &&
        w.rect.bottom <= g.bottom &&
        (!group || g.Width() * g.Height() < group->rect.Width() * group->rect.Height()))
      group = cw;
  }
  return group;
}

void QtBackend::Sync(HWND h) {
  if (!detail::HasSystem()) return;
  detail::Window* w = detail::System().Find(h);
  if (!w) return;
  // A hidden child is presented once it shows (its kind is settled by then).
  if ((w->style & WS_CHILD) && !w->visible && !views_.contains(h.id)) return;
  View& view = views_[h.id];
  if (!view.widget || view.builtin != w->builtin || view.control != w->control) Build(*w, view);
  if (!view.widget) return;
  if (view.top)
    SyncTop(*w, view);
  else
    SyncChild(*w, view);
  if (GetFocus() == h && view.widget->isVisible() && !view.widget->hasFocus()) {
    QWidget* target = view.top ? static_cast<QWidget*>(view.client.data()) : view.widget.data();
    if (target) target->setFocus();
  }
}

// A button of a dialog: push, default push, radio, check box or group box.
QWidget* BuildButton(const detail::Window& w, QWidget* container) {
  const HWND h = w.handle;
  QWidget* widget = nullptr;
  QAbstractButton* button = nullptr;
  switch (w.control) {
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(container);
      radio->setAutoExclusive(false);
      button = radio;
      break;
    }
    case ControlKind::CheckBox:
      button = new QCheckBox(container);
      break;
    case ControlKind::GroupBox: {
      // Its radio buttons become its children, so that a reader names the group with them; a
      // click on the box itself goes on to the dialog (a plain box ignores it).
      auto* group = new QGroupBox(container);
      group->lower();
      widget = group;
      break;
    }
    default: {
      auto* push = new QPushButton(container);
      push->setDefault(w.control == ControlKind::DefPushButton);
      push->setAutoDefault(false);
      button = push;
      break;
    }
  }
  if (button) {
    // The program keeps check marks itself: a click only reports, the mark follows the
    // program's BM_SETCHECK.
    QObject::connect(button, &QAbstractButton::clicked, button, [h, button] {
      if (button->isCheckable()) {
        const QSignalBlocker block(button);
        button->setChecked(IsWindow(h) && SendMessage(h, BM_GETCHECK, 0, 0) != 0);
      }
      input::ClickButton(h);
    });
    widget = button;
  }
  return widget;
}

void QtBackend::Build(detail::Window& w, View& view) {
  if (view.widget) {
    view.widget->hide();
    view.widget->deleteLater();
  }
  view = View{};
  view.builtin = w.builtin;
  view.control = w.control;
  const HWND h = w.handle;
  if (!(w.style & WS_CHILD)) {
    // No Qt parent: a disabled owner (a modal dialog's) would disable the dialog with it.
    auto* top = new TopWindow(h, w.builtin == Builtin::Dialog, nullptr);
    if (w.builtin == Builtin::Dialog) {
      view.scale = FittingScale(DialogScale(top->font()), detail::ClientRectOf(w));
      top->client->scale = view.scale;
    }
    if (QWidget* owner = ParentFor(w.owner)) {
      top->winId();
      owner->winId();
      if (top->windowHandle() && owner->windowHandle())
        top->windowHandle()->setTransientParent(owner->windowHandle());
    }
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    top->menuBar = new QMenuBar(top);
    top->menuBar->hide();
    grid->setMenuBar(top->menuBar);
    grid->addWidget(top->client, 0, 0);
    grid->addWidget(top->vbar, 0, 1);
    grid->addWidget(top->hbar, 1, 0);
    top->client->setAccessibleName(FromBytes(w.text) + " client area");
    top->move(w.rect.left, w.rect.top);
    if (w.builtin == Builtin::Dialog) WatchDialogKeys(top->client, h);
    SetWindowIcon(w, top);
    view.widget = top;
    view.top = top;
    view.client = top->client;
    if (w.menu) MenuChanged(h);
    return;
  }
  auto parentIt = views_.find(w.parent.id);
  if (parentIt == views_.end() || !parentIt->second.client) return;
  QWidget* container = parentIt->second.client;
  view.scale = parentIt->second.scale;
  QWidget* widget = nullptr;
  switch (w.builtin) {
    case Builtin::Edit:
      if (w.edit && w.edit->MultiLine())
        widget = new TextEditView(h, container);
      else
        widget = new LineEditView(h, container);
      break;
    case Builtin::Button:
      widget = BuildButton(w, container);
      break;
    case Builtin::ListBox: {
      auto* list = new QListWidget(container);
      list->setUniformItemSizes(true);  // a long listing is laid out without measuring each
      QObject::connect(list, &QListWidget::currentRowChanged, list, [h, list](int row) {
        if (!list->signalsBlocked() && row >= 0) input::SelectListItem(h, row, false);
      });
      QObject::connect(
          list, &QListWidget::itemDoubleClicked, list,
          [h, list](QListWidgetItem* item) { input::SelectListItem(h, list->row(item), true); });
      widget = list;
      break;
    }
    case Builtin::Static: {
      auto* label = new QLabel(container);
      label->setTextFormat(Qt::PlainText);
      if (w.control == ControlKind::StaticCenter)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      if (w.control == ControlKind::StaticRight) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      widget = label;
      break;
    }
    default: {
      auto* client = new ClientView(h, container);
      client->scale = view.scale;
      view.client = client;
      widget = client;
      break;
    }
  }
  view.widget = widget;
  if (const detail::Window* parent = detail::System().Find(w.parent);
      widget && parent && parent->builtin == Builtin::Dialog)
    WatchDialogKeys(widget, h);
}

void QtBackend::SyncTop(detail::Window& w, View& view) {
  TopWindow* top = view.top;
  if (top->windowTitle() != FromBytes(w.text)) {
    top->setWindowTitle(FromBytes(w.text));
    top->setAccessibleName(FromBytes(w.text));
    if (w.builtin == Builtin::Dialog) NameFields(w);
  }
  top->setEnabled(w.enabled);
  top->setAcceptDrops(w.acceptsFiles);
  top->syncing = true;
  auto syncBar = [](QScrollBar* bar, const detail::ScrollBarState& s) {
    bar->setRange(std::min(s.min, s.max), std::max(s.min, s.max));
    bar->setValue(s.pos);
    bar->setVisible(s.shown);
  };
  syncBar(top->hbar, w.hbar);
  syncBar(top->vbar, w.vbar);
  top->syncing = false;
  // Let the client take the room of bars just shown or hidden before it is compared with the
  // layer's client size; otherwise the window grows or shrinks by a bar at every change.
  if (top->layout()) top->layout()->activate();
  // The program's size wins unless the user is resizing the window.
  const QSize client = Scaled(detail::ClientRectOf(w), view.scale).size();
  ClientView* cv = top->client;
  if (cv->size() != client) {
    cv->sizing = true;
    if (!view.shownOnce) {
      cv->resize(client);
      top->resize(top->sizeHint());  // adjustSize would cap it at two thirds of the screen
    } else {
      top->resize(top->width() + client.width() - cv->width(),
                  top->height() + client.height() - cv->height());
    }
    cv->sizing = false;
  }
  if (w.builtin == Builtin::Dialog) top->setFixedSize(top->sizeHint());
  if (w.visible && !top->isVisible()) {
    top->show();
    view.shownOnce = true;
    // The control given the focus before the window showed takes it now.
    if (auto focus = views_.find(GetFocus().id);
        focus != views_.end() && focus->second.widget && detail::TopLevelOf(GetFocus()) == w.handle)
      focus->second.widget->setFocus();
  } else if (!w.visible && top->isVisible()) {
    top->hide();
  }
  if (w.zoomed && top->isVisible() && !top->isMaximized()) top->showMaximized();
}

void QtBackend::SyncChild(detail::Window& w, View& view) {
  QWidget* widget = view.widget;
  if (w.control == ControlKind::RadioButton) PlaceInGroup(w, view);
  QRect geometry = Scaled(w.rect, view.scale);
  if (const auto* holder = dynamic_cast<QGroupBox*>(widget->parentWidget()))
    geometry.translate(-holder->pos());
  widget->setGeometry(geometry);
  widget->setVisible(w.visible && !w.rect.IsEmpty());
  widget->setEnabled(w.enabled);
  widget->setAccessibleName(AccessibleName(w));
  if (IsField(w)) {
    const FieldLabels labels = LabelsOf(w);
    if (const detail::Window* label = labels.left ? labels.left : labels.above)
      if (const View* labelView = ViewOf(label->handle))
        if (auto* text = qobject_cast<QLabel*>(labelView->widget.data())) text->setBuddy(widget);
  }
  const QString text = FromBytes(w.text);
  if (auto* label = dynamic_cast<QLabel*>(widget)) {
    if (label->text() != WithoutMnemonic(w.text)) {
      label->setText(WithoutMnemonic(w.text));
      // Fields named by this text (a row number of a data editor's page) follow it.
      if (const detail::Window* parent = detail::System().Find(w.parent);
          parent && parent->builtin == Builtin::Dialog)
        NameFields(*parent);
    }
  } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
    group->setTitle(WithoutMnemonic(w.text));
    group->lower();
    // Radio buttons presented before their box join it now.
    if (const detail::Window* parent = detail::System().Find(w.parent))
      for (HWND c : parent->children)
        if (const detail::Window* cw = detail::System().Find(c);
            cw && cw->control == ControlKind::RadioButton)
          if (View* radio = ViewOf(c); radio && radio->widget && !radio->top)
            SyncChild(*detail::System().Find(c), *radio);
  } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
    button->setText(text);
    if (w.control == ControlKind::RadioButton || w.control == ControlKind::CheckBox) {
      const QSignalBlocker block(button);
      button->setCheckable(true);
      if (button->isChecked() != (w.check != 0)) {
        button->setChecked(w.check != 0);
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
      }
    }
  } else if (auto* list = dynamic_cast<QListWidget*>(widget)) {
    SyncList(w, view, list);
  } else if (auto* line = dynamic_cast<LineEditView*>(widget); line && w.edit) {
    line->syncing = true;
    const QString model = FromBytes(w.edit->Text());
    if (line->text() != model) line->setText(model);
    const int anchor = static_cast<int>(w.edit->Anchor());
    const int caret = static_cast<int>(w.edit->Caret());
    if (anchor == caret)
      line->setCursorPosition(caret);
    else
      line->setSelection(anchor, caret - anchor);
    line->syncing = false;
  } else if (auto* edit = dynamic_cast<TextEditView*>(widget); edit && w.edit) {
    edit->syncing = true;
    const std::string& model = w.edit->Text();
    const QString wanted = ToView(model);
    const QString shown = edit->toPlainText();
    if (shown != wanted) {
      // Replace only what differs, so that a keystroke costs little on a long text.
      qsizetype prefix = 0;
      const qsizetype common = std::min(shown.size(), wanted.size());
      while (prefix < common && shown[prefix] == wanted[prefix]) ++prefix;
      qsizetype suffix = 0;
      while (suffix < common - prefix &&
             shown[shown.size() - 1 - suffix] == wanted[wanted.size() - 1 - suffix])
        ++suffix;
      QTextCursor c(edit->document());
      c.setPosition(static_cast<int>(prefix));
      c.setPosition(static_cast<int>(shown.size() - suffix), QTextCursor::KeepAnchor);
      c.insertText(wanted.mid(prefix, wanted.size() - prefix - suffix));
    }
    QTextCursor c(edit->document());
    c.setPosition(ModelToView(model, static_cast<long>(w.edit->Anchor())));
    c.setPosition(ModelToView(model, static_cast<long>(w.edit->Caret())), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    edit->syncing = false;
  }
}

void QtBackend::PlaceInGroup(const detail::Window& w, View& view) {
  const detail::Window* group = GroupOf(w);
  const View* groupView = group ? ViewOf(group->handle) : nullptr;
  const View* parentView = ViewOf(w.parent);
  QWidget* holder = groupView && groupView->widget ? groupView->widget.data()
                    : parentView                   ? parentView->client.data()
                                                   : nullptr;
  if (!holder || view.widget->parentWidget() == holder) return;
  view.widget->setParent(holder);  // hidden by the move; SyncChild shows it again
}

void QtBackend::NameFields(const detail::Window& dialog) {
  for (HWND c : dialog.children)
    if (const detail::Window* cw = detail::System().Find(c); cw && IsField(*cw))
      if (View* v = ViewOf(c); v && v->widget) v->widget->setAccessibleName(AccessibleName(*cw));
}

void QtBackend::SyncList(detail::Window& w, View& view, QListWidget* list) {
  if (view.listShown == w.listRevision) {
    const QSignalBlocker block(list);
    list->setCurrentRow(w.listSelection);
    return;
  }
  // The program fills a list an item at a time (a folder of many thousand files): the view
  // takes the items once, when the program next lets the toolkit run, not once per item.
  if (view.listRefreshQueued) return;
  view.listRefreshQueued = true;
  const HWND h = w.handle;
  QTimer::singleShot(0, list, [this, h] { RefreshList(h); });
}

void QtBackend::RefreshList(HWND h) {
  auto it = views_.find(h.id);
  detail::Window* w = detail::HasSystem() ? detail::System().Find(h) : nullptr;
  if (it == views_.end() || !w) return;
  View& view = it->second;
  view.listRefreshQueued = false;
  auto* list = qobject_cast<QListWidget*>(view.widget.data());
  if (!list) return;
  QStringList items;
  items.reserve(static_cast<qsizetype>(w->listItems.size()));
  for (const auto& item : w->listItems) items.append(FromBytes(item));
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(items);
  list->setCurrentRow(w->listSelection);
  view.listShown = w->listRevision;
}

void QtBackend::MenuChanged(HWND h) {
  auto it = views_.find(h.id);
  if (it == views_.end() || !it->second.top) return;
  View& view = it->second;
  detail::Window* w = detail::System().Find(h);
  if (!w) return;
  QMenuBar* bar = view.top->menuBar;
  if (view.builtMenu != w->menu) {
    bar->clear();
    // Each change of menu (the editor swaps its own in and out) would otherwise leave every
    // popup alive, with the window buffers of those that were shown.
    for (QPointer<QMenu>& popup : view.barPopups)
      if (popup) popup->deleteLater();
    view.barPopups.clear();
    view.menuEntries.clear();
    view.builtMenu = w->menu;
    if (w->menu) BuildMenu(bar, nullptr, bar, h, w->menu, view);
    bar->setVisible(static_cast<bool>(w->menu));
    return;
  }
  // Same menu: only marks, graying and texts change, in place (a popup may be open).
  auto& sys = detail::System();
  for (auto& entry : view.menuEntries) {
    const detail::Menu* m = sys.FindMenu(entry.menu);
    if (!m || entry.index >= m->items.size() || !entry.action) continue;
    const detail::MenuItem& item = m->items[entry.index];
    entry.action->setText(FromBytes(item.text));
    entry.action->setEnabled(!item.grayed);
    if (!item.popup) ShowCheck(entry.action, item.checked);
  }
}

void QtBackend::BuildMenu(QWidget* parent, QMenu* into, QMenuBar* bar, HWND h, HMENU menu,
                          View& view) {
  const detail::Menu* m = detail::System().FindMenu(menu);
  if (!m) return;
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const detail::MenuItem& item = m->items[i];
    QAction* action = nullptr;
    if (item.separator) {
      if (into) into->addSeparator();
      continue;
    }
    if (item.popup) {
      QMenu* popup =
          into ? into->addMenu(FromBytes(item.text)) : bar->addMenu(FromBytes(item.text));
      if (!into) view.barPopups.emplace_back(popup);
      const HMENU handle = item.popup;
      QObject::connect(popup, &QMenu::aboutToShow, popup,
                       [h, handle] { input::MenuPopupOpening(h, handle); });
      BuildMenu(parent, popup, bar, h, handle, view);
      action = popup->menuAction();
    } else {
      // Text after a tab shows as the key column of the menu.
      action = into ? into->addAction(FromBytes(item.text)) : bar->addAction(FromBytes(item.text));
      ShowCheck(action, item.checked);
      const int id = item.id;
      QObject::connect(action, &QAction::triggered, action, [h, id] {
        if (IsWindow(h)) PostMessage(h, WM_COMMAND, MAKEWPARAM(id, 0), 0);
      });
    }
    action->setEnabled(!item.grayed);
    view.menuEntries.push_back(MenuEntry{menu, i, action});
  }
}

}  // namespace
}  // namespace qt

void UseQtBackend(int& argc, char** argv) {
  ShutdownBackend();  // a previous Qt backend takes its application object with it
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  // The desktop finds the program's entry (and its icon) by the program's name.
  if (argc > 0 && argv[0])
    QGuiApplication::setDesktopFileName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
  // Qt adopts the user's locale; the program's numbers ("%lf", "%g", atof) are always written
  // and read with a decimal point, whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  // Qt's style keeps pictures of drawn widget parts (menu items, buttons, frames) in this cache,
  // up to 10 MB by default; over an hour of use it kept growing by about 0.2 MB a minute. What
  // the program's few dialogs and menus need at once fits in far less.
  QPixmapCache::setCacheLimit(1024);
  qt::ApplyReadableAppearance(*qApp);
  qt::InstallAccessibility();
  // The desktop session asks before it ends: the program may ask about unsaved work, and a
  // refusal (Cancel) keeps the session.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
    if (!manager.allowsInteraction() || !detail::HasSystem()) return;
    const bool mayEnd = input::QueryEndSession();
    manager.release();
    if (!mayEnd) manager.cancel();
  });
  InstallBackend(std::make_unique<qt::QtBackend>(std::move(app)));
  // A program should end the backend itself (ShutdownBackend) before main returns; if it
  // does not, nothing Qt-made is destroyed at exit, when Qt's own globals are gone.
  static const bool registered = [] { return std::atexit([] { detail::AbandonSystem(); }) == 0; }();
  (void)registered;
}

}  // namespace win
