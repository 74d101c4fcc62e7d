/*
 * Qt widgets stand in for the program's windows. ClientView paints a window's pixel buffer and
 * sends mouse, key, focus and resize events to the layer's input functions. TopWindow frames a
 * client with scroll bars and turns their actions, close requests and file drops into input calls.
 * LineEditView and TextEditView show edit controls whose text, selection and undo stay in the
 * control: editing keys are sent to the control rather than handled by Qt. Text moves between the
 * two sides through the code-page helpers and the CRLF-aware position maps.
 */
#include "platform/qt/qt_widgets.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <cmath>
#include <cstdint>

#include "platform/backend.h"
#include "platform/gdi/code_page.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/rgb32_pixels.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace win::qt {

// Each byte becomes exactly one UTF-16 unit through the code page, so the result has as many
// characters as the text has bytes.
QString FromBytes(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (const char byte : text) out += QChar(static_cast<char16_t>(gdi::TextToUnicode(static_cast<std::uint8_t>(byte))));
  return out;
}

// toUcs4 makes a character outside the BMP a single unit, so it becomes one '?' and not two.
std::string ToBytes(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t c : text.toUcs4()) {
    const std::optional<std::uint8_t> code = gdi::TextFromUnicode(c);
    out += code ? static_cast<char>(*code) : '?';  // not in the program's character set
  }
  return out;
}

// A lone '&' is dropped and "&&" becomes one '&': "&File" gives "File", "A&&B" gives "A&B", and a
// trailing '&' vanishes.
QString WithoutMnemonic(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += text[i];
  }
  return FromBytes(out);
}

// Only a CR directly followed by LF is removed, so "a\r\nb" shows as "a\nb" (3 characters) and a
// lone CR stays.
QString ToView(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return FromBytes(out);
}

// Each view character advances one byte, and one more when it sits on a CRLF pair. In "a\r\nb",
// view position 2 (before b) steps over 'a' and then over "\r\n", giving byte 3. The result never
// passes the end of the text.
long ViewToModel(const std::string& text, int viewPos) {
  long model = 0;
  for (int v = 0; v < viewPos && static_cast<std::size_t>(model) < text.size(); ++v, ++model)
    if (text[static_cast<std::size_t>(model)] == '\r' &&
        static_cast<std::size_t>(model) + 1 < text.size() &&
        text[static_cast<std::size_t>(model) + 1] == '\n')
      ++model;
  return model;
}

// The inverse of ViewToModel: the CR of a CRLF pair counts nothing. In "a\r\nb" byte 3 gives view
// 2, and byte 2 (between CR and LF) gives 1, the same as byte 1.
int ModelToView(const std::string& text, long modelPos) {
  int view = 0;
  for (long m = 0; m < modelPos && static_cast<std::size_t>(m) < text.size(); ++m)
    if (!(text[static_cast<std::size_t>(m)] == '\r' &&
          static_cast<std::size_t>(m) + 1 < text.size() &&
          text[static_cast<std::size_t>(m) + 1] == '\n'))
      ++view;
  return view;
}

namespace {

// Makes the layer's Shift, Ctrl and Alt agree with the event (a key may arrive without the
// modifier's own press having been seen, e.g. when the window got the focus late).
void SyncModifiers(const QKeyEvent* event) {
  if (!detail::HasSystem()) return;
  const auto mods = event->modifiers();
  const std::pair<Qt::KeyboardModifier, int> pairs[] = {
      {Qt::ShiftModifier, VK_SHIFT}, {Qt::ControlModifier, VK_CONTROL}, {Qt::AltModifier, VK_MENU}};
  for (const auto& [mod, vk] : pairs) {
    // A modifier key's own event is forwarded as that key, so no modifier is synced for it.
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
        event->key() == Qt::Key_Alt)
      continue;
    const bool want = mods & mod;
    // A key is sent only when the layer's state differs from the event, so repeated events add no
    // extra presses.
    if (detail::System().keyDown[static_cast<std::size_t>(vk)] != want) input::Key(vk, want);
  }
}

}  // namespace

void ForwardKey(QKeyEvent* event, bool down) {
  SyncModifiers(event);
  const int vk = VirtualKey(*event);
  if (vk == 0) return;
  // Only a press carries the character; a release always sends 0.
  input::Key(vk, down, down ? Character(*event) : 0);
}

