/*
 * Implements a demonstration program against the window-system layer. Run registers resources and
 * the main window class, then pumps messages through accelerator translation until the quit
 * message arrives. DemoWindowProc routes menu commands to Command, which opens the modal dialog
 * (DemoDialogProc), the modeless progress dialog (RunProgress) or message boxes, or switches the
 * client area between the drawing and a child edit control (ShowEditor). All procedures share one
 * function-local State reached through S(). Its Outcome records what the user chose, so tests can
 * read it after Run returns. Run resets that State first, so each run starts from defaults.
 */
#include "demo_program.h"

#include <cstdio>

#include "platform/dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace demo {
namespace {

using namespace win;

// Per-run state shared by all the procedures. The fields main, editor and both menus are set in
// WM_CREATE. The fields scrollX and scrollY are scroll positions in ten-pixel steps, kept within
// 0..20 by Scroll.
struct State {
  Outcome outcome;
  HWND main;
  HWND editor;
  HMENU mainMenu;
  HMENU editorMenu;
  bool grid = true;
  int scrollX = 0;
  int scrollY = 0;
};

// A function-local static, so the window, dialog and command procedures see the same State without
// passing it around; Run overwrites it with a fresh State on each start.
State& S() {
  static State state;
  return state;
}

// Child id of the edit control. A WM_COMMAND with this id carries the editor's notifications
// rather than a menu command, so no menu command may use this id.
constexpr int kEditorId = 8;

// Returns nonzero for the messages it handles and zero for the rest, which the dialog layer then
// handles itself.
BOOL DemoDialogProc(HWND dlg, UINT message, WPARAM wParam, LPARAM) {
  Outcome& out = S().outcome;
  switch (message) {
    case WM_INITDIALOG: {
      // Caps the name at 20 characters before the initial text is set.
      SendDlgItemMessage(dlg, kName, EM_LIMITTEXT, 20, 0);
      SetDlgItemText(dlg, kName, "Curve 1");
      // Medium is the initial size choice. The ids kSmall..kLarge must be consecutive, because
      // WM_COMMAND below recognises the group by that range.
      CheckRadioButton(dlg, kSmall, kLarge, kMedium);
      for (const char* item : {"Lines", "Bars", "Pie", "Area"})
        SendDlgItemMessage(dlg, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      // Selects the first entry, so a selection exists before the user touches the list.
      SendDlgItemMessage(dlg, kList, LB_SETCURSEL, 0, 0);
      // The swatch is painted by the program.
      WindowDC dc = GetDC(GetDlgItem(dlg, kSwatch));
      // Fills the swatch's whole surface once, at initialisation; the headless test reads this
      // colour back at pixel (5, 5).
      gdi::Brush brush = gdi::CreateSolidBrush(gdi::RGB(0, 128, 255));
      gdi::FillRect(dc.dc(), dc.Surface().Bounds(), brush);
      gdi::DeleteObject(brush);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      // Enables OK only while the name is non-empty. A double click in the list still ends the
      // dialog through the branch further down.
      if (id == kName && code == EN_CHANGE) {
        EnableWindow(GetDlgItem(dlg, IDOK), GetWindowTextLength(GetDlgItem(dlg, kName)) > 0);
      } else if (id >= kSmall && id <= kLarge) {
        CheckRadioButton(dlg, kSmall, kLarge, id);
      } else if (id == kBold) {
        // The check box is toggled here from its current state.
        CheckDlgButton(dlg, kBold, !IsDlgButtonChecked(dlg, kBold));
      } else if (id == kList && code == LBN_SELCHANGE) {
        const int sel = static_cast<int>(SendDlgItemMessage(dlg, kList, LB_GETCURSEL, 0, 0));
        // Echoes the selection into the status line; selecting index 2 shows "Kind: Pie".
        SetDlgItemText(dlg, kStatus, "Kind: " + ListBoxText(GetDlgItem(dlg, kList), sel));
      } else if (id == IDOK || (id == kList && code == LBN_DBLCLK)) {
        out.name = GetDlgItemText(dlg, kName);
        // Takes the checked radio id. If none is checked, size keeps its previous value.
        for (int r = kSmall; r <= kLarge; ++r)
          if (IsDlgButtonChecked(dlg, r)) out.size = r;
        out.bold = IsDlgButtonChecked(dlg, kBold) != 0;
        const int sel = static_cast<int>(SendDlgItemMessage(dlg, kList, LB_GETCURSEL, 0, 0));
        out.item = ListBoxText(GetDlgItem(dlg, kList), sel);
        // Result 1 becomes DialogBox's return value in Command; Cancel yields 0.
        EndDialog(dlg, 1);
      } else if (id == IDCANCEL) {
        EndDialog(dlg, 0);
      }
      return 1;
    }
    default:
      return 0;
  }
}

// Shows the modeless progress dialog and runs up to twenty steps, pumping every pending message
// after each step so that Cancel can be pressed mid-loop. The main window is disabled for the
// duration and re-enabled on either path: by the dialog procedure on cancel, or after the loop
// otherwise.
void RunProgress(HWND main) {
  Outcome& out = S().outcome;
  bool cancelled = false;
  // The lambda captures cancelled and dialog by reference. Any WM_COMMAND, whatever its id,
  // cancels, re-enables the owner, destroys the dialog and clears the handle.
  HWND dialog = CreateDialog("DemoProgress", main, [&](HWND dlg, UINT m, WPARAM, LPARAM) -> BOOL {
    if (m != WM_COMMAND) return 0;
    cancelled = true;
    EnableWindow(main, true);
    DestroyWindow(dlg);
    dialog = HWND{};
    return 1;
  });
  EnableWindow(main, false);
  out.progressSteps = 0;
  // Stops at step 20 or as soon as cancel is seen, so an early cancel leaves progressSteps below
  // 20.
  for (int step = 1; step <= 20 && !cancelled; ++step) {
    char text[40];
    std::snprintf(text, sizeof text, "Step %d of 20", step);
    SetDlgItemText(dialog, kStatus, text);
    ++out.progressSteps;
    // The abort loop: every queued message goes to the dialog or is dispatched.
    MSG msg;
    while (!cancelled && PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) {
      // Once dialog is null, its handle has been destroyed, so IsDialogMessage is skipped and the
      // message is dispatched normally.
      if (!dialog || !IsDialogMessage(dialog, msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
      }
    }
  }
  out.progressCancelled = cancelled;
  // On cancel the lambda has already re-enabled the owner and destroyed the dialog, so only the
  // completed path does it here.
  if (!cancelled) {
    EnableWindow(main, true);
    DestroyWindow(dialog);
  }
}

// Paints a pale background, then an optional dotted grid at 40-pixel spacing, then a rectangle, an
// ellipse and a line of text shifted by the scroll offsets. Each pen and brush selected is
// selected out again and deleted before returning.
void Paint(HWND h) {
  PaintScope paint = BeginPaint(h);
  gdi::DeviceContext& dc = paint.dc();
  const gdi::Rect client = GetClientRect(h);
  gdi::Brush background = gdi::CreateSolidBrush(gdi::RGB(255, 255, 240));
  gdi::FillRect(dc, client, background);
  gdi::DeleteObject(background);
  // Each scroll step moves the drawing ten pixels; scrollX 3 gives ox = -30.
  const int ox = -S().scrollX * 10;
  const int oy = -S().scrollY * 10;
  if (S().grid) {
    gdi::Pen dots = gdi::CreatePen(gdi::PS_DOT, 0, gdi::RGB(160, 160, 160));
    gdi::GdiObject old = gdi::SelectObject(dc, dots);
    for (int x = 40; x < client.right; x += 40) {
      // A 40-pixel grid repeats, so only ox % 40 matters. With ox = -30, ox % 40 is -30, and the
      // first line lands at x = 10.
      gdi::MoveTo(dc, x + ox % 40, 0);
      gdi::LineTo(dc, x + ox % 40, client.bottom);
    }
    for (int y = 40; y < client.bottom; y += 40) {
      gdi::MoveTo(dc, 0, y + oy % 40);
      gdi::LineTo(dc, client.right, y + oy % 40);
    }
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(dots);
  }
  gdi::Pen pen = gdi::CreatePen(gdi::PS_SOLID, 2, gdi::RGB(0, 0, 160));
  gdi::Brush fill = gdi::CreateHatchBrush(gdi::HS_DIAGCROSS, gdi::RGB(200, 0, 0));
  gdi::GdiObject oldPen = gdi::SelectObject(dc, pen);
  gdi::GdiObject oldBrush = gdi::SelectObject(dc, fill);
  // With no scroll, the rectangle's left edge runs along x = 60, where the headless test samples
  // the pen colour at (60, 120).
  gdi::Rectangle(dc, 60 + ox, 60 + oy, 260 + ox, 200 + oy);
  gdi::Ellipse(dc, 300 + ox, 60 + oy, 460 + ox, 200 + oy);
  gdi::TextOut(dc, 60 + ox, 220 + oy, "VORTELIN window-system demonstration");
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(fill);
}

// Applies one scroll message's code to one bar: line steps move by 1, page steps by 5, and thumb
// messages set the position from the high word. Any other code returns without touching the bar or
// redrawing.
void Scroll(HWND h, int bar, WPARAM wParam) {
  int& pos = bar == SB_HORZ ? S().scrollX : S().scrollY;
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      --pos;
      break;
    case SB_LINEDOWN:
      ++pos;
      break;
    case SB_PAGEUP:
      pos -= 5;
      break;
    case SB_PAGEDOWN:
      pos += 5;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The high word is read as signed 16-bit, so a negative thumb position stays negative before
      // clamping.
      pos = static_cast<std::int16_t>(HIWORD(wParam));
      break;
    default:
      return;
  }
  // Clamps to the 0..20 range set in WM_CREATE; SB_PAGEDOWN at 18 gives 23, which is clamped to
  // 20.
  pos = std::clamp(pos, 0, 20);
  SetScrollPos(h, bar, pos, true);
  InvalidateRect(h, nullptr, true);
}

// Switches between drawing and editing. It swaps the menu bar, sizes the edit control to the whole
// client area or to zero, and moves focus. editorShown is set first, because WM_SETFOCUS reads it:
// SetFocus(h) must not send focus straight back to a hidden editor.
void ShowEditor(HWND h, bool show) {
  State& s = S();
  s.outcome.editorShown = show;
  SetMenu(h, show ? s.editorMenu : s.mainMenu);
  const gdi::Rect client = GetClientRect(h);
  MoveWindow(s.editor, 0, 0, show ? client.right : 0, show ? client.bottom : 0, true);
  if (show)
    SetFocus(s.editor);
  else {
    SetFocus(h);
    // Repaints the drawing that the editor covered.
    InvalidateRect(h, nullptr, true);
  }
}

// Acts on a menu or accelerator command id; other ids, including kBands and kGrayed, do nothing.
void Command(HWND h, int id) {
  State& s = S();
  Outcome& out = s.outcome;
  switch (id) {
    case kDialog:
      out.dialogResult = DialogBox("DemoDialog", h, DemoDialogProc);
      break;
    case kProgress:
      RunProgress(h);
      break;
    case kNote:
      // answers holds one slot per message-box command, in menu order, each storing the id of the
      // button pressed.
      out.answers[0] = MessageBox(h, "This is a note.", "Note", MB_OK | MB_ICONINFORMATION);
      break;
    case kQuestion:
      out.answers[1] =
          MessageBox(h, "Activate paint mode?", "Question", MB_YESNO | MB_ICONQUESTION);
      break;
    case kYesNoCancel:
      out.answers[2] =
          MessageBox(h, "Save the changes?", "Editor", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
      break;
    case kStop:
      out.answers[3] = MessageBox(h, "Cannot Print--Check Settings!", "Error",
                                  MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
      break;
    case kEditor:
      ShowEditor(h, true);
      break;
    // 2005 and 2006 are the editor menu's Exit Editor and Undo ids, written as literals here and
    // in the menu resource.
    case 2005:
      ShowEditor(h, false);
      break;
    case 2006:
      SendMessage(s.editor, WM_UNDO, 0, 0);
      break;
    case kGrid:
      // Only flips the flag and repaints; the menu's check mark is refreshed when the popup next
      // opens, in WM_INITMENUPOPUP.
      s.grid = !s.grid;
      InvalidateRect(h, nullptr, true);
      break;
    case kHelp:
      WinHelp(h, "DEMO.HLP", HELP_INDEX, 0);
      break;
    case kExit:
      // Destroying the window leads to WM_DESTROY, which posts the quit that ends Run's loop.
      DestroyWindow(h);
      break;
    default:
      break;
  }
}

LRESULT DemoWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  switch (message) {
    case WM_CREATE:
      // Stores the handle and builds both menus and the child edit control. The editor starts at
      // zero size and gets the client area only from ShowEditor or WM_SIZE.
      s.main = h;
      s.mainMenu = LoadMenu("Demo");
      s.editorMenu = LoadMenu("DemoEdit");
      s.editor = CreateWindow("Edit", "",
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                  ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                              0, 0, 0, 0, h, HMENU{}, kEditorId);
      // Reaching the 32000-character limit sends EN_MAXTEXT, which is answered with a beep below.
      SendMessage(s.editor, EM_LIMITTEXT, 32000, 0);
      SetMenu(h, s.mainMenu);
      SetScrollRange(h, SB_HORZ, 0, 20, false);
      SetScrollRange(h, SB_VERT, 0, 20, false);
      return 0;
    case WM_PAINT:
      Paint(h);
      return 0;
    case WM_SIZE:
      // Resizes the editor only while it is shown, so a hidden editor stays at zero size.
      if (s.outcome.editorShown) MoveWindow(s.editor, 0, 0, LOWORD(lParam), HIWORD(lParam), true);
      return 0;
    case WM_COMMAND:
      // Edit-control notifications share WM_COMMAND with menu commands and are told apart by the
      // child id.
      if (LOWORD(wParam) == kEditorId) {
        if (HIWORD(wParam) == EN_MAXTEXT || HIWORD(wParam) == EN_ERRSPACE)
          MessageBeep(MB_ICONEXCLAMATION);
        return 0;
      }
      Command(h, LOWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      // The attached menu bar tells which popup is opening. Undo follows EM_CANUNDO. The grid mark
      // is set from s.grid each time a main-menu popup opens, and gridChecked records it for
      // tests.
      if (GetMenu(h) == s.editorMenu) {
        EnableMenuItem(s.editorMenu, 2006,
                       SendMessage(s.editor, EM_CANUNDO, 0, 0) ? MF_ENABLED : MF_GRAYED);
      } else {
        CheckMenuItem(s.mainMenu, kGrid, s.grid ? MF_CHECKED : MF_UNCHECKED);
        s.outcome.gridChecked = s.grid;
      }
      return 0;
    case WM_HSCROLL:
      Scroll(h, SB_HORZ, wParam);
      return 0;
    case WM_VSCROLL:
      Scroll(h, SB_VERT, wParam);
      return 0;
    case WM_KEYDOWN:
      // F1 and F2 are posted as commands, so they take the same path through Command as the menu
      // items.
      if (wParam == VK_F1) PostMessage(h, WM_COMMAND, kHelp, 0);
      if (wParam == VK_F2) PostMessage(h, WM_COMMAND, kEditor, 0);
      return 0;
    case WM_SETFOCUS:
      if (s.outcome.editorShown) SetFocus(s.editor);
      return 0;
    case WM_DESTROY:
      WinHelp(h, "DEMO.HLP", HELP_QUIT, 0);
      // The menu not attached to the window is not destroyed with it.
      DestroyMenu(GetMenu(h) == s.mainMenu ? s.editorMenu : s.mainMenu);
      // Quit code 0 makes GetMessage end Run's loop and becomes Run's return value.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(h, message, wParam, lParam);
  }
}

}  // namespace

// Resets State before anything else, so repeated runs in one process start from defaults.
int Run() {
  S() = State{};
  RegisterResources();
  SetHelpText("DEMO.HLP", "The demonstration shows every service of the window-system layer.");
  WindowClass cls;
  cls.name = "DEMO";
  cls.proc = DemoWindowProc;
  cls.style = CS_HREDRAW | CS_VREDRAW;
  cls.background = gdi::kWhite;
  // Returns 0 without creating a window if the class can't be registered.
  if (!RegisterClass(cls)) return 0;
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  // Places the window 5% in from the screen's corner at 90% of its size; a 1000x800 screen gives
  // position (50, 40) and size 900x720.
  const HWND main =
      CreateWindow("DEMO", "VORTELIN Demo", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
                   static_cast<int>(cx * 0.05), static_cast<int>(cy * 0.05),
                   static_cast<int>(cx * 0.9), static_cast<int>(cy * 0.9));
  ShowWindow(main, SW_SHOWNORMAL);
  UpdateWindow(main);
  const HACCEL accelerators = LoadAccelerators("DEMO");
  MSG msg;
  while (GetMessage(msg)) {
    // A message that matches an accelerator becomes a command and is not translated or dispatched
    // again.
    if (!TranslateAccelerator(main, accelerators, msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
  return static_cast<int>(msg.wParam);
}

// Valid after Run returns; the next Run resets it.
const Outcome& LastOutcome() {
  return S().outcome;
}
// Null until WM_CREATE has run.
HWND MainWindowOf() {
  return S().main;
}

}  // namespace demo
