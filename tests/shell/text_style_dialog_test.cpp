// The text style dialog: what it shows when it opens, and each click changing the style of the
// strings still to be placed (never of those already placed).

#include "shell/text_style_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "tests/support/dialog_fixture.h"
#include "resources/text_style_dialog.h"
#include "text/annotation_slots.h"

namespace {

using namespace text_style_dialog;

class TextStyleDialog : public DialogFixture {
 protected:
  TextStyleDialog()
      : DialogFixture(kTextStyleDialogName, TextStyleDialogTemplate(), TextStyleDialogProc) {}

  // Returns the checked ids from kFirstSize to kLastFace in ascending order, so each expected list
  // is written sorted.
  [[nodiscard]] std::vector<int> Checked() const {
    std::vector<int> ids;
    for (int id = kFirstSize; id <= kLastFace; ++id)
      if (win::IsDlgButtonChecked(dialog_, id)) ids.push_back(id);
    return ids;
  }
  // Places `n` strings in the plain default style.
  void PlaceStrings(int n) {
    // Fills slots from 1 up and counts each one, so slot annotationCount + 1 is the first still
    // free.
    for (int i = 1; i <= n; ++i) {
      StoreText(doc_.annotations[i].text, "placed");
      ++doc_.annotationCount;
    }
  }
};

// Three cases: the default style with nothing placed, a full style with two strings placed, and
// every slot placed, where no slot is pending.
TEST_F(TextStyleDialog, OpensOnTheCurrentStyleAndGivesItToThePendingSlot) {
  struct Case {
    TextStyle style;
    int placed;
    std::vector<int> checked;
  };
  // In these ids a size index s shows as 80 + s and a face index f as 97 + f, with 94, 95 and 96
  // for italic, underline and bold; TextStyle{0, 1, 0, 3, 1}, for example, checks 81, 95 and 100.
  const Case cases[] = {
      {TextStyle{}, 0, {82, 97}},
      {TextStyle{1, 1, 1, 8, 6}, 2, {86, 94, 95, 96, 105}},
      {TextStyle{0, 1, 0, 3, 1}, kMaxAnnotations, {81, 95, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placed);
    doc_ = GraphDocument{};
    PlaceStrings(c.placed);
    doc_.currentTextStyle = c.style;
    // The last slot is copied before opening, to show that a full table is left alone.
    const TextAnnotation lastBefore = doc_.annotations[kMaxAnnotations];
    Open();
    EXPECT_EQ(win::GetWindowText(dialog_), " Text Style ");
    EXPECT_EQ(Checked(), c.checked);
    EXPECT_EQ(win::GetFocus(), win::GetDlgItem(dialog_, kFirstFace + c.style.faceIndex));
    if (c.placed < kMaxAnnotations) {
      // Opening gives the current style to the next free slot, with pitchAndFamily 0.
      const TextAnnotation& pending = doc_.annotations[c.placed + 1];
      EXPECT_EQ(pending.faceIndex, c.style.faceIndex);
      EXPECT_EQ(pending.sizeIndex, c.style.sizeIndex);
      EXPECT_EQ(pending.italic, c.style.italic);
      EXPECT_EQ(pending.underline, c.style.underline);
      EXPECT_EQ(pending.bold, c.style.bold);
      EXPECT_EQ(pending.pitchAndFamily, 0);
    } else {
      EXPECT_EQ(doc_.annotations[kMaxAnnotations].sizeIndex, lastBefore.sizeIndex);
      EXPECT_EQ(doc_.annotations[kMaxAnnotations].underline, lastBefore.underline);
    }
    if (c.placed > 0) {
      EXPECT_EQ(doc_.annotations[1].sizeIndex, 2) << "placed strings keep theirs";
    }
  }
}

TEST_F(TextStyleDialog, EachClickSetsTheStyleOfFreeSlotsOnly) {
  using Field = std::function<int(const TextStyle&)>;
  using SlotField = std::function<int(const TextAnnotation&)>;
  struct Case {
    int id;
    Field style;
    SlotField slot;
    int expected;
    std::vector<int> checked;
  };
  const Case cases[] = {
      {84,
       [](const TextStyle& s) { return s.sizeIndex; },
       [](const TextAnnotation& a) { return a.sizeIndex; },
       4,
       {84, 97}},
      {86,
       [](const TextStyle& s) { return s.sizeIndex; },
       [](const TextAnnotation& a) { return a.sizeIndex; },
       6,
       {86, 97}},
      {101,
       [](const TextStyle& s) { return s.faceIndex; },
       [](const TextAnnotation& a) { return a.faceIndex; },
       4,
       {82, 101}},
      {105,
       [](const TextStyle& s) { return s.faceIndex; },
       [](const TextAnnotation& a) { return a.faceIndex; },
       8,
       {82, 105}},
      {kItalic,
       [](const TextStyle& s) { return s.italic; },
       [](const TextAnnotation& a) { return a.italic; },
       1,
       {82, 94, 97}},
      {kUnderline,
       [](const TextStyle& s) { return s.underline; },
       [](const TextAnnotation& a) { return a.underline; },
       1,
       {82, 95, 97}},
      {kBold,
       [](const TextStyle& s) { return s.bold; },
       [](const TextAnnotation& a) { return a.bold; },
       1,
       {82, 96, 97}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    doc_ = GraphDocument{};
    PlaceStrings(3);
    Open();
    EXPECT_EQ(Press(c.id), 1);
    EXPECT_EQ(c.style(doc_.currentTextStyle), c.expected);
    // Slots 4 to kMaxAnnotations are free after three strings are placed and must each take the
    // clicked value; slots 1 to 3 must still equal a default annotation.
    for (int i = 4; i <= kMaxAnnotations; ++i) EXPECT_EQ(c.slot(doc_.annotations[i]), c.expected);
    const TextAnnotation plain{};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(c.slot(doc_.annotations[i]), c.slot(plain));
    // A size click leaves the default face 97 checked and a face click leaves size 82, since only
    // one button of the clicked group changes.
    EXPECT_EQ(Checked(), c.checked);
  }
}

TEST_F(TextStyleDialog, CheckBoxesToggleAndCancelKeepsTheChange) {
  Open();
  Press(kBold);
  Press(kItalic);
  Press(kItalic);  // the second click turns it off again
  EXPECT_EQ(doc_.currentTextStyle.bold, 1);
  EXPECT_EQ(doc_.currentTextStyle.italic, 0);
  // With no strings placed, slot 1 is free, so it follows the italic box back to 0.
  EXPECT_EQ(doc_.annotations[1].italic, 0);
  EXPECT_FALSE(win::IsDlgButtonChecked(dialog_, kItalic));
  EXPECT_EQ(Press(win::IDCANCEL), 1);
  EXPECT_FALSE(win::IsWindowVisible(dialog_));
  EXPECT_EQ(doc_.currentTextStyle.bold, 1);
  // Cancel only hides the dialog; the bold set by the click stays in both the style and the free
  // slot.
  EXPECT_EQ(doc_.annotations[1].bold, 1);
}

}  // namespace
