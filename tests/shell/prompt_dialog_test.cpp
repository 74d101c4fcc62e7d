/*
 * These tests exercise the prompt dialog's procedure through DialogFixture. Each test puts a
 * command id in displayState, and an entry number in dialogItem where the command needs one. It
 * then opens the dialog, checks the caption and the prefilled edit field, types into the field and
 * presses OK or Cancel. The command decides the caption, the value shown, and how the typed text
 * is clamped, truncated or refused with a message box. Cancel sets dialogItem to -1, which is how
 * a command's prompt loop knows to stop.
 */
#include "shell/prompt_dialog.h"

#include <functional>

#include "tests/support/dialog_fixture.h"
#include "resources/command_ids.h"
#include "resources/prompt_dialog.h"

namespace {

class PromptDialogTest : public DialogFixture {
 protected:
  // The fixture opens the dialog from this name and template, with PromptDialogProc as its
  // procedure.
  PromptDialogTest() : DialogFixture(kPromptDialogName, PromptDialogTemplate(), PromptDialogProc) {}

  // Opens the prompt for a command (and entry) and answers it with OK and `typed`.
  void Answer(int command, int item, const std::string& typed) {
    doc_.displayState = static_cast<DisplayState>(command);
    doc_.dialogItem = static_cast<std::int16_t>(item);
    Open();
    Type(prompt_dialog::kEdit, typed);
    // Press returns the procedure's result for the command: 1 when OK is handled, and 0 for an id
    // it does not handle, as the last test checks.
    EXPECT_EQ(Press(win::IDOK), 1);
  }
};

// One prompt: before prepares the document, shown is the expected prefilled text, stored reads
// back the value the test checks, and expected is that value's text.
struct PromptCase {
  int command;
  int item;
  std::function<void(GraphDocument&)> before;
  const char* caption;
  const char* shown;
  std::string typed;
  std::function<std::string(const GraphDocument&)> stored;
  std::string expected;
  const char* message;  // "" for none
};

// Both sides go through double, so a count and its expected value print alike: pointCount 3 and
// Number(3) both give "3.000000".
std::string Number(double v) {
  return std::to_string(v);
}

TEST_F(PromptDialogTest, CaptionsFieldsAndStoredValues) {
  auto none = [](GraphDocument&) {};
  auto hundredPoints = [](GraphDocument& d) { d.pointCount = 100; };
  auto points = [](const GraphDocument& d) { return Number(d.pointCount); };
  auto slices = [](const GraphDocument& d) { return Number(d.sliceCount); };
  auto samples = [](const GraphDocument& d) { return Number(d.samplesPerGroup); };
  auto groups = [](int n) {
    return [n](GraphDocument& d) {
      d.barGroupCount = static_cast<std::int16_t>(n);
      d.samplesPerGroup = 4;
    };
  };
  // At 140 characters the text is longer than every limit checked: it is expected cut to 130, 51,
  // 39 and 16 characters for the different fields.
  const std::string longText(140, 'Q');
  // Out-of-range counts are clamped and reported: 2 points become 3, 999 become 250, and "many"
  // slices become 1. The leading number of "12.5cm" is stored as 12.5 without a message. For
  // samples per group, the caption is chosen by barGroupCount.
  const PromptCase cases[] = {
      {cmd::kNumberOfPoints, 0, hundredPoints, " Enter Number of Points [3-250]:", "100", "2",
       points, Number(3), "Illegal number of data points..."},
      {cmd::kNumberOfPoints, 0, hundredPoints, " Enter Number of Points [3-250]:", "100", "999",
       points, Number(250), "Illegal number of data points..."},
      {cmd::kNumberOfPoints, 0, hundredPoints, " Enter Number of Points [3-250]:", "100", "100",
       points, Number(100), ""},
      {cmd::kNumberOfSlices, 0, [](GraphDocument& d) { d.sliceCount = 1; },
       "Number of Slices [1-10]?", "001", "many", slices, Number(1),
       "Illegal number of pie slices..."},
      {cmd::kPieRadius, 0, [](GraphDocument& d) { d.pieRadius = 5; },
       " Enter Pie Radius [0.1 - 10.0]", "5.000000", "12.5cm",
       [](const GraphDocument& d) { return Number(d.pieRadius); }, Number(12.5), ""},
      {cmd::kSamplesPerGroup, 0, groups(2), " Number of Samples in Each Group [1-15]?", "004", "40",
       samples, Number(40), ""},
      {cmd::kSamplesPerGroup, 0, groups(3), " Number of Samples in Each Group [1-10]?", "004", "7",
       samples, Number(7), ""},
      {cmd::kSamplesPerGroup, 0, groups(1), " Select Number of Bars [2-30]: ", "004", "12", samples,
       Number(12), ""},
      {cmd::kSamplesPerGroup, 0, groups(5), "", "", "9", samples, Number(9),
       "Illegal number of bars/group..."},
      {cmd::kEnterExpressions, 2, [](GraphDocument& d) { StoreText(d.expressions[2], "X^2"); },
       "Enter 2-D Expression #2 [ 130 Chars. Max.]:", "X^2", longText,
       [](const GraphDocument& d) { return std::string(TextOf(d.expressions[2])); },
       longText.substr(0, 130), ""},
      {cmd::kEnterG3DFunction, 0, none, "Enter 3-D Function G(X,Y)  [130 Chars. Max]:", "", "X*Y",
       [](const GraphDocument& d) { return std::string(TextOf(d.expressions[0])); }, "X*Y", ""},
      {cmd::kMainTitle, 0, none, "Enter Main Title", "", longText,
       [](const GraphDocument& d) { return std::string(TextOf(d.mainTitle)); },
       longText.substr(0, 51), ""},
      {cmd::kVerticalTitle, 0, [](GraphDocument& d) { StoreText(d.verticalTitle, "Volts"); },
       "Enter Vertical Title", "Volts", longText,
       [](const GraphDocument& d) { return std::string(TextOf(d.verticalTitle)); },
       longText.substr(0, 39), ""},
      {cmd::kBarItemTitles, 4, none, "Enter Item Title #4  [< 11 chars.]:", "", longText,
       [](const GraphDocument& d) { return std::string(TextOf(d.itemTitles[4])); },
       longText.substr(0, 16), ""},
      {cmd::kLegendTitles, 3, none, "Enter Bar 3 Group Title [< 11 chars.]:", "", "Third",
       [](const GraphDocument& d) { return std::string(TextOf(d.legendTitles[3])); }, "Third", ""},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " / " + c.typed);
    // Cleared so that LastBox sees only this case's box, or "" when none was shown.
    backend_->boxes.clear();
    c.before(doc_);
    doc_.displayState = static_cast<DisplayState>(c.command);
    doc_.dialogItem = static_cast<std::int16_t>(c.item);
    Open();
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(Field(prompt_dialog::kEdit), c.shown);
    Type(prompt_dialog::kEdit, c.typed);
    EXPECT_EQ(Press(win::IDOK), 1);
    EXPECT_EQ(c.stored(doc_), c.expected);
    EXPECT_EQ(LastBox(), c.message);
    // OK leaves the entry number as it was; only Cancel changes it.
    EXPECT_EQ(doc_.dialogItem, c.item);
  }
}

