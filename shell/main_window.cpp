/*
 * Routes the top-level window's messages to handlers that read and change the shared
 * GraphDocument, the working state and the image view. HandleMessage wraps WNDPROC, so a
 * CalculationError thrown by any handler is reported and the message returns 0. Menu commands and
 * files opened from outside both build the same CommandTarget from the document, the stored
 * handles and the image pieces, so command dispatch and OpenGivenFile work on one set of state.
 * OnCreate stores the window, loads both menus and creates the edit child, and later handlers rely
 * on those handles. The class procedure reaches the object only through a weak pointer.
 */
#include "shell/main_window.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/gdi/flood_fill.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/help_text.h"
#include "resources/icon.h"
#include "resources/main_menu.h"
#include "shell/dialog_procedures.h"
#include "document/message_boxes.h"
#include "shell/open_given_file.h"
#include "shell/paint_dispatch.h"
#include "document/palette.h"
#include "document/recovery.h"
#include "shell/view_control.h"
#include "editor/editor_window.h"
#include "image/image_view.h"

namespace {

// Background and slot colours cycle through 0..63 with wrap-around, e.g. Left at 0 gives 63 and
// Right at 63 gives 0.
constexpr PaletteIndex kLastPaletteIndex = 63;
// Highest colorSlots index the arrow keys may touch; slot numbers are clamped to 0..10 before
// indexing.
constexpr int kLastColorSlot = 10;

// Check marks refreshed when a popup opens, by the popup's position in its parent menu.
struct CheckMark {
  int position;
  int commandId;
  // The document field that decides the mark: only a value of exactly 1 checks the item.
  std::int16_t GraphDocument::*field;
};
// Entries match a popup only by its position in the main menu, so reordering the menu resource
// means changing these positions; showGrid and connectLines each appear under several popups, so
// one flag marks items in several menus.
constexpr CheckMark kCheckMarks[] = {
    {0, cmd::kGridF2D, &GraphDocument::showGrid},
    {1, cmd::kFrameG3D, &GraphDocument::showGrid},
    {1, cmd::kBandColoring, &GraphDocument::bandColoring},
    {2, cmd::kGridXY, &GraphDocument::showGrid},
    {2, cmd::kConnectXY, &GraphDocument::connectLines},
    {2, cmd::kSymbolsXY, &GraphDocument::showSymbols},
    {3, cmd::kGridPolar, &GraphDocument::showGrid},
    {3, cmd::kConnectPolar, &GraphDocument::connectLines},
    {4, cmd::kConnectLog, &GraphDocument::connectLines},
    {6, cmd::kShowPercentages, &GraphDocument::showPercentages},
    {7, cmd::kSymbolsArea, &GraphDocument::showSymbols},
    {9, cmd::kPaintMode, &GraphDocument::paintMode},
};

}  // namespace

// The image reader's error callback captures `doc` by reference, so picture errors are reported
// through ReportError on this document, and the document must outlive the object.
MainWindow::MainWindow(GraphDocument& doc)
    : doc_(doc),
      dialogProcs_(MakeDialogProcedures(doc, working_)),
      imageReader_([&doc](const char* message) { ReportError(doc, "%s", message); }) {}

MainWindow::~MainWindow() {
  if (!win::ActiveBackend()) return;  // the layer is gone, and every window and menu with it
  // Menus are released while the window still exists, so GetMenu can still tell which menu is
  // attached.
  ReleaseDetachedMenus();
  if (win::IsWindow(window_)) win::DestroyWindow(window_);
}

void MainWindow::ReleaseDetachedMenus() {
  // The window destroys the menu attached to it; the other one is ours to destroy.
  const win::HMENU attached = win::IsWindow(window_) ? win::GetMenu(window_) : win::HMENU{};
  // Both handles are cleared afterwards, so a second call destroys nothing; with no window,
  // `attached` is empty and every non-empty menu is destroyed here.
  for (win::HMENU* menu : {&mainMenu_, &editorMenu_}) {
    if (*menu && *menu != attached) win::DestroyMenu(*menu);
    *menu = win::HMENU{};
  }
}

// Only CalculationError is caught here; any other exception leaves the procedure.
win::LRESULT MainWindow::HandleMessage(win::HWND window, win::UINT message, win::WPARAM wParam,
                                       win::LPARAM lParam) {
  try {
    return WNDPROC(window, message, wParam, lParam);
  } catch (const CalculationError& error) {
    // Whatever the abandoned work held (device contexts, objects, the paint) is released by
    // now; the document keeps the values the computation had written.
    ReportError(doc_, "%s", error.what());
    return 0;
  }
}

