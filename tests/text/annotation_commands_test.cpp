// The Text menu through the running program: typing and placing strings, their styles, and
// deleting the last string or all of them.

#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/command_ids.h"
#include "resources/prompt_dialog.h"
#include "resources/text_style_dialog.h"
#include "tests/support/program_fixture.h"
#include "text/annotation_slots.h"

namespace {

using shell_testing::ProgramTest;

class TextMenu : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    doc().displayState = 0;
    doc().textBackgroundColor = 14;  // unlike anything else on the screen
  }
  void Command(int id) {
    win::SendMessage(Window(), win::WM_COMMAND, static_cast<win::WPARAM>(id), 0);
  }
  // The user types `text` into the prompt, then moves to `at` and clicks (or presses Escape).
  void EnterText(const std::string& text, win::POINT at, int key = win::VK_LBUTTON) {
    // The schedule counts from the polls already made, so EnterText can be called several times in
    // one test.
    const int base = backend().Polls();
    // Escape is down for one poll only (the 11th, an Escape poll), so the next wait is free.
    script()
        .SetText(prompt_dialog::kEdit, text, "Enter Text String:")
        .PressButton(win::IDOK)
        .CursorAtPoll(base + 1, win::ClientToScreen(Window(), at))
        .KeyDownAfterPolls(key, base + 10, key == win::VK_ESCAPE ? 1 : 3);
    // The script is queued first because SendMessage runs the prompt, the note and the wait for
    // the click inside this call.
    Command(cmd::kEnterText);
  }
  // Clicks in the text style dialog, then closes it with `close`.
  void ChooseStyle(std::initializer_list<int> ids, int close = win::IDOK) {
    // The buttons are pressed in the order given, all in the dialog titled " Text Style ", before
    // it is closed.
    for (int id : ids) script().PressButton(id, " Text Style ");
    script().PressButton(close, " Text Style ");
    Command(cmd::kTextStyle);
  }
  bool RepaintPending() {
    win::MSG msg;
    // PM_NOREMOVE leaves the paint in the queue, so this only checks whether a redraw is pending.
    return win::PeekMessage(msg, Window(), win::WM_PAINT, win::WM_PAINT, win::PM_NOREMOVE) != 0;
  }
  // Indexed as the tests use it: with annotationCount 4, Slot(4) is the fourth string.
  const TextAnnotation& Slot(int i) { return doc().annotations[i]; }
};

// The first three strings keep the style they were placed with (bold 0, size 2); only the fourth
// takes the change (bold 1, size 6). The background pixel at its spot shows it was drawn at once,
// and the unchanged object count shows that no GDI object was leaked.
TEST_F(TextMenu, StringsTakeTheStyleInForceWhenPlaced) {
  const int objects = gdi::LiveObjectCount();
  doc().textForegroundColor = 9;
  doc().textBackgroundColor = 14;
  EnterText("first", {40, 50});
  EnterText("second", {40, 120});
  EnterText("third", {40, 190});
  ChooseStyle({text_style_dialog::kBold, 86}, win::IDCANCEL);  // Cancel keeps the change
  EnterText("fourth", {300, 60});

  ASSERT_EQ(doc().annotationCount, 4);
  EXPECT_EQ(TextOf(Slot(4).text), "fourth");
  EXPECT_EQ(Slot(4).x, 300);
  EXPECT_EQ(Slot(4).y, 60);
  EXPECT_EQ(Slot(4).bold, 1);
  EXPECT_EQ(Slot(4).sizeIndex, 6);
  EXPECT_EQ(Slot(4).foreColor, 9);
  EXPECT_EQ(Slot(4).backColor, 14);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Slot(i).bold, 0);
    EXPECT_EQ(Slot(i).sizeIndex, 2);
  }
  EXPECT_EQ(Slot(2).y, 120);
  EXPECT_EQ(Pixel(300, 60), PaletteColor(14)) << "drawn at once";
  EXPECT_EQ(working().clickGuard, 0);
  const auto texts = BoxTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(),
                       "Move Mouse to the Desired Position, Then Click Mouse to Display String"),
            4);
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

// The Do step is queued ahead of EnterText's typing, so it reads field 10 of the prompt as the
// prompt opens, before "kept" is typed.
TEST_F(TextMenu, EscapeAbandonsAndTheNextPromptStartsEmpty) {
  const gdi::PixelBuffer before = *win::ClientBuffer(Window());
  EnterText("lost", {60, 60}, win::VK_ESCAPE);
  EXPECT_EQ(doc().annotationCount, 0);
  EXPECT_EQ(working().clickGuard, 0);
  EXPECT_TRUE(*win::ClientBuffer(Window()) == before) << "nothing drawn";

  std::string shown = "?";
  script().Do([&] { shown = win::GetDlgItemText(win::headless::ActiveDialog(), 10); });
  EnterText("kept", {70, 80});
  EXPECT_EQ(shown, "");
  ASSERT_EQ(doc().annotationCount, 1);
  EXPECT_EQ(TextOf(Slot(1).text), "kept");
  EXPECT_EQ(Slot(1).x, 70);
}