namespace {

UINT MouseMessage(Qt::MouseButton button, bool down, bool dbl) {
  if (button == Qt::RightButton)
    return down ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
  // The dbl flag alone decides between the double-click and the down message;
  // mouseDoubleClickEvent sets it from the window class.
  return down ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
}

// The event's position in the window's buffer.
POINT At(const QMouseEvent* e, QPointF scale) {
  // Dividing by the scale and taking the floor keeps positions left of or above the view negative:
  // x = -0.5 at scale 1 gives -1, where truncation would give 0.
  const QPointF p = e->position();
  return POINT{static_cast<int>(std::floor(p.x() / scale.x())),
               static_cast<int>(std::floor(p.y() / scale.y()))};
}

bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
}

// Keys that change the text (or that the dialog takes: Enter, Escape, Tab).
bool IsEditingKey(const QKeyEvent* e) {
  const auto mods = e->modifiers();
  const int key = e->key();
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    case Qt::Key_Insert:
      // Shift+Insert and Ctrl+Insert are clipboard keys; plain Insert is left to the view.
      return mods & (Qt::ShiftModifier | Qt::ControlModifier);
    default:
      break;
  }
  if (mods & Qt::ControlModifier)
    return key == Qt::Key_X || key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_Z;
  if (mods & Qt::AltModifier) return false;
  const char c = Character(*e);
  // Arrows, Home and similar keys produce no printable character, so they return false and the
  // view moves its own caret.
  return static_cast<unsigned char>(c) >= 32;
}

// A character for Ctrl+letter when the toolkit gives none.
char EditCharacter(const QKeyEvent* e) {
  char c = Character(*e);
  if (c == 0 && (e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A &&
      e->key() <= Qt::Key_Z)
    c = static_cast<char>(e->key() - Qt::Key_A + 1);
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) c = '\r';
  if (e->key() == Qt::Key_Backspace) c = '\b';
  return c;
}

template <typename View>
bool EditKey(View* view, QKeyEvent* e, bool down, auto reportSelection) {
  const HWND h = view->Window();
  // True means the key is consumed, so a key for a window that no longer exists is swallowed.
  if (!IsWindow(h)) return true;
  if (IsModifier(e->key())) {
    ForwardKey(e, down);
    return false;  // the view sees modifiers too
  }
  if (!IsEditingKey(e)) return false;
  if (down) {
    TakeFocus(h);
    SyncModifiers(e);
    // The view's selection is reported before the key, so the control edits at the selection the
    // user sees.
    reportSelection();
    // Alt+Backspace undoes, as in the editor's menu.
    input::Key(VirtualKey(*e), true, (e->modifiers() & Qt::AltModifier) ? 0 : EditCharacter(e));
  } else {
    input::Key(VirtualKey(*e), false);
  }
  return true;
}

// Text an input method composed is typed into the control like keys, so that the control's
// limit, undo and notifications apply; the view shows it when the control has taken it.
template <typename View>
void TypeComposed(View* view, QInputMethodEvent* e) {
  const HWND h = view->Window();
  if (IsWindow(h) && !e->commitString().isEmpty()) {
    TakeFocus(h);
    view->ReportSelection();
    // Each byte of the committed text is pressed and released with virtual key 0. Pre-edit text is
    // ignored, and the event is accepted even when nothing was committed, so Qt inserts nothing
    // itself.
    for (const char c : ToBytes(e->commitString())) {
      input::Key(0, true, c);
      input::Key(0, false);
    }
  }
  e->accept();
}

// A key the view handles itself may move the caret or select, never edit: an edit of the
// toolkit's own (a shortcut such as Ctrl+K, or the text of an Alt key) is put back at once, with
// the control's selection from before the key.
template <typename View, typename BaseKeyPress>
void ViewKeyPress(View* view, QKeyEvent* e, QString (*shown)(const std::string&),
                  BaseKeyPress baseKeyPress) {
  // The edit views pass `shown` as the matching text conversion: FromBytes for a single line,
  // ToView for multi-line text with CRLF.
  detail::Window* w = detail::HasSystem() ? detail::System().Find(view->Window()) : nullptr;
  if (!w || !w->edit) {
    baseKeyPress(e);
    return;
  }
  const std::size_t anchor = w->edit->Anchor();
  const std::size_t caret = w->edit->Caret();
  baseKeyPress(e);
  // The window is looked up again after the base handler and not taken from the earlier pointer.
  // Any difference between the view's text and the control's means the toolkit edited, so the
  // earlier selection is restored and the backend redraws the view from the control.
  if ((w = detail::System().Find(view->Window())) && w->edit &&
      view->ShownText() != shown(w->edit->Text())) {
    w->edit->SetSel(static_cast<long>(anchor), static_cast<long>(caret));
    detail::System().backend().WindowChanged(view->Window());
  }
}

}  // namespace