win::LRESULT MainWindow::WNDPROC(win::HWND window, win::UINT message, win::WPARAM wParam,
                                 win::LPARAM lParam) {
  switch (message) {
    case win::WM_CREATE:
      return OnCreate(window);
    case win::WM_DESTROY:
      OnDestroy();
      return 0;
    case win::WM_SIZE:
      OnSize(lParam);
      return 0;
    case win::WM_SETFOCUS:
      // While the data editor is shown (active == 1), focus goes on to the edit child so keys
      // reach it.
      if (working_.editor.active == 1) win::SetFocus(editorWindow_);
      return 0;
    case win::WM_PAINT:
      // PaintDispatch begins and ends the paint itself, including when it draws nothing.
      PaintDispatch(doc_, window, ImageToPaint{&imageReader_, &imageView_});
      return 0;
    case win::WM_KEYDOWN:
      return OnKeyDown(window, message, wParam, lParam);
    case win::WM_COMMAND: {
      // Built fresh for each command from the current handles, so the dispatch reaches the window,
      // the edit child and both menus.
      const CommandTarget target{doc_, window, dialogProcs_, working_,
                                 EditorHandles{window, editorWindow_, mainMenu_, editorMenu_},
                                 &imageReader_, &imageView_};
      // In WM_COMMAND the low word is the command id, lParam the control handle and the high word
      // the notification code.
      return CommandDispatch(target, win::LOWORD(wParam), win::HwndFromLParam(lParam),
                             win::HIWORD(wParam));
    }
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      // Outside the image view ScrollView shifts the x or y range; in the image view the view
      // scrolls the picture.
      if (doc_.displayState != display::kImageView)
        ScrollView(doc_, working_.scroll, window,
                   message == win::WM_HSCROLL ? win::SB_HORZ : win::SB_VERT, win::LOWORD(wParam),
                   win::HIWORD(wParam));
      else if (message == win::WM_HSCROLL)
        imageView_.ScrollHorizontal(win::LOWORD(wParam), win::HIWORD(wParam));
      else
        imageView_.ScrollVertical(win::LOWORD(wParam), win::HIWORD(wParam));
      return 0;
    case win::WM_INITMENUPOPUP:
      // wParam carries the popup's handle; lParam carries its position (low word) and the
      // system-menu flag (high word).
      OnInitMenuPopup(win::HMENU{static_cast<std::uint32_t>(wParam)}, lParam);
      return 0;
    case win::WM_LBUTTONDOWN:
      return OnLeftButtonDown(window, message, wParam, lParam);
    case win::WM_RBUTTONDOWN:
      // A right click is posted as the paint-colour command, so it runs through the command
      // dispatch after this message returns.
      win::PostMessage(window, win::WM_COMMAND, cmd::kPaintColor, 0);
      return 0;
    case win::WM_QUERYNEWPALETTE:
      return RealizeImagePalette(window, imageReader_);
    case win::WM_DROPFILES: {
      // A file dropped on the window opens as one named on the command line; not while the
      // data editor covers the graph.
      const std::vector<std::string> files = win::TakeDroppedFiles(wParam);
      // Only the first of several dropped files is opened.
      if (!files.empty() && working_.editor.active != 1) OpenFile(files.front());
      return 0;
    }
    case win::WM_CLOSE:
      // The close box: changed editor text is asked about first; Cancel keeps the program.
      if (!MayEndProgram(doc_, working_.editor, window)) return 0;
      // The default handling destroys the window, which leads to WM_DESTROY and OnDestroy.
      return win::DefWindowProc(window, message, wParam, lParam);
    case win::WM_QUERYENDSESSION:
      // Returning 0 refuses the end of the session.
      return MayEndProgram(doc_, working_.editor, window) ? 1 : 0;
    default:
      return win::DefWindowProc(window, message, wParam, lParam);
  }
}

// Runs during window creation, so this is where window_ is first set; the edit child starts at
// zero size and is sized by OnSize once the editor is active.
win::LRESULT MainWindow::OnCreate(win::HWND window) {
  window_ = window;
  mainMenu_ = win::LoadMenu(kMainMenuName);
  // The editor menu is loaded but left detached; only the main menu is attached, which
  // ReleaseDetachedMenus relies on.
  editorMenu_ = win::LoadMenu("MenuEdit");
  editorWindow_ = win::CreateWindow("Edit", "",
                                    win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER |
                                        win::WS_VSCROLL | win::WS_HSCROLL | win::ES_MULTILINE |
                                        win::ES_AUTOVSCROLL | win::ES_AUTOHSCROLL,
                                    0, 0, 0, 0, window, win::HMENU{}, kEditorWindowId);
  // Caps the edit child's text at kEditorTextLimit characters.
  win::SendMessage(editorWindow_, win::EM_LIMITTEXT, kEditorTextLimit, 0);
  imageView_.Attach(window);
  win::SetMenu(window, mainMenu_);
  win::DragAcceptFiles(window, true);
  return 0;
}