TEST_F(PromptDialogTest, TextStringGoesToThePendingAnnotationSlot) {
  doc_.annotationCount = 2;
  StoreText(doc_.promptText, "old");
  doc_.displayState = cmd::kEnterText;
  Open();
  EXPECT_EQ(Caption(), "Enter Text String:");
  EXPECT_EQ(Field(prompt_dialog::kEdit), "");
  // Opening the prompt clears the stored prompt text as well as the field.
  EXPECT_EQ(TextOf(doc_.promptText), "");
  Type(prompt_dialog::kEdit, "Peak value");
  Press(win::IDOK);
  // The text goes into the slot after the last counted one, 2 + 1 = 3, without raising the count.
  EXPECT_EQ(TextOf(doc_.annotations[3].text), "Peak value");
  EXPECT_EQ(doc_.annotationCount, 2);  // counted only once placed
}

TEST_F(PromptDialogTest, CancelInTheSecondOfFourPromptsEndsTheRound) {
  for (int k = 1; k <= 4; ++k) StoreText(doc_.expressions[k], "OLD" + std::to_string(k));
  doc_.displayState = cmd::kEnterExpressions;
  // The command's loop: one prompt per expression while no prompt was cancelled.
  int prompts = 0;
  // The break keeps dialogItem at -1; without it, the increment would turn -1 into 0 and the check
  // below would fail.
  for (doc_.dialogItem = 1; doc_.dialogItem >= 1 && doc_.dialogItem <= 4; ++doc_.dialogItem) {
    ++prompts;
    Open();
    Type(prompt_dialog::kEdit, "SIN(X)");
    Press(doc_.dialogItem == 2 ? win::IDCANCEL : win::IDOK);
    if (doc_.dialogItem < 0) break;
  }
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(doc_.dialogItem, -1);
  EXPECT_EQ(TextOf(doc_.expressions[1]), "SIN(X)");
  // The cancelled prompt stores nothing, and the later prompts never open, so entries 2 to 4 keep
  // their old text.
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(TextOf(doc_.expressions[k]), "OLD" + std::to_string(k));
}

TEST_F(PromptDialogTest, OtherCommandsOnlyClose) {
  doc_.displayState = cmd::kZoom;
  doc_.pointCount = 77;
  Open();
  EXPECT_EQ(Caption(), "");
  Type(prompt_dialog::kEdit, "5");
  EXPECT_EQ(Press(win::IDOK), 1);
  // A command with no prompt of its own only closes the dialog on OK and leaves the document as it
  // was.
  EXPECT_EQ(doc_.pointCount, 77);
  EXPECT_EQ(Press(1234), 0);
}

}  // namespace