void TakeFocus(HWND h) {
  // SetFocus is skipped when the window already has the focus, so no focus messages are repeated.
  if (IsWindow(h) && GetFocus() != h) SetFocus(h);
}

// ---- ClientView --------------------------------------------------------------------------

ClientView::ClientView(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Every paint fills every pixel it covers, white or buffer, so the widget is marked opaque.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ClientView::sizeHint() const {
  if (!IsWindow(window_)) return QWidget::sizeHint();
  const gdi::Rect r = GetClientRect(window_);
  // The client rectangle is in buffer pixels and the widget in toolkit pixels: 400 at scale 1.5
  // gives 600.
  return QSize(static_cast<int>(std::lround(r.Width() * scale.x())),
               static_cast<int>(std::lround(r.Height() * scale.y())));
}

namespace {

// A part of the buffer in the toolkit's RGB32 layout: the buffer's own layout (RGBX8888) came
// out white on Wayland's window buffers when drawn as it is, and the toolkit's general
// conversion cost more than drawing the picture.
QImage Rgb32Part(const gdi::PixelBuffer& buffer, const QRect& part) {
  QImage image(part.size(), QImage::Format_RGB32);
  // Only the requested rectangle is converted, row by row, from its left offset in the buffer.
  for (int y = 0; y < part.height(); ++y)
    CopyAsRgb32(buffer.Row(part.top() + y).data() + part.left(),
                reinterpret_cast<std::uint32_t*>(image.scanLine(y)),
                static_cast<std::size_t>(part.width()));
  return image;
}

}  // namespace

void ClientView::paintEvent(QPaintEvent* event) {
  paintedOnce = true;
  QPainter painter(this);
  const gdi::PixelBuffer* buffer = IsWindow(window_) ? ClientBuffer(window_) : nullptr;
  if (!buffer || buffer->Width() == 0 || buffer->Height() == 0) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  const QRect whole(0, 0, buffer->Width(), buffer->Height());
  // Unscaled, only the exposed rectangle is converted and drawn. Scaled, the whole buffer is
  // converted and stretched on every paint.
  if (scale == QPointF(1.0, 1.0)) {
    // White where the view is larger than the buffer, the buffer's pixels elsewhere.
    for (const QRect& outside : QRegion(event->rect()).subtracted(whole))
      painter.fillRect(outside, Qt::white);
    const QRect part = event->rect() & whole;
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), Rgb32Part(*buffer, part));
  } else {
    painter.fillRect(rect(), Qt::white);
    // Whole buffer pixels, never blended: the program's colours stay its own.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0, 0, whole.width() * scale.x(), whole.height() * scale.y()),
                      Rgb32Part(*buffer, whole));
  }
}

void ClientView::mousePressEvent(QMouseEvent* e) {
  input::Mouse(window_, MouseMessage(e->button(), true, false), At(e, scale));
}
void ClientView::mouseReleaseEvent(QMouseEvent* e) {
  input::Mouse(window_, MouseMessage(e->button(), false, false), At(e, scale));
}
void ClientView::mouseDoubleClickEvent(QMouseEvent* e) {
  const detail::Window* w = detail::HasSystem() ? detail::System().Find(window_) : nullptr;
  // Without CS_DBLCLKS in the window class, a double click reaches the program as a second button
  // press.
  const bool wantsDouble = w && (w->classStyle & CS_DBLCLKS);
  input::Mouse(window_, MouseMessage(e->button(), true, wantsDouble), At(e, scale));
}
void ClientView::mouseMoveEvent(QMouseEvent* e) {
  input::Mouse(window_, WM_MOUSEMOVE, At(e, scale));
}
void ClientView::keyPressEvent(QKeyEvent* e) {
  ForwardKey(e, true);
}
void ClientView::keyReleaseEvent(QKeyEvent* e) {
  ForwardKey(e, false);
}
void ClientView::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  const detail::Window* w = detail::HasSystem() ? detail::System().Find(window_) : nullptr;
  // A dialog's surface keeps the focus where the dialog put it.
  if (w && w->builtin != detail::Builtin::Dialog) TakeFocus(window_);
}