// Uses the stored window_ rather than a message's window, so it is usable outside message handling
// once OnCreate has run.
void MainWindow::OpenFile(const std::filesystem::path& file) {
  const CommandTarget target{doc_, window_, dialogProcs_, working_,
                             EditorHandles{window_, editorWindow_, mainMenu_, editorMenu_},
                             &imageReader_, &imageView_};
  OpenGivenFile(target, file);
}

void MainWindow::OnDestroy() {
  imageReader_.Clear();
  win::WinHelp(window_, kHelpFileName, win::HELP_QUIT, 0);
  // Ends the message loop with exit code 0.
  win::PostQuitMessage(0);
}

void MainWindow::OnSize(win::LPARAM lParam) {
  // In the image view a resize only recomputes the scroll ranges from the picture's size.
  if (doc_.displayState == display::kImageView) {
    imageView_.UpdateScrollRanges(imageReader_.Width(), imageReader_.Height());
    return;
  }
  // The edit child fills the whole client area (width in the low word, height in the high word).
  if (working_.editor.active == 1)
    win::MoveWindow(editorWindow_, 0, 0, win::LOWORD(lParam), win::HIWORD(lParam), true);
}

win::LRESULT MainWindow::OnKeyDown(win::HWND window, win::UINT message, win::WPARAM wParam,
                                   win::LPARAM lParam) {
  // In the image view every key goes to ImageKeyDown and the default procedure never sees it.
  if (doc_.displayState == display::kImageView)
    return ImageKeyDown(window, static_cast<int>(wParam));
  switch (static_cast<int>(wParam)) {
    case win::VK_LEFT:
      // `<= 0` also sends a negative value to 63; on Right, any value of 63 or more wraps to 0.
      doc_.backgroundColor = doc_.backgroundColor <= 0
                                 ? kLastPaletteIndex
                                 : static_cast<PaletteIndex>(doc_.backgroundColor - 1);
      win::InvalidateRect(window, nullptr, true);
      return 0;
    case win::VK_RIGHT:
      doc_.backgroundColor = doc_.backgroundColor >= kLastPaletteIndex
                                 ? PaletteIndex{0}
                                 : static_cast<PaletteIndex>(doc_.backgroundColor + 1);
      win::InvalidateRect(window, nullptr, true);
      return 0;
    case win::VK_UP: {
      // The slot stays an index of colorSlots even when activeColorSlots holds a wild value.
      const int last = std::clamp<int>(doc_.activeColorSlots, 0, kLastColorSlot);
      const int next = doc_.selectedColorSlot + 1;
      doc_.selectedColorSlot = static_cast<std::int16_t>(next > last || next < 0 ? 0 : next);
      break;
    }
    case win::VK_DOWN: {
      const int slot = std::clamp<int>(doc_.selectedColorSlot, 0, kLastColorSlot);
      PaletteIndex& color = doc_.colorSlots[slot];
      // Advances the selected slot's colour, wrapping from 63 to 0.
      color = color >= kLastPaletteIndex ? PaletteIndex{0} : static_cast<PaletteIndex>(color + 1);
      win::InvalidateRect(window, nullptr, true);
      return 0;
    }
    case win::VK_F1:
      // F1 posts the help command and still passes the key on to the default procedure.
      win::PostMessage(window, win::WM_COMMAND, cmd::kHelpIndex, 0);
      break;
    default:
      break;
  }
  return win::DefWindowProc(window, message, wParam, lParam);
}

