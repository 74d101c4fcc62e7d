/*
 * Tests the dialog layer on the headless backend. A scripted user fills a modal dialog that has
 * each control kind; dialogs end through OK, Enter, Escape, the close box or a posted quit; item
 * accessors and list-box messages are checked; and a modeless dialog is fed by a PeekMessage abort
 * loop. The Dialogs fixture registers the AllControls template and creates an owner window before
 * each test. Procedure builds a dialog procedure that logs notifications into DialogLog and writes
 * the user's choices back through references. DialogLetters adds a template with mnemonics to test
 * how typed letters move focus and click buttons.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/message_box.h"

namespace win::testing {
namespace {

// Ids 10 and 11 are edits, 20 to 22 a radio group, 30 a check box, 40 a list and 50 a painted
// surface; 1 and 2 are the OK and Cancel buttons.
DialogTemplate AllControls() {
  DialogTemplate t;
  t.caption = "All Controls";
  t.x = 10;
  t.y = 10;
  t.cx = 200;
  t.cy = 150;
  t.controls = {
      {100, ControlKind::Static, "Name:", 5, 5, 40, 8},
      {10, ControlKind::Edit, "", 50, 5, 100, 12, WS_TABSTOP},
      {11, ControlKind::Edit, "", 50, 20, 100, 12, WS_TABSTOP},
      {101, ControlKind::GroupBox, "Size", 5, 35, 90, 50},
      {20, ControlKind::RadioButton, "Small", 10, 45, 60, 10, WS_GROUP},
      {21, ControlKind::RadioButton, "Medium", 10, 55, 60, 10},
      {22, ControlKind::RadioButton, "Large", 10, 65, 60, 10},
      {30, ControlKind::CheckBox, "Bold", 100, 45, 60, 10},
      {40, ControlKind::ListBox, "", 100, 60, 90, 50},
      {50, ControlKind::UserPaint, "", 5, 90, 40, 40},
      {1, ControlKind::DefPushButton, "&OK", 50, 130, 40, 14},
      {2, ControlKind::PushButton, "Cancel", 100, 130, 40, 14},
  };
  return t;
}

// An ordered record of what the procedure saw, compared whole against an expected list.
struct DialogLog {
  std::vector<std::string> events;
  void Add(std::string e) { events.push_back(std::move(e)); }
};

// A dialog procedure in the program's style: it initialises, enables OK only with a name,
// keeps the radio group and check box itself, and ends with OK or Cancel.
DialogProc Procedure(DialogLog& log, std::string& name, int& size, std::string& item) {
  // Captures the log and the output references by reference, so they must outlive the dialog; the
  // fixture's members do.
  return [&](HWND dlg, UINT m, WPARAM w, LPARAM) -> BOOL {
    switch (m) {
      case WM_INITDIALOG:
        // Limits the name to 8 characters, so setting "abcdefghijk" keeps "abcdefgh".
        SendDlgItemMessage(dlg, 10, EM_LIMITTEXT, 8, 0);
        // Setting the text sends EN_CHANGE before "init" is logged, which is why the expected log
        // begins with "change:start".
        SetDlgItemText(dlg, 10, "start");
        CheckRadioButton(dlg, 20, 22, 21);
        for (const char* s : {"alpha", "beta", "gamma"})
          SendDlgItemMessage(dlg, 40, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        log.Add("init");
        return 1;
      case WM_COMMAND: {
        const int id = LOWORD(w);
        const int code = HIWORD(w);
        if (id == 10 && code == EN_CHANGE) {
          EnableWindow(GetDlgItem(dlg, 1), GetWindowTextLength(GetDlgItem(dlg, 10)) > 0);
          log.Add("change:" + GetDlgItemText(dlg, 10));
        } else if (id == 10 && code == EN_MAXTEXT) {
          log.Add("maxtext");
        } else if (id >= 20 && id <= 22) {
          CheckRadioButton(dlg, 20, 22, id);
        } else if (id == 30) {
          CheckDlgButton(dlg, 30, !IsDlgButtonChecked(dlg, 30));
        } else if (id == 40 && code == LBN_SELCHANGE) {
          const int sel = static_cast<int>(SendDlgItemMessage(dlg, 40, LB_GETCURSEL, 0, 0));
          log.Add("sel:" + ListBoxText(GetDlgItem(dlg, 40), sel));
        } else if (id == 40 && code == LBN_DBLCLK) {
          log.Add("dblclk");
        } else if (id == IDOK) {
          name = GetDlgItemText(dlg, 10);
          for (int r = 20; r <= 22; ++r)
            if (IsDlgButtonChecked(dlg, r)) size = r;
          const int sel = static_cast<int>(SendDlgItemMessage(dlg, 40, LB_GETCURSEL, 0, 0));
          // LB_GETCURSEL gives a negative result when nothing is selected, and the item is then
          // left empty.
          item = sel >= 0 ? ListBoxText(GetDlgItem(dlg, 40), sel) : "";
          EndDialog(dlg, 1);
        } else if (id == IDCANCEL) {
          EndDialog(dlg, 0);
        }
        return 1;
      }
      // Clicks on the painted surface reach the procedure as WM_LBUTTONDOWN.
      case WM_LBUTTONDOWN:
        log.Add("surface-click");
        return 1;
    }
    return 0;
  };
}

class Dialogs : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterDialogResource("ALLCONTROLS", AllControls());
    main_ = MakeMain();
    quitOnDestroy_ = false;
  }
  void TearDown() override {
    DestroyWindow(main_);
    HeadlessTest::TearDown();
  }
  HWND main_;
  DialogLog log_;
  std::string name_;
  int size_ = 0;
  std::string item_;
};

// Setting "Curve" logs "change:" for the cleared field, then one change per typed letter. The two
// presses log nothing. SelectItem and DoubleClickItem add sel:beta, sel:gamma and dblclk.
TEST_F(Dialogs, ScriptedUserFillsTheDialogAndPressesOk) {
  script()
      .SetText(10, "Curve", "All Controls")
      .PressButton(22)
      .PressButton(30)
      .SelectItem(40, 1)
      .DoubleClickItem(40, 2)
      .ClickDialog(POINT{20, 200})  // on the painted surface: reaches the dialog
      .PressButton(IDOK);
  // The click at (20, 200) lies on the painted surface, whose template box (5, 90)-(45, 130) is
  // (10, 180)-(90, 260) in pixels.
  const int result = DialogBox("AllControls", main_, Procedure(log_, name_, size_, item_));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(name_, "Curve");
  EXPECT_EQ(size_, 22);
  EXPECT_EQ(item_, "gamma");
  const std::vector<std::string> expected = {
      "change:start", "init",         "change:",  "change:C",  "change:Cu", "change:Cur",
      "change:Curv",  "change:Curve", "sel:beta", "sel:gamma", "dblclk",    "surface-click"};
  EXPECT_EQ(log_.events, expected);
  // The owner was disabled during the dialog and is enabled again; the dialog is gone.
  EXPECT_TRUE(IsWindowEnabled(main_));
  // Only main_ is still live.
  EXPECT_EQ(LiveWindowCount(), 1);
}

// Eleven characters against a limit of 8 leaves three over the limit, matching the three "maxtext"
// entries. Enter then presses OK, which the non-empty text has enabled again.
TEST_F(Dialogs, DisabledButtonCannotBePressedAndLimitHolds) {
  script()
      .SetText(10, "")             // empty: the procedure disables OK
      .PressButton(IDOK)           // ignored
      .SetText(10, "abcdefghijk")  // limited to 8
      .Key(VK_RETURN)              // Enter = the default button
      ;
  const int result = DialogBox("AllControls", main_, Procedure(log_, name_, size_, item_));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(name_, "abcdefgh");
  EXPECT_EQ(std::count(log_.events.begin(), log_.events.end(), "maxtext"), 3);
  EXPECT_EQ(size_, 21) << "initial radio choice kept";
}

TEST_F(Dialogs, EscapeAndCloseBoxCancel) {
  // Escape and the close box each end the dialog with 0, the IDCANCEL path.
  for (int how = 0; how < 2; ++how) {
    if (how == 0)
      script().Key(VK_ESCAPE);
    else
      script().Close();
    EXPECT_EQ(DialogBox("AllControls", main_, Procedure(log_, name_, size_, item_)), 0) << how;
  }
  // A template name that isn't registered makes DialogBox return -1.
  EXPECT_EQ(DialogBox("NoSuchDialog", main_, Procedure(log_, name_, size_, item_)), -1);
}

TEST_F(Dialogs, ItemAccessors) {
  // A modeless dialog whose procedure handles nothing, used only to exercise the accessors.
  const HWND dlg = CreateDialog("AllControls", main_, [](HWND, UINT, WPARAM, LPARAM) { return 0; });
  ASSERT_TRUE(dlg);
  struct IntCase {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"42", true, 42},    {"  -7 ", true, -7}, {"+3", true, 3},
               {"12abc", false, 0}, {"", false, 0},      {"99999999999", false, 0}};
  for (const auto& c : cases) {
    SetDlgItemText(dlg, 11, c.text);
    // ok starts as the opposite of the expected value, so the check proves GetDlgItemInt wrote it.
    // Surrounding spaces and a plus sign are accepted; trailing letters, empty text and a value
    // beyond int are rejected, each giving 0.
    bool ok = !c.ok;
    EXPECT_EQ(GetDlgItemInt(dlg, 11, &ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  SetDlgItemInt(dlg, 11, -15);
  EXPECT_EQ(GetDlgItemText(dlg, 11), "-15");
  // The dialog's place: template units are two pixels; relative to the owner's client area.
  const gdi::Rect client = GetClientRect(dlg);
  // 200x150 template units at two pixels each gives 400x300.
  EXPECT_EQ(client.Width(), 400);
  EXPECT_EQ(client.Height(), 300);
  const POINT origin = ClientToScreen(dlg, POINT{0, 0});
  // The template position (10, 10) becomes (20, 20) pixels from the owner's client origin.
  EXPECT_EQ(origin, ClientToScreen(main_, POINT{20, 20}));
  // The edit at template x 50 sits 100 pixels into the dialog.
  EXPECT_EQ(GetWindowRect(GetDlgItem(dlg, 10)).left, origin.x + 100);
  // List box messages.
  const HWND list = GetDlgItem(dlg, 40);
  for (const char* s : {"b", "a"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
  // Index 5 is out of range for two entries, so the call fails and leaves nothing selected.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 5, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 9, 0), LB_ERR);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  // Entries keep insertion order: index 1 is "a", which was added second.
  EXPECT_EQ(ListBoxText(list, 1), "a");
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  // Resetting the contents also clears the selection.
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  DestroyWindow(dlg);
}

// The print progress dialog: modeless, fed by a PeekMessage loop until Cancel is pressed.
TEST_F(Dialogs, ModelessDialogInAbortLoop) {
  bool aborted = false;
  HWND dialog;
  // Follows RunProgress's pattern: any command sets aborted, re-enables main_, destroys the dialog
  // and clears the handle, so the loop stops routing messages to it.
  dialog = CreateDialog("AllControls", main_, [&](HWND dlg, UINT m, WPARAM, LPARAM) -> BOOL {
    if (m == WM_COMMAND) {
      aborted = true;
      EnableWindow(main_, true);
      DestroyWindow(dlg);
      dialog = HWND{};
      return 1;
    }
    return 0;
  });
  EnableWindow(main_, false);
  script().SetText(10, "x").PressButton(IDCANCEL);
  int bands = 0;
  // Bounded at 50 bands. The script's two steps must finish within the first few bands for the
  // bands < 5 check to hold.
  for (; bands < 50 && !aborted; ++bands) {
    MSG msg;
    while (!aborted && PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) {
      if (!dialog || !IsDialogMessage(dialog, msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
      }
    }
  }
  EXPECT_TRUE(aborted);
  EXPECT_LT(bands, 5);
  EXPECT_TRUE(IsWindowEnabled(main_));
  EXPECT_EQ(LiveWindowCount(), 1);
}

// Keys typed by the user into a modeless dialog, with or without Alt held.
class DialogLetters : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    DialogTemplate t;
    t.caption = "Letters";
    t.cx = 200;
    t.cy = 120;
    t.controls = {
        {100, ControlKind::Static, "&Name:", 5, 5, 40, 8},
        {10, ControlKind::Edit, "", 50, 5, 100, 12, WS_TABSTOP},
        {101, ControlKind::GroupBox, "&Size", 5, 20, 90, 40},
        {20, ControlKind::RadioButton, "S&mall", 10, 30, 60, 10, WS_GROUP},
        {21, ControlKind::RadioButton, "&Large", 10, 40, 60, 10},
        {30, ControlKind::CheckBox, "&Bold", 100, 30, 60, 10},
        {40, ControlKind::ListBox, "", 100, 45, 90, 40},
        {1, ControlKind::DefPushButton, "&OK", 50, 100, 40, 14},
        {2, ControlKind::PushButton, "Cancel", 100, 100, 40, 14},
    };
    RegisterDialogResource("LETTERS", t);
  }

  struct Outcome {
    int focused;
    std::vector<int> clicked;
    std::string name;
  };

  // Creates a fresh Letters dialog, focuses one control, then sends a key down and up, wrapped in
  // Alt when asked, and drains the queue through IsDialogMessage. The result holds the focused id,
  // the ids that reported BN_CLICKED and the name text.
  Outcome Press(int focusId, int key, bool alt) {
    std::vector<int> clicked;
    const HWND dlg = CreateDialog("Letters", main_, [&](HWND, UINT m, WPARAM w, LPARAM) -> BOOL {
      if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED) clicked.push_back(LOWORD(w));
      // Returns nonzero only for commands.
      return m == WM_COMMAND;
    });
    SetFocus(GetDlgItem(dlg, focusId));
    if (alt) input::Key(VK_MENU, true);
    // With Alt no character is attached; otherwise the key's lower-case letter is, and an edit
    // control types it.
    input::Key(key, true, alt ? 0 : static_cast<char>(std::tolower(key)));
    input::Key(key, false);
    if (alt) input::Key(VK_MENU, false);
    MSG msg;
    while (PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(dlg, msg)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
      }
    // Read before DestroyWindow, since the focus and the name field go away with the dialog.
    Outcome out{GetDlgCtrlID(GetFocus()), clicked, GetDlgItemText(dlg, 10)};
    DestroyWindow(dlg);
    return out;
  }
};

// Each case runs with and without Alt, and when the focus is on a button or radio button both must
// give the same outcome.
TEST_F(DialogLetters, APlainLetterOnAButtonActsAsAltPlusTheLetter) {
  struct Case {
    int focus;
    int key;
    Outcome expected;
  } cases[] = {
      {20, 'N', {10, {}, ""}},    // a label's letter: the field after it
      {30, 'L', {21, {21}, ""}},  // a radio button's: focused and clicked
      {2, 'B', {30, {30}, ""}},   // from a push button: the check box
      {21, 'S', {20, {}, ""}},    // the group box's: its first button
      {20, 'O', {1, {1}, ""}},    // OK
      {30, 'Q', {30, {}, ""}},    // no such letter: nothing happens
      {30, 'C', {30, {}, ""}},    // Cancel has no letter
  };
  for (const Case& c : cases)
    for (const bool alt : {true, false}) {
      SCOPED_TRACE(std::string(alt ? "Alt+" : "") + static_cast<char>(c.key) + " on " +
                   std::to_string(c.focus));
      const Outcome got = Press(c.focus, c.key, alt);
      EXPECT_EQ(got.focused, c.expected.focused);
      EXPECT_EQ(got.clicked, c.expected.clicked);
      EXPECT_EQ(got.name, c.expected.name);
    }
}

// A focused field or list keeps the plain letter for itself, while with Alt held the mnemonic
// still acts.
TEST_F(DialogLetters, FieldsAndListsTakeTheLetterButAltStillReachesTheMnemonic) {
  struct Case {
    int focus;
    int key;
    bool alt;
    Outcome expected;
  } cases[] = {
      {10, 'B', false, {10, {}, "b"}},  // typed into the field
      {40, 'B', false, {40, {}, ""}},   // the list box's own
      {10, 'B', true, {30, {30}, ""}},
      {40, 'L', true, {21, {21}, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alt ? "Alt+" : "") + static_cast<char>(c.key) + " on " +
                 std::to_string(c.focus));
    const Outcome got = Press(c.focus, c.key, c.alt);
    EXPECT_EQ(got.focused, c.expected.focused);
    EXPECT_EQ(got.clicked, c.expected.clicked);
    EXPECT_EQ(got.name, c.expected.name);
  }
}

// A quit posted inside the modal loop ends DialogBox with 0 and stays queued, so the next
// GetMessage returns 0 with exit code 3.
TEST_F(Dialogs, QuitDuringModalDialogEndsItAndKeepsTheQuit) {
  script().Do([] { PostQuitMessage(3); });
  EXPECT_EQ(DialogBox("AllControls", main_, Procedure(log_, name_, size_, item_)), 0);
  MSG msg;
  EXPECT_EQ(GetMessage(msg), 0);
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
}  // namespace win::testing
