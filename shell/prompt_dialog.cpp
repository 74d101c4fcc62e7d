/*
 * Runs the one-line prompt dialog for whichever command displayState holds. On WM_INITDIALOG,
 * Initialize sets the caption and fills the edit field, either with a number formatted from the
 * document or with the current text of the field WithTextTarget picks. On OK the typed text, cut
 * to 130 characters, goes into promptText, and Store parses or copies it into the matching
 * document field. Both steps read the same displayState and dialogItem, so they must not change
 * while the dialog is open. Cancel sets dialogItem to -1 and calls no Store.
 */
#include "shell/prompt_dialog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/prompt_dialog.h"
#include "document/message_boxes.h"
#include "document/format_text.h"
#include "text/annotation_slots.h"

namespace {

// Longest text taken from the edit control; anything typed past it is dropped before Store sees
// it.
constexpr std::size_t kTakenCharacters = 130;


// The number the text starts with, as C's atoi reads it, kept to 16 bits.
std::int16_t ReadShort(std::string_view text) {
  // strtol needs a terminated string, so the view is copied first; text with no leading digits
  // reads as 0, and the 16-bit cast keeps only the low bits, so 70000 reads as 4464.
  const std::string copy(text);
  return static_cast<std::int16_t>(std::strtol(copy.c_str(), nullptr, 10));
}

// The text field a command edits, or none. Entry numbers outside their table edit nothing.
template <typename Visit>
bool WithTextTarget(GraphDocument& doc, Visit&& visit) {
  // Initialize and Store both go through this switch, so the field shown at start is the one
  // written on OK; expressions[1..4] hold the 2-D expressions and expressions[0] the 3-D function.
  const int item = doc.dialogItem;
  switch (doc.displayState) {
    case cmd::kEnterExpressions:
      if (item < 1 || item > 4) return false;
      visit(doc.expressions[item]);
      return true;
    case cmd::kMainTitle:
      visit(doc.mainTitle);
      return true;
    case cmd::kHorizontalTitle:
      visit(doc.horizontalTitle);
      return true;
    case cmd::kVerticalTitle:
      visit(doc.verticalTitle);
      return true;
    case cmd::kEnterG3DFunction:
      visit(doc.expressions[0]);
      return true;
    case cmd::kBarItemTitles:
    case cmd::kPieItemTitles:
      // Bar and pie item titles share one table indexed from 0, unlike the 2-D expressions, which
      // start at 1.
      if (item < 0 || item >= kItemTitleSlots) return false;
      visit(doc.itemTitles[item]);
      return true;
    case cmd::kLegendTitles:
      if (item < 0 || item >= kLegendTitleSlots) return false;
      visit(doc.legendTitles[item]);
      return true;
    default:
      return false;
  }
}

void SetCaption(win::HWND dialog, std::string_view caption) {
  win::SetWindowText(dialog, caption);
}
void SetField(win::HWND dialog, std::string_view text) {
  win::SetDlgItemText(dialog, prompt_dialog::kEdit, text);
}

// Number commands fill the field and return early; text commands break out to the shared
// WithTextTarget call at the end, which shows the field's current text.
void Initialize(GraphDocument& doc, win::HWND dialog) {
  const int item = doc.dialogItem;
  switch (doc.displayState) {
    case cmd::kEnterExpressions:
      SetCaption(dialog, FormatScratchText(doc, "Enter 2-D Expression #%d [ 130 Chars. Max.]:", item));
      break;
    case cmd::kNumberOfPoints:
      SetCaption(dialog, " Enter Number of Points [3-250]:");
      // %03d pads to three digits, so 50 shows as 050, which ReadShort reads back as 50.
      SetField(dialog, FormatScratchText(doc, "%03d", doc.pointCount));
      return;
    case cmd::kMainTitle:
      SetCaption(dialog, "Enter Main Title");
      break;
    case cmd::kHorizontalTitle:
      SetCaption(dialog, "Enter Horizontal Title");
      break;
    case cmd::kVerticalTitle:
      SetCaption(dialog, "Enter Vertical Title");
      break;
    case cmd::kEnterG3DFunction:
      SetCaption(dialog, "Enter 3-D Function G(X,Y)  [130 Chars. Max]:");
      break;
    case cmd::kBarItemTitles:
    case cmd::kPieItemTitles:
      SetCaption(dialog, FormatScratchText(doc, "Enter Item Title #%d  [< 11 chars.]:", item));
      break;
    case cmd::kLegendTitles:
      SetCaption(dialog, FormatScratchText(doc, "Enter Bar %d Group Title [< 11 chars.]:", item));
      break;
    case cmd::kNumberOfSlices:
      SetCaption(dialog, "Number of Slices [1-10]?");
      SetField(dialog, FormatScratchText(doc, "%03d", doc.sliceCount));
      return;
    case cmd::kPieRadius:
      SetCaption(dialog, " Enter Pie Radius [0.1 - 10.0]");
      SetField(dialog, FormatScratchText(doc, "%lf", doc.pieRadius));
      return;
    case cmd::kSamplesPerGroup:
      // The per-group limit is 30 shared among the groups: 2 groups allow 15 samples, 3 allow 10;
      // any other group count reports an error and fills no field.
      if (doc.barGroupCount == 1) {
        SetCaption(dialog, " Select Number of Bars [2-30]: ");
      } else if (doc.barGroupCount == 2 || doc.barGroupCount == 3) {
        SetCaption(dialog,
                   FormatScratchText(doc, " Number of Samples in Each Group [1-%d]?", 30 / doc.barGroupCount));
      } else {
        ReportError(doc, "Illegal number of bars/group...");
        return;
      }
      SetField(dialog, FormatScratchText(doc, "%03d", doc.samplesPerGroup));
      return;
    case cmd::kEnterText:
      SetCaption(dialog, "Enter Text String:");
      // The string starts empty rather than showing an earlier entry.
      ClearText(doc.promptText);
      SetField(dialog, "");
      return;
    default:
      return;
  }
  // A false return from WithTextTarget (entry number outside its table) leaves the field as the
  // template made it.
  WithTextTarget(doc, [&](const auto& field) { SetField(dialog, TextOf(field)); });
}

// Reads a count, reporting and clamping one outside lo..hi.
std::int16_t ReadCount(GraphDocument& doc, std::int16_t lo, std::int16_t hi, const char* message) {
  // With 3..250, typing 400 reports the message and gives 250, and text with no number reads 0 and
  // gives 3.
  const std::int16_t value = ReadShort(TextOf(doc.promptText));
  if (value >= lo && value <= hi) return value;
  ReportError(doc, "%s", message);
  return value < lo ? lo : hi;
}

// Only the two counts pass through ReadCount; pie radius and samples per group are stored as
// parsed.
void Store(GraphDocument& doc) {
  switch (doc.displayState) {
    case cmd::kNumberOfPoints:
      doc.pointCount = ReadCount(doc, 3, 250, "Illegal number of data points...");
      return;
    case cmd::kNumberOfSlices:
      doc.sliceCount = ReadCount(doc, 1, 10, "Illegal number of pie slices...");
      return;
    case cmd::kPieRadius:
      // atof reads 0.0 from text with no leading number.
      doc.pieRadius = std::atof(doc.promptText.data());
      return;
    case cmd::kSamplesPerGroup:
      doc.samplesPerGroup = ReadShort(TextOf(doc.promptText));
      return;
    case cmd::kEnterText:
      // Typed text goes to StorePendingText rather than to a title field.
      StorePendingText(doc, TextOf(doc.promptText));
      return;
    default:
      // Every other command writes to the field WithTextTarget picks; with no target nothing is
      // stored.
      WithTextTarget(doc, [&](auto& field) { StoreText(field, TextOf(doc.promptText)); });
      return;
  }
}

}  // namespace

win::BOOL PromptDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                           win::WPARAM wParam, win::LPARAM) {
  switch (message) {
    case win::WM_INITDIALOG:
      Initialize(doc, dialog);
      return 1;  // the focus goes to the first control
    case win::WM_COMMAND:
      switch (win::LOWORD(wParam)) {
        case win::IDCANCEL:
          doc.dialogItem = -1;  // ends a repeated prompt
          win::EndDialog(dialog, 0);
          return 1;
        case win::IDOK: {
          // Store reads only promptText, so the cut text must be placed there before Store runs.
          const std::string typed = win::GetDlgItemText(dialog, prompt_dialog::kEdit);
          StoreText(doc.promptText, std::string_view(typed).substr(0, kTakenCharacters));
          Store(doc);
          win::EndDialog(dialog, 0);
          return 1;
        }
        default:
          return 0;
      }
    default:
      return 0;
  }
}