win::LRESULT MainWindow::OnLeftButtonDown(win::HWND window, win::UINT message, win::WPARAM wParam,
                                          win::LPARAM lParam) {
  // With painting off, the question is asked only after the guard has counted an earlier painting
  // click.
  if (doc_.paintMode == 0) {
    if (working_.clickGuard > 0 &&
        AskYesNo(doc_, "Mouse Paint Mode Now Inactive--Activate It?") == win::IDYES)
      doc_.paintMode = 1;  // this click paints nothing
    return win::DefWindowProc(window, message, wParam, lParam);
  }
  // The first click with painting on only raises the guard from 0 to 1 and paints nothing; each
  // later click paints.
  const std::int16_t guard = working_.clickGuard;
  working_.clickGuard = static_cast<std::int16_t>(guard + 1);
  if (guard < 1) return win::DefWindowProc(window, message, wParam, lParam);
  // Resetting to 1 keeps the counter from growing past std::int16_t over many clicks.
  working_.clickGuard = 1;
  win::WindowDC scope = win::GetDC(window);
  if (!scope.Valid()) return 0;
  gdi::DeviceContext& dc = scope.dc();
  gdi::Brush brush = gdi::CreateSolidBrush(PaletteColor(doc_.paintColor));
  const gdi::GdiObject previous = gdi::SelectObject(dc, brush);
  // The fill starts at the click point; the colour passed alongside is that of colorSlots[0].
  gdi::FloodFill(dc, win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam),
                 PaletteColor(doc_.colorSlots[0]));
  // The earlier brush goes back into the context before the context is released.
  if (previous) gdi::SelectObject(dc, previous);
  return 0;
}

void MainWindow::OnInitMenuPopup(win::HMENU /*popup*/, win::LPARAM lParam) {
  // While the editor is active, each popup refreshes only the editor menu's items and no check
  // marks.
  if (working_.editor.active == 1) {
    RefreshEditorItems();
    return;
  }
  if (win::HIWORD(static_cast<win::WPARAM>(lParam)) != 0) return;  // the system menu
  RefreshCheckMarks(win::LOWORD(static_cast<win::WPARAM>(lParam)));
}

void MainWindow::RefreshEditorItems() {
  const auto enabledIf = [](bool on) { return on ? win::MF_ENABLED : win::MF_GRAYED; };
  const bool canUndo = win::SendMessage(editorWindow_, win::EM_CANUNDO, 0, 0) != 0;
  win::EnableMenuItem(editorMenu_, cmd::kEditorUndo, win::MF_BYCOMMAND | enabledIf(canUndo));
  // Paste is enabled only while the clipboard holds text.
  win::EnableMenuItem(editorMenu_, cmd::kEditorPaste,
                      win::MF_BYCOMMAND | enabledIf(win::IsClipboardFormatAvailable(win::CF_TEXT)));
  // EM_GETSEL packs the selection start in the low word and the end in the high word; e.g.
  // 0x00050005 has equal halves, so the selection is empty and Cut, Copy and Clear are greyed.
  const auto selection =
      static_cast<std::uint32_t>(win::SendMessage(editorWindow_, win::EM_GETSEL, 0, 0));
  working_.editor.selection = static_cast<std::int32_t>(selection);
  const bool empty = win::LOWORD(selection) == win::HIWORD(selection);
  working_.editor.selectionEmpty = empty ? 1 : 0;
  for (int id : {cmd::kEditorCut, cmd::kEditorCopy, cmd::kEditorClear})
    win::EnableMenuItem(editorMenu_, id, win::MF_BYCOMMAND | enabledIf(!empty));
}

void MainWindow::RefreshCheckMarks(int popupPosition) {
  for (const CheckMark& mark : kCheckMarks) {
    if (mark.position != popupPosition) continue;
    // A value of 2 or -1 leaves the item unchecked.
    const bool on = doc_.*mark.field == 1;
    win::CheckMenuItem(mainMenu_, mark.commandId,
                       win::MF_BYCOMMAND | (on ? win::MF_CHECKED : win::MF_UNCHECKED));
  }
}

bool RegisterMainWindowClass(const std::shared_ptr<MainWindow>& mainWindow) {
  win::WindowClass windowClass;
  windowClass.name = kMainWindowClass;
  // The class redraws the whole window whenever its width or height changes.
  windowClass.style = win::CS_HREDRAW | win::CS_VREDRAW;
  windowClass.background = gdi::kWhite;  // the system window colour
  windowClass.cursor = win::IDC_ARROW;
  windowClass.iconName = kIconName;
  windowClass.proc = [weak = std::weak_ptr<MainWindow>(mainWindow)](
                         win::HWND window, win::UINT message, win::WPARAM wParam,
                         win::LPARAM lParam) -> win::LRESULT {
    // The locked pointer keeps the object alive for the whole call, even if its last other owner
    // lets go meanwhile.
    if (const auto self = weak.lock()) return self->HandleMessage(window, message, wParam, lParam);
    return win::DefWindowProc(window, message, wParam, lParam);
  };
  // RegisterClass's result is returned as the function's result.
  return win::RegisterClass(windowClass);
}
