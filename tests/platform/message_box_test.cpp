/*
 * Tests message boxes under the headless backend. It covers scripted answers against the boxes the
 * program opens and what the backend records of each box, the labels and keyboard answers for each
 * button style, which letter of a label is its mnemonic, and recorded beeps. MessageBox takes its
 * result from the script; a scripted answer that is not a button of the box closes it as OK, and
 * with nothing scripted the box returns its first button.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <optional>

#include "headless_fixture.h"
#include "platform/message_box_buttons.h"
#include "platform/mnemonic.h"

namespace win::testing {
namespace {

using MessageBoxes = HeadlessTest;

TEST_F(MessageBoxes, ScriptedAnswersAndRecords) {
  // The AnswerWhen answer serves both boxes whose text includes "Activate", while the plain
  // answers are used up in order by the other boxes. The fifth and sixth boxes find nothing left,
  // so they return their first button.
  script()
      .AnswerWhen("Activate", IDNO)
      .Answer(IDCANCEL)
      .Answer(IDYES)  // not a button of an OK box: the box counts as closed, giving IDOK
      ;
  struct Case {
    const char* text;
    const char* caption;
    unsigned style;
    int expected;
  } cases[] = {
      {"Mouse Paint Mode Now Inactive--Activate It?", "", MB_YESNO | MB_ICONQUESTION, IDNO},
      {"Save changes?", "VORTELIN", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
      {"Program Settings Saved...", "OK", MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL, IDOK},
      {"Activate again", "", MB_YESNO, IDNO},
      {"Editor--Out of Space!", "VORTELIN", MB_OK | MB_ICONSTOP, IDOK},
      {"Sure?", "", MB_YESNO | MB_ICONEXCLAMATION, IDYES},  // default: first button
  };
  for (const auto& c : cases)
    EXPECT_EQ(MessageBox(HWND{}, c.text, c.caption, c.style), c.expected) << c.text;
  // The backend records every box opened, in order, with its caption and style.
  const auto& boxes = backend().MessageBoxes();
  ASSERT_EQ(boxes.size(), std::size(cases));
  EXPECT_EQ(boxes[1].caption, "VORTELIN");
  EXPECT_EQ(boxes[1].Buttons(), static_cast<unsigned>(MB_YESNOCANCEL));
  EXPECT_EQ(boxes[4].Icon(), static_cast<unsigned>(MB_ICONSTOP));
  EXPECT_EQ(boxes[2].style & MB_MODEMASK, static_cast<unsigned>(MB_SYSTEMMODAL));
}

TEST(MessageBoxKeys, ButtonsCarryTheirLettersAndKeysAnswerAsTheProgramsUsersKnewThem) {
  // Collects the button labels a style produces, in order.
  auto texts = [](unsigned style) {
    std::vector<std::string_view> out;
    for (const MessageBoxButton& b : MessageBoxButtons(style)) out.push_back(b.text);
    return out;
  };
  using Texts = std::vector<std::string_view>;
  // Cancel carries no ampersand, so it has no letter.
  EXPECT_EQ(texts(MB_YESNOCANCEL | MB_ICONQUESTION), (Texts{"&Yes", "&No", "Cancel"}));
  EXPECT_EQ(texts(MB_YESNO), (Texts{"&Yes", "&No"}));
  EXPECT_EQ(texts(MB_OKCANCEL), (Texts{"OK", "Cancel"}));
  EXPECT_EQ(texts(MB_OK | MB_SYSTEMMODAL), (Texts{"OK"}));

  // kNone means the box ignores the key.
  constexpr std::optional<int> kNone;
  struct Case {
    unsigned style;
    int key;
    int focused;
    std::optional<int> answer;
  } cases[] = {
      {MB_YESNOCANCEL, 'Y', 0, IDYES},
      {MB_YESNOCANCEL, 'N', IDCANCEL, IDNO},  // a letter wherever the focus is
      {MB_YESNOCANCEL, 'C', 0, kNone},        // Cancel has no letter
      {MB_YESNOCANCEL, 'Q', 0, kNone},
      {MB_YESNOCANCEL, VK_ESCAPE, IDYES, IDCANCEL},
      {MB_YESNOCANCEL, VK_RETURN, 0, IDYES},  // the default: the first button
      {MB_YESNOCANCEL, VK_RETURN, IDNO, IDNO},
      {MB_YESNOCANCEL, VK_SPACE, IDNO, kNone},  // the toolkit presses the focused button
      {MB_YESNO, VK_ESCAPE, IDYES, kNone},      // no Cancel: the question wants an answer
      {MB_YESNO, 'N', 0, IDNO},
      {MB_OKCANCEL, VK_ESCAPE, IDOK, IDCANCEL},
      {MB_OKCANCEL, 'O', 0, kNone},
      {MB_OKCANCEL, 'Y', 0, kNone},
      {MB_OKCANCEL, VK_RETURN, IDCANCEL, IDCANCEL},
      {MB_OK | MB_ICONSTOP, VK_ESCAPE, 0, IDOK},  // the only button
      {MB_OK, VK_RETURN, IDYES, IDOK},            // not a button of this box
  };
  // Each case gives a style, a key and the focused button; 0 means no button has focus.
  for (const Case& c : cases)
    EXPECT_EQ(MessageBoxKeyAnswer(c.style, c.key, c.focused), c.answer)
        << "style " << c.style << " key " << c.key << " focused " << c.focused;
}

TEST(Mnemonics, TheLetterAfterASingleAmpersand) {
  const std::pair<const char*, char> cases[] = {{"&Yes", 'Y'},
                                                {"Open File &Name:", 'N'},
                                                {"S&mall", 'M'},
                                                {"&2x", '2'},
                                                {"Fish && &Chips", 'C'},
                                                {"A && B", 0},
                                                {"Trailing&", 0},
                                                {"Plain", 0},
                                                {"", 0}};
  // "&&" is a literal ampersand and is skipped, a trailing ampersand gives 0, and the letter is
  // upper-cased, so "S&mall" gives 'M'.
  for (const auto& [text, letter] : cases) EXPECT_EQ(MnemonicOf(text), letter) << text;
}

TEST_F(MessageBoxes, BeepsAreRecorded) {
  MessageBeep(0);
  MessageBeep(MB_ICONEXCLAMATION);
  // Beeps are kept in call order, including the plain beep of 0.
  EXPECT_EQ(backend().Beeps(), (std::vector<unsigned>{0, MB_ICONEXCLAMATION}));
}

}  // namespace
}  // namespace win::testing