// Without a string, no position note appears, and clickGuard stays 1 rather than returning to 0.
TEST_F(TextMenu, CancelledPromptAsksForNoPosition) {
  const std::size_t boxes = BoxTexts().size();
  script().PressButton(win::IDCANCEL, "Enter Text String:");
  Command(cmd::kEnterText);
  EXPECT_EQ(BoxTexts().size(), boxes);
  EXPECT_EQ(working().clickGuard, 1);
}

TEST_F(TextMenu, TheThirtyFirstStringIsAskedForButDropped) {
  // Fills every slot directly, as placed strings would.
  for (int i = 1; i <= kMaxAnnotations; ++i) {
    StorePendingText(doc(), "old");
    ++doc().annotationCount;
  }
  const std::size_t boxes = BoxTexts().size();
  const gdi::PixelBuffer before = *win::ClientBuffer(Window());
  EnterText("one too many", {100, 100});
  EXPECT_EQ(BoxTexts().size(), boxes + 1) << "the position note still appears";
  EXPECT_EQ(doc().annotationCount, kMaxAnnotations);
  EXPECT_EQ(TextOf(Slot(kMaxAnnotations).text), "old");
  EXPECT_TRUE(*win::ClientBuffer(Window()) == before) << "nothing drawn";
}

// The freed slot takes the style in force (face 1, after Courier), not the face 4 it had.
// displayState becomes lastGraphKind.
TEST_F(TextMenu, DeleteLastRestoresTheFreeSlotToTheCurrentStyle) {
  EnterText("one", {20, 20});
  ChooseStyle({101});  // Roman
  EnterText("two", {20, 80});
  ASSERT_EQ(Slot(2).faceIndex, 4);
  ChooseStyle({98});  // Courier

  doc().lastGraphKind = 223;
  // Clears any pending paint, so RepaintPending reflects only the delete.
  win::ValidateRect(Window(), nullptr);
  Command(cmd::kDeleteLastText);
  EXPECT_EQ(doc().annotationCount, 1);
  EXPECT_EQ(TextOf(Slot(2).text), "");
  EXPECT_EQ(Slot(2).faceIndex, 1);
  EXPECT_EQ(doc().displayState, 223);
  EXPECT_TRUE(RepaintPending());

  EnterText("three", {20, 140});
  EXPECT_EQ(Slot(2).faceIndex, 1);
  EXPECT_EQ(TextOf(Slot(2).text), "three");
  EXPECT_EQ(Slot(1).faceIndex, 0);

  // With no strings left, only the redraw happens.
  Command(cmd::kDeleteLastText);
  // Two deletes remove both strings; the third, with none left, still queues a redraw.
  Command(cmd::kDeleteLastText);
  win::ValidateRect(Window(), nullptr);
  Command(cmd::kDeleteLastText);
  EXPECT_EQ(doc().annotationCount, 0);
  EXPECT_TRUE(RepaintPending());
}

// Deleting all strings also resets the current style to the default, so the next string is plain
// (face 0, size 2), and slot 2 stays empty.
TEST_F(TextMenu, DeleteAllReturnsToPlainSystemSmall) {
  ChooseStyle({text_style_dialog::kItalic, text_style_dialog::kUnderline, 83, 104});
  EnterText("styled", {30, 30});
  EnterText("styled too", {30, 90});
  doc().lastGraphKind = 222;
  win::ValidateRect(Window(), nullptr);
  Command(cmd::kDeleteAllText);
  EXPECT_EQ(doc().annotationCount, 0);
  EXPECT_EQ(doc().currentTextStyle, TextStyle{});
  EXPECT_EQ(doc().displayState, 222);
  EXPECT_TRUE(RepaintPending());

  EnterText("plain", {30, 30});
  const TextAnnotation& s = Slot(1);
  EXPECT_EQ(TextOf(s.text), "plain");
  EXPECT_EQ(s.faceIndex, 0);
  EXPECT_EQ(s.sizeIndex, 2);
  EXPECT_EQ(s.italic + s.underline + s.bold, 0);
  EXPECT_EQ(TextOf(Slot(2).text), "");
}

}  // namespace