void ClientView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // No report while `sizing` is set, nor for a view whose parent is not a TopWindow.
  if (sizing || !IsWindow(window_)) return;
  if (dynamic_cast<TopWindow*>(parentWidget()) == nullptr) return;  // only a frame's client
  if (PollingActive()) {
    resizePending = true;  // WM_SIZE must not reach the program in the middle of its work
    return;
  }
  ReportSize();
}

void ClientView::ReportSize() {
  resizePending = false;
  if (IsWindow(window_))
    input::ResizeClient(window_, static_cast<int>(std::lround(width() / scale.x())),
                        static_cast<int>(std::lround(height() / scale.y())));
}

// ---- TopWindow ---------------------------------------------------------------------------

TopWindow::TopWindow(HWND window, bool dialog, QWidget* owner)
    : QWidget(owner, dialog ? Qt::Dialog : Qt::Window), window_(window), dialog_(dialog) {
  client = new ClientView(window, this);
  hbar = new QScrollBar(Qt::Horizontal, this);
  vbar = new QScrollBar(Qt::Vertical, this);
  // The bars stay hidden until the program shows them.
  hbar->hide();
  vbar->hide();
  Connect(hbar, SB_HORZ);
  Connect(vbar, SB_VERT);
}

void TopWindow::Connect(QScrollBar* bar, int which) {
  const HWND h = window_;
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, which, h](int action) {
    // `syncing` marks the bar's own repositioning, so that repositioning is not sent back to the
    // program as a scroll.
    if (syncing || !IsWindow(h)) return;
    int code = -1;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
      case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
      case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
      case QAbstractSlider::SliderToMinimum:
        code = SB_TOP;
        break;
      case QAbstractSlider::SliderToMaximum:
        code = SB_BOTTOM;
        break;
      case QAbstractSlider::SliderMove:
        code = SB_THUMBTRACK;
        break;
      default:
        return;
    }
    // For every code but SB_THUMBTRACK the bar is then reset to the program's scroll position, so
    // it moves only when the program moves it.
    input::Scroll(h, which, code, bar->sliderPosition());
    // The program moves the bar itself (SetScrollPos); until then it stays where it was.
    if (code != SB_THUMBTRACK) {
      syncing = true;
      bar->setSliderPosition(GetScrollPos(h, which));
      syncing = false;
    }
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this, bar, which, h] {
    if (syncing || !IsWindow(h)) return;
    // Releasing the thumb sends its final position, then the end of the scroll, just as a scroll
    // bar of the program's own would.
    input::Scroll(h, which, SB_THUMBPOSITION, bar->sliderPosition());
    input::Scroll(h, which, SB_ENDSCROLL, 0);
  });
}

void TopWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the program decides (WM_CLOSE)
  if (IsWindow(window_)) input::Close(window_);
}
namespace {

// The local files a drag carries, as the file system names them.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return files;
}

}  // namespace

void TopWindow::dragEnterEvent(QDragEnterEvent* e) {
  // A drag is only accepted when it carries at least one local file and the window is enabled, so
  // a window disabled by the program refuses drops.
  if (!LocalFiles(e->mimeData()).empty() && IsWindowEnabled(window_)) e->acceptProposedAction();
}
void TopWindow::dragMoveEvent(QDragMoveEvent* e) {
  if (!LocalFiles(e->mimeData()).empty() && IsWindowEnabled(window_)) e->acceptProposedAction();
}
void TopWindow::dropEvent(QDropEvent* e) {
  // Whether the drop is accepted depends on what DropFiles returns.
  if (input::DropFiles(window_, LocalFiles(e->mimeData()))) e->acceptProposedAction();
}

void TopWindow::keyPressEvent(QKeyEvent* e) {
  ForwardKey(e, true);
}
void TopWindow::keyReleaseEvent(QKeyEvent* e) {
  ForwardKey(e, false);
}

// ---- Edit views --------------------------------------------------------------------------

