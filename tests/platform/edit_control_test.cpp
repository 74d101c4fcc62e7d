/*
 * Drives the edit control through window messages on the headless backend, set up the way the
 * editor uses it. The fixture builds the main window and a multi-line edit child with id 8, a
 * 32000-character limit and the focus. Scripted keys only reach the control when Drain pumps the
 * queue; Notifications then counts the WM_COMMAND messages the edit sent with a given code. Undo,
 * selection, clipboard, limit and shortcut keys are checked by reading the text back. The last
 * test uses the clipboard alone and starts and shuts down the backend itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"
#include "platform/clipboard.h"
#include "platform/edit_model.h"

namespace win::testing {
namespace {

// The editor's arrangement: a multi-line "Edit" child of the main window, id 8, limited to
// 32000 characters, whose notifications reach the main window as WM_COMMAND.
class EditControl : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    main_ = MakeMain();
    quitOnDestroy_ = false;
    edit_ = CreateWindow("Edit", "",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                             ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                         0, 0, 0, 0, main_, HMENU{}, 8);
    SendMessage(edit_, EM_LIMITTEXT, 32000, 0);
    SetFocus(edit_);
  }
  void TearDown() override {
    DestroyWindow(main_);
    HeadlessTest::TearDown();
  }
  // Counts recorded WM_COMMAND messages whose low word is the id 8, whose high word is the
  // notification code, and whose lParam is the edit's handle.
  int Notifications(UINT code) {
    int n = 0;
    for (const auto& s : Messages(WM_COMMAND))
      if (LOWORD(s.wParam) == 8 && HIWORD(s.wParam) == code && HwndFromLParam(s.lParam) == edit_)
        ++n;
    return n;
  }
  // Loops while the backend still has scripted steps or a message waits. The PM_NOREMOVE peek only
  // looks, so the loop does not stop between steps, and TranslateMessage lets key presses yield
  // the character messages the control types from.
  void Drain() {
    MSG msg;
    while (backend().StepsLeft() > 0 || PeekMessage(msg, HWND{}, 0, 0, PM_NOREMOVE)) {
      if (PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) {
        TranslateMessage(msg);
        DispatchMessage(msg);
      }
    }
  }
  HWND main_;
  HWND edit_;
};

TEST_F(EditControl, TypingNotifiesAndUndoWorksThroughMessages) {
  SetWindowText(edit_, "12\n");
  EXPECT_EQ(Notifications(EN_UPDATE), 0) << "setting the editor's text is not a user change";
  EXPECT_EQ(SendMessage(edit_, EM_CANUNDO, 0, 0), 0);
  SendMessage(edit_, EM_SETSEL, 3, 3);
  script().Type("34").Key(VK_RETURN, '\r');
  Drain();
  EXPECT_EQ(GetWindowText(edit_), "12\n34\n");
  // "3", "4" and Return are three user edits, and each sends one EN_UPDATE and one EN_CHANGE.
  EXPECT_EQ(Notifications(EN_UPDATE), 3);
  EXPECT_EQ(Notifications(EN_CHANGE), 3);
  ASSERT_EQ(SendMessage(edit_, EM_CANUNDO, 0, 0), 1);
  // The three keys form one typing run, so a single undo returns the text to "12\n".
  SendMessage(edit_, WM_UNDO, 0, 0);
  EXPECT_EQ(GetWindowText(edit_), "12\n");
  // Select all the way the editor does it.
  SendMessage(edit_, EM_SETSEL, 0, 32767);
  // EM_GETSEL packs the start into the low word and the end into the high word; the requested end
  // of 32767 was clamped to the length, 3.
  const LRESULT sel = SendMessage(edit_, EM_GETSEL, 0, 0);
  EXPECT_EQ(LOWORD(sel), 0);
  EXPECT_EQ(HIWORD(sel), 3);
  // EM_GETHANDLE gives the control's own buffer, which is read here as a C string.
  const char* raw = reinterpret_cast<const char*>(SendMessage(edit_, EM_GETHANDLE, 0, 0));
  EXPECT_STREQ(raw, "12\n");
}

// The real window reports the selection before each key it passes on; a run of typing stays
// one undo step all the same.
TEST_F(EditControl, SelectionReportsBetweenKeysKeepTheTypingRun) {
  SetWindowText(edit_, "12");
  // Before each character the selection is reported at the caret's current place, 2, then 3, then
  // 4. This matches where typing left the caret, so the run stays whole and one undo removes all
  // three x.
  input::EditSelection(edit_, 2, 2);
  for (const long at : {2L, 3L, 4L}) {
    input::EditSelection(edit_, at, at);
    SendMessage(edit_, WM_CHAR, 'x', 1);
  }
  EXPECT_EQ(GetWindowText(edit_), "12xxx");
  SendMessage(edit_, WM_UNDO, 0, 0);
  EXPECT_EQ(GetWindowText(edit_), "12");
}

TEST_F(EditControl, ClipboardCutCopyPasteClear) {
  SetWindowText(edit_, "hello world");
  SendMessage(edit_, EM_SETSEL, 0, 5);
  SendMessage(edit_, WM_CUT, 0, 0);
  EXPECT_EQ(GetWindowText(edit_), " world");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardText(), "hello");
  SendMessage(edit_, EM_SETSEL, 6, 6);
  SendMessage(edit_, WM_PASTE, 0, 0);
  // Caret 6 is the end of " world", so the paste appends.
  EXPECT_EQ(GetWindowText(edit_), " worldhello");
  SendMessage(edit_, EM_SETSEL, 0, 6);
  SendMessage(edit_, WM_COPY, 0, 0);
  EXPECT_EQ(GetClipboardText(), " world");
  // WM_CLEAR deletes the selected " world" without touching the clipboard, leaving "hello".
  SendMessage(edit_, WM_CLEAR, 0, 0);
  EXPECT_EQ(GetWindowText(edit_), "hello");
  // With nothing selected, cut and copy leave the clipboard alone.
  SendMessage(edit_, EM_SETSEL, 2, 2);
  SendMessage(edit_, WM_CUT, 0, 0);
  EXPECT_EQ(GetClipboardText(), " world");
  EXPECT_EQ(GetWindowText(edit_), "hello");
}

TEST_F(EditControl, LimitHoldsForTypingAndPasteWithMaxTextNotification) {
  SetWindowText(edit_, std::string(31999, 'x'));
  // With 31999 characters and the caret at the end there is room for one: "a" fits, and "b" is
  // refused with one EN_MAXTEXT.
  SendMessage(edit_, EM_SETSEL, 31999, 31999);
  script().Type("ab");
  Drain();
  EXPECT_EQ(GetWindowTextLength(edit_), 32000);
  EXPECT_EQ(Notifications(EN_MAXTEXT), 1);
  OpenClipboard(main_);
  EmptyClipboard();
  SetClipboardText("0123456789");
  CloseClipboard();
  // Selecting 4 characters frees room for 4, so only "0123" of the ten pasted characters goes in.
  // The rest of the text keeps its x's, and a second EN_MAXTEXT is sent.
  SendMessage(edit_, EM_SETSEL, 0, 4);
  SendMessage(edit_, WM_PASTE, 0, 0);
  EXPECT_EQ(GetWindowTextLength(edit_), 32000);
  EXPECT_EQ(GetWindowText(edit_).substr(0, 5), "0123x");
  EXPECT_EQ(Notifications(EN_MAXTEXT), 2);
  EXPECT_EQ(Notifications(EN_ERRSPACE), 0);
}

TEST_F(EditControl, OutOfSpaceNotification) {
  SendMessage(edit_, EM_LIMITTEXT, 0, 0);  // no limit of its own: the control's memory binds
  // At kCapacity the typed "a" is refused with EN_ERRSPACE, and the length stays at kCapacity.
  SetWindowText(edit_, std::string(EditModel::kCapacity, 'x'));
  script().Type("a");
  Drain();
  EXPECT_EQ(Notifications(EN_ERRSPACE), 1);
  EXPECT_EQ(GetWindowTextLength(edit_), static_cast<int>(EditModel::kCapacity));
}

TEST_F(EditControl, EditorKeysActOnTheControl) {
  SetWindowText(edit_, "abc");
  SendMessage(edit_, EM_SETSEL, 0, 1);
  // Shift+Del cuts the selected "a" and leaves "bc"; End moves the caret; Shift+Ins pastes to give
  // "bca"; Alt+Backspace undoes that paste, so the clipboard still holds "a".
  script()
      .KeyDown(VK_SHIFT)
      .Key(VK_DELETE)
      .KeyUp(VK_SHIFT)  // Shift+Del cuts
      .Key(VK_END)
      .KeyDown(VK_SHIFT)
      .Key(VK_INSERT)
      .KeyUp(VK_SHIFT)  // Shift+Ins pastes
      .KeyDown(VK_MENU)
      .Key(VK_BACK)
      .KeyUp(VK_MENU);  // Alt+BkSp undoes the paste
  Drain();
  EXPECT_EQ(GetClipboardText(), "a");
  EXPECT_EQ(GetWindowText(edit_), "bc");
}

TEST(Clipboard, BitmapSessionNeedsOpenAndReplacesContents) {
  // There is no fixture here, so the backend is started with UseHeadlessBackend and shut down by
  // hand at the end.
  auto& backend = UseHeadlessBackend();
  gdi::PixelBuffer bitmap(3, 2, gdi::RGB(1, 2, 3));
  EXPECT_FALSE(SetClipboardBitmap(bitmap)) << "not open";
  ASSERT_TRUE(OpenClipboard(HWND{}));
  EXPECT_FALSE(OpenClipboard(HWND{})) << "already open";
  SetClipboardText("old");
  // EmptyClipboard drops "old", so once the clipboard is closed only CF_BITMAP is offered.
  EmptyClipboard();
  SetClipboardBitmap(bitmap);
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(*GetClipboardBitmap(), bitmap);
  // The backend's own clipboard state holds the bitmap as well.
  EXPECT_TRUE(backend.Clipboard().bitmap.has_value());
  ShutdownBackend();
}

}  // namespace
}  // namespace win::testing
