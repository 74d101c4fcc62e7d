/*
 * Checks EditModel's text, selection and undo logic without any window. Apply turns a short op
 * string into one model call, so table cases can list a starting text, a run of ops, and the
 * expected text, selection and undo flag; each case starts from a fresh multi-line model. Further
 * tests cover the length limit and kCapacity, line breaks in single-line and multi-line models,
 * control characters, a text's own line ends, and SetText clearing undo.
 */
#include "platform/edit_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win {
namespace {

using Result = EditModel::Result;

// Applies a small edit language to a model: "t<text>" types, "b" backspace, "d" delete,
// "s<a>,<b>" selects, "p<text>" pastes, "c" clears, "u" undoes, "<" / ">" move the caret.
Result Apply(EditModel& m, const std::string& op) {
  // Ops that return no Result of their own report Unchanged; a typed run reports the result of its
  // last character.
  Result r = Result::Unchanged;
  switch (op[0]) {
    case 't':
      for (char c : op.substr(1)) r = m.TypeChar(c);
      return r;
    case 'b':
      // Backspace goes in as the '\b' character through TypeChar.
      return m.TypeChar('\b');
    case 'd':
      return m.DeleteForward();
    case 's': {
      const auto comma = op.find(',');
      // The start is the text between 's' and the comma, and the end is what follows. For "s1,4"
      // the comma is at 2, so substr(1, 1) gives "1" and the end is "4"; stol also accepts "-1".
      m.SetSel(std::stol(op.substr(1, comma - 1)), std::stol(op.substr(comma + 1)));
      return r;
    }
    case 'p':
      return m.ReplaceSelection(op.substr(1));
    case 'c':
      return m.Clear();
    case 'u':
      // Undo's own return value is dropped here.
      m.Undo();
      return r;
    case '<':
      m.MoveCaret(-1, false);
      return r;
    case '>':
      m.MoveCaret(1, false);
      return r;
  }
  return r;
}

// One table row holds the case name, the starting text and the ops, then the text, selection
// bounds and CanUndo expected afterwards.
struct EditCase {
  const char* name;
  std::string initial;
  std::vector<std::string> ops;
  std::string text;
  std::size_t selStart;
  std::size_t selEnd;
  bool canUndo;
};

TEST(EditModel, EditingSelectionAndUndo) {
  // Some rows in detail. Selecting 1 to 4 of "hello" and typing X leaves "hXo" with the caret
  // after X. A start of -1 collapses the earlier 0 to 2 selection to its end, 2. A second undo
  // puts back what the first removed. A caret move splits the typing, so undo takes out only the
  // X.
  const EditCase cases[] = {
      {"typing appends", "", {"tabc"}, "abc", 3, 3, true},
      {"typing replaces the selection", "hello", {"s1,4", "tX"}, "hXo", 2, 2, true},
      {"backspace at start does nothing", "ab", {"s0,0", "b"}, "ab", 0, 0, false},
      {"backspace deletes before caret", "abc", {"s3,3", "b"}, "ab", 2, 2, true},
      {"delete removes after caret", "abc", {"s0,0", "d"}, "bc", 0, 0, true},
      {"delete at end does nothing", "abc", {"s3,3", "d"}, "abc", 3, 3, false},
      {"select all clamps the end", "abc", {"s0,32767"}, "abc", 0, 3, false},
      {"negative start removes selection", "abc", {"s0,2", "s-1,0"}, "abc", 2, 2, false},
      {"a typing run is one undo step", "", {"tab", "tcd", "u"}, "", 0, 0, true},
      {"undo twice redoes", "", {"tab", "u", "u"}, "ab", 2, 2, true},
      {"moving the caret starts a new undo step", "", {"tab", "<", "tX", "u"}, "ab", 1, 1, true},
      {"clear then undo restores selection", "hello", {"s1,3", "c", "u"}, "hello", 1, 3, true},
      {"paste replaces selection", "hello", {"s0,5", "pbye"}, "bye", 3, 3, true},
  };
  for (const auto& c : cases) {
    EditModel m(true);
    m.SetText(c.initial);
    for (const auto& op : c.ops) Apply(m, op);
    EXPECT_EQ(m.Text(), c.text) << c.name;
    EXPECT_EQ(m.SelStart(), c.selStart) << c.name;
    EXPECT_EQ(m.SelEnd(), c.selEnd) << c.name;
    EXPECT_EQ(m.CanUndo(), c.canUndo) << c.name;
  }
}

TEST(EditModel, LimitHoldsForTypingAndPaste) {
  EditModel m(true);
  m.SetLimit(32000);
  m.SetText(std::string(31998, 'x'));
  m.SetSel(31998, 31998);
  // 31998 characters plus two reach exactly 32000, so the third character is MaxText and the size
  // stays at 32000.
  EXPECT_EQ(m.TypeChar('a'), Result::Changed);
  EXPECT_EQ(m.TypeChar('b'), Result::Changed);
  EXPECT_EQ(m.TypeChar('c'), Result::MaxText);
  EXPECT_EQ(m.Text().size(), 32000u);
  // A paste that does not fit is cut to what fits; replacing a selection frees room.
  m.SetSel(0, 3);
  // The 0 to 3 selection frees 3 places, so "12345" is cut to "123" and reported as Truncated;
  // MaxText for "more" shows that none of it fit.
  EXPECT_EQ(m.ReplaceSelection("12345"), Result::Truncated);
  EXPECT_EQ(m.Text().size(), 32000u);
  EXPECT_EQ(m.Text().substr(0, 4), "123x");
  EXPECT_EQ(m.ReplaceSelection("more"), Result::MaxText);
}

TEST(EditModel, OutOfSpaceBeyondCapacity) {
  EditModel m(true);
  m.SetLimit(0);  // as large as the control allows
  // A limit of 0 stands for the largest the model allows, kCapacity.
  EXPECT_EQ(m.Limit(), EditModel::kCapacity);
  m.SetText(std::string(EditModel::kCapacity, 'x'));
  m.SetSel(0, 0);
  // At kCapacity a typed character gives NoSpace rather than MaxText, and the text does not grow.
  EXPECT_EQ(m.TypeChar('a'), Result::NoSpace);
  EXPECT_EQ(m.Text().size(), EditModel::kCapacity);
}

TEST(EditModel, LineBreaksOnlyInMultiLine) {
  EditModel single(false);
  // A single-line model ignores Return; a multi-line one turns '\r' into "\n" in a text that has
  // no line ends yet.
  EXPECT_EQ(single.TypeChar('\r'), Result::Unchanged);
  EXPECT_EQ(single.Text(), "");
  EditModel multi(true);
  multi.TypeChar('a');
  multi.TypeChar('\r');
  multi.TypeChar('b');
  EXPECT_EQ(multi.Text(), "a\nb");
}

// Of the control characters only tab and a line break become text; Delete's 127 is none.
TEST(EditModel, ControlCharactersAreNoText) {
  for (const bool multiLine : {false, true}) {
    EditModel m(multiLine);
    m.SetText("abc");
    m.SetSel(1, 1);
    for (int c = 0; c < 32; ++c)
      if (c != 8) m.TypeChar(static_cast<char>(c));
    EXPECT_EQ(m.TypeChar('\x7f'), Result::Unchanged);
    for (const char c : m.Text()) {
      const auto uc = static_cast<unsigned char>(c);
      // Each byte left must be printable and not 127, or, in a multi-line model, a tab or a line
      // break.
      EXPECT_TRUE((uc >= 32 && uc != 127) || (multiLine && (c == '\t' || c == '\n')))
          << "byte " << int{uc} << (multiLine ? " in a multi-line text" : "");
    }
  }
}

// A text keeps its own line ends: breaks typed or pasted into it take the form of its first
// line's end, and a CR LF pair is one character to the caret, Backspace and Delete.
TEST(EditModel, LineEndsFollowTheText) {
  // "a\r\nb" has 4 characters, so s4,4 is its end, and Return adds a CR LF that puts the caret at
  // 6. From 3, just after the pair, Backspace removes both bytes and the caret lands at 1.
  const EditCase cases[] = {
      {"enter in a CR LF text", "a\r\nb", {"s4,4", "t\r"}, "a\r\nb\r\n", 6, 6, true},
      {"enter in an LF text", "a\nb", {"s3,3", "t\r"}, "a\nb\n", 4, 4, true},
      {"enter in a text without lines", "ab", {"s2,2", "t\r"}, "ab\n", 3, 3, true},
      {"backspace takes the pair", "a\r\nb", {"s3,3", "b"}, "ab", 1, 1, true},
      {"delete takes the pair", "a\r\nb", {"s1,1", "d"}, "ab", 1, 1, true},
      {"the caret steps over the pair", "a\r\nb", {"s1,1", ">", "tX"}, "a\r\nXb", 4, 4, true},
      {"and back", "a\r\nb", {"s3,3", "<", "tX"}, "aX\r\nb", 2, 2, true},
      {"a lone CR is one character", "a\rb", {"s2,2", "b"}, "ab", 1, 1, true},
  };
  for (const auto& c : cases) {
    EditModel m(true);
    m.SetText(c.initial);
    for (const auto& op : c.ops) Apply(m, op);
    EXPECT_EQ(m.Text(), c.text) << c.name;
    EXPECT_EQ(m.SelStart(), c.selStart) << c.name;
    EXPECT_EQ(m.SelEnd(), c.selEnd) << c.name;
    EXPECT_EQ(m.CanUndo(), c.canUndo) << c.name;
  }
  struct PasteCase {
    std::string text;
    std::string pasted;
    std::string expected;
  };
  // WithLineBreaks rewrites every LF, CR LF and lone CR of a pasted text into the target's form,
  // and into LF when the target has no line ends.
  const PasteCase pastes[] = {
      {"x\r\n", "1\n2\r\n3\r4", "1\r\n2\r\n3\r\n4"},
      {"x\n", "1\n2\r\n3\r4", "1\n2\n3\n4"},
      {"", "1\r\n2", "1\n2"},
  };
  for (const auto& p : pastes) {
    EditModel m(true);
    m.SetText(p.text);
    EXPECT_EQ(m.WithLineBreaks(p.pasted), p.expected) << p.text.size();
  }
  // At the limit a line break goes in whole or not at all.
  EditModel full(true);
  full.SetLimit(5);
  full.SetText("ab\r\n");
  full.SetSel(4, 4);
  // Four of the five places are used and a CR LF needs two, so nothing is inserted and the result
  // is MaxText.
  EXPECT_EQ(full.TypeChar('\r'), Result::MaxText);
  EXPECT_EQ(full.Text(), "ab\r\n");
}

TEST(EditModel, SetTextForgetsUndo) {
  EditModel m;
  m.TypeChar('a');
  ASSERT_TRUE(m.CanUndo());
  m.SetText("loaded");
  EXPECT_FALSE(m.CanUndo());
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(m.Text(), "loaded");
}

}  // namespace
}  // namespace win