LineEditView::LineEditView(HWND window, QWidget* parent) : QLineEdit(parent), window_(window) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  // No context menu and no drag or drop: the text changes only through the control.
  setAcceptDrops(false);
  QObject::connect(this, &QLineEdit::selectionChanged, this, [this] {
    if (!syncing) ReportSelection();
  });
  QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int) {
    if (!syncing) ReportSelection();
  });
}

void LineEditView::ReportSelection() {
  if (!IsWindow(window_)) return;
  const int caret = cursorPosition();
  int anchor = caret;
  if (hasSelectedText()) {
    const int start = selectionStart();
    const int end = start + static_cast<int>(selectedText().size());
    // Qt gives the selection as a start and a length. The anchor is the end away from the caret:
    // selecting 2 to 5 with the caret at 2 reports anchor 5. Positions are passed on as they are,
    // since a single line has no CRLF pairs.
    anchor = caret == start ? end : start;
  }
  input::EditSelection(window_, anchor, caret);
}

void LineEditView::keyPressEvent(QKeyEvent* e) {
  if (EditKey(this, e, true, [this] { ReportSelection(); })) return;
  ViewKeyPress(this, e, FromBytes, [this](QKeyEvent* event) { QLineEdit::keyPressEvent(event); });
}

void LineEditView::inputMethodEvent(QInputMethodEvent* e) {
  TypeComposed(this, e);
}

void LineEditView::keyReleaseEvent(QKeyEvent* e) {
  // A release the control takes goes to the control alone; any other release goes to QLineEdit.
  if (!EditKey(this, e, false, [] {})) QLineEdit::keyReleaseEvent(e);
}

void LineEditView::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // The control's selection, kept while it had no focus, shows again.
  if (const detail::Window* w = detail::HasSystem() ? detail::System().Find(window_) : nullptr;
      w && w->edit && e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason &&
      e->reason() != Qt::MouseFocusReason) {
    // `syncing` stops the selection signals from reporting this restore back to the control.
    syncing = true;
    const int anchor = static_cast<int>(w->edit->Anchor());
    const int caret = static_cast<int>(w->edit->Caret());
    if (anchor == caret)
      setCursorPosition(caret);
    else
      setSelection(anchor, caret - anchor);
    syncing = false;
  }
  TakeFocus(window_);
}

void LineEditView::focusOutEvent(QFocusEvent* e) {
  // Qt drops the selection when the focus leaves; the control keeps it.
  syncing = true;
  // With `syncing` set, the selection Qt clears here is not reported, so the control keeps its
  // own.
  QLineEdit::focusOutEvent(e);
  syncing = false;
}

TextEditView::TextEditView(HWND window, QWidget* parent) : QPlainTextEdit(parent), window_(window) {
  setContextMenuPolicy(Qt::NoContextMenu);
  // With Qt's line wrapping off, each line of the view matches a line of the control's text.
  setUndoRedoEnabled(false);  // the control keeps its own undo
  setAcceptDrops(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  QObject::connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!syncing) ReportSelection();
  });
  QObject::connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
    if (!syncing) ReportSelection();
  });
}

void TextEditView::ReportSelection() {
  if (!detail::HasSystem()) return;
  const detail::Window* w = detail::System().Find(window_);
  if (!w || !w->edit) return;
  const std::string& text = w->edit->Text();
  const QTextCursor c = textCursor();
  // Qt's positions count the view's LF-only text; ViewToModel turns them into byte offsets in the
  // control's CRLF text.
  input::EditSelection(window_, ViewToModel(text, c.anchor()), ViewToModel(text, c.position()));
}

void TextEditView::keyPressEvent(QKeyEvent* e) {
  if (EditKey(this, e, true, [this] { ReportSelection(); })) return;
  ViewKeyPress(this, e, ToView, [this](QKeyEvent* event) { QPlainTextEdit::keyPressEvent(event); });
}

void TextEditView::inputMethodEvent(QInputMethodEvent* e) {
  TypeComposed(this, e);
}

void TextEditView::keyReleaseEvent(QKeyEvent* e) {
  if (!EditKey(this, e, false, [] {})) QPlainTextEdit::keyReleaseEvent(e);
}

void TextEditView::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  // Unlike the single-line view, no saved selection is restored here; focus only passes to the
  // control.
  TakeFocus(window_);
}

}  // namespace win::qt
