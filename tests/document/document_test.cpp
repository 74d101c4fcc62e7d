/*
 * Tests the document's plain operations, each on its own GraphDocument held by unique_ptr.
 * ResetDocumentDefaults is checked for the values it sets and for the fields it must leave alone.
 * ToggleSetting is checked on any 16-bit value. RestoreDisplayState is checked for the screen it
 * chooses from the last graph kind. StoreText and TextOf are checked for how they cut text to a
 * field's fixed capacity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/graph_document.h"

namespace {

std::unique_ptr<GraphDocument> FreshDocument() {
  return std::make_unique<GraphDocument>();
}

TEST(GraphDocument, DefaultsAfterResetOfAFreshDocument) {
  auto doc = FreshDocument();
  ResetDocumentDefaults(*doc);
  EXPECT_EQ(doc->backgroundColor, 15);
  // Slot 0 goes to palette 0 and slots 1 to 10 go to 14 down to 5, the same table the X-Y tests
  // build by hand.
  EXPECT_EQ(doc->colorSlots[0], 0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(doc->colorSlots[k], 15 - k) << k;
    EXPECT_EQ(doc->fillPatterns[k], 1) << k;
  }
  EXPECT_EQ(doc->fillStyle, kFillSolid);
  EXPECT_EQ(doc->style3D, 1);
  // The values are copied into the list, so the loop reads them and changes nothing.
  for (std::int16_t sw : {doc->connectLines, doc->showSymbols, doc->showGrid, doc->bandColoring,
                          doc->autoScaling, doc->showPercentages}) {
    EXPECT_EQ(sw, 1);
  }
  EXPECT_EQ(doc->logStyle, 3);
  EXPECT_EQ(doc->polarInputFormat, 1);
  EXPECT_EQ(doc->g3dAccuracy, kAccuracyMedium);
  EXPECT_EQ(doc->printType, 4);
  EXPECT_EQ(doc->printMono, 1);
  EXPECT_EQ(doc->printArea, 2);
  EXPECT_EQ(doc->displayState, display::kStartScreen);
  EXPECT_EQ(doc->pointCount, 100);
  EXPECT_EQ(doc->barGroupCount, 1);
  EXPECT_EQ(doc->samplesPerGroup, 1);
  EXPECT_EQ(doc->sliceCount, 1);
  EXPECT_DOUBLE_EQ(doc->yMin, -10.0);
  EXPECT_DOUBLE_EQ(doc->yMax, 10.0);
  EXPECT_DOUBLE_EQ(doc->zMin, -1.0);
  EXPECT_DOUBLE_EQ(doc->zMax, 1.0);
  EXPECT_DOUBLE_EQ(doc->pieRadius, 5.0);
  EXPECT_EQ(doc->textForegroundColor, 1);
  EXPECT_EQ(doc->textBackgroundColor, 15);
  EXPECT_EQ(doc->paintColor, 15);
  EXPECT_EQ(doc->fillPatternBits[6][4], 0x00);  // grid pattern, row 3
  EXPECT_EQ(doc->fillPatternBits[6][6], 0xDB);
  EXPECT_EQ(doc->fillPatternBits[6][7], 0x00);  // second byte of every row
}

// The first group of changes must be undone by a second reset. The second group must survive it.
TEST(GraphDocument, ResetRestoresWhatItOwnsAndKeepsTheRest) {
  auto doc = FreshDocument();
  ResetDocumentDefaults(*doc);
  // Fields the reset owns.
  doc->pointCount = 7;
  doc->xValues[5] = 3.0;
  doc->pointSymbols[1023] = 9;
  doc->chartValues[30] = 4.0;
  doc->colorSlots[4] = 60;
  doc->fillStyle = kFillHatch;
  StoreText(doc->mainTitle, "Title");
  StoreText(doc->expressions[4], "X*X");
  StoreText(doc->itemTitles[15], "item");
  StoreText(doc->legendTitles[3], "legend");
  doc->messageBoxOpen = 1;
  doc->annotationCount = 4;
  StoreText(doc->annotations[2].text, "note");
  doc->annotations[2].sizeIndex = 6;
  doc->currentTextStyle.bold = 1;
  // Fields it leaves alone.
  doc->colorSlots[0] = 12;
  doc->paintColor = 3;
  doc->showSymbols = 0;
  doc->bandColoring = 0;
  doc->showPercentages = 0;
  doc->paintMode = 1;
  doc->g3dAccuracy = kAccuracyHigh;
  doc->expressionCount = 3;
  doc->printType = 2;
  doc->lastGraphKind = 224;
  StoreText(doc->filePath, "A.DAT");
  // Elements 1024 and 1025 lie just past the cleared range, so they test its upper bound.
  doc->xValues[1024] = 8.0;  // only elements 0..1023 are cleared
  doc->yValues[1025] = 9.0;
  // Title 15 is cleared and title 16 kept, which marks the last title the reset owns.
  StoreText(doc->itemTitles[16], "kept");

  ResetDocumentDefaults(*doc);

  EXPECT_EQ(doc->pointCount, 100);
  EXPECT_EQ(doc->xValues[5], 0.0);
  EXPECT_EQ(doc->pointSymbols[1023], 0);
  EXPECT_EQ(doc->chartValues[30], 0.0);
  // Slot 4 returns to 15 - 4 = 11.
  EXPECT_EQ(doc->colorSlots[4], 11);
  EXPECT_EQ(doc->fillStyle, kFillSolid);
  EXPECT_EQ(TextOf(doc->mainTitle), "");
  EXPECT_EQ(TextOf(doc->expressions[4]), "");
  EXPECT_EQ(TextOf(doc->itemTitles[15]), "");
  EXPECT_EQ(TextOf(doc->legendTitles[3]), "");
  EXPECT_EQ(doc->messageBoxOpen, 0);
  EXPECT_EQ(doc->annotationCount, 0);
  EXPECT_EQ(TextOf(doc->annotations[2].text), "");
  // A cleared annotation gets size index 2, not 0.
  EXPECT_EQ(doc->annotations[2].sizeIndex, 2);
  EXPECT_EQ(doc->currentTextStyle, TextStyle{});

  EXPECT_EQ(doc->colorSlots[0], 12);
  EXPECT_EQ(doc->paintColor, 3);
  EXPECT_EQ(doc->showSymbols, 0);
  EXPECT_EQ(doc->bandColoring, 0);
  EXPECT_EQ(doc->showPercentages, 0);
  EXPECT_EQ(doc->paintMode, 1);
  EXPECT_EQ(doc->g3dAccuracy, kAccuracyHigh);
  EXPECT_EQ(doc->expressionCount, 3);
  EXPECT_EQ(doc->printType, 2);
  EXPECT_EQ(doc->lastGraphKind, 224);
  EXPECT_EQ(TextOf(doc->filePath), "A.DAT");
  EXPECT_EQ(doc->xValues[1024], 8.0);
  EXPECT_EQ(doc->yValues[1025], 9.0);
  EXPECT_EQ(TextOf(doc->itemTitles[16]), "kept");
}

TEST(GraphDocument, ToggleSetting) {
  struct Case {
    std::int16_t before;
    std::int16_t after;
  };
  // 0 and 1 swap. 2 gives -1. Every other value, negative or the int16 limits included, gives 1.
  const Case cases[] = {{1, 0},  {0, 1},  {2, -1},    {3, 1},     {5, 1},
                        {-1, 1}, {-7, 1}, {32767, 1}, {-32768, 1}};
  for (const Case& c : cases) {
    std::int16_t setting = c.before;
    ToggleSetting(setting);
    EXPECT_EQ(setting, c.after) << c.before;
  }
  // A value from a file that is neither 0 nor 1 settles after two toggles: 5 becomes 1, then 0.
  std::int16_t fromFile = 5;
  ToggleSetting(fromFile);
  ToggleSetting(fromFile);
  EXPECT_EQ(fromFile, 0);
}

TEST(GraphDocument, RestoreDisplayState) {
  struct Case {
    std::int16_t lastGraphKind;
    DisplayState previous;
    DisplayState expected;
  };
  // Kinds 221 to 228 become the display state. Zero, negative kinds, 220 and 229 fall back to
  // previousDisplayState.
  const Case cases[] = {
      {0, 360, 360},    // nothing drawn yet: back to the start screen
      {223, 190, 223},  // the kind drawn last
      {221, 0, 221},   {228, 0, 228}, {-223, 433, 433},  // a failed load leaves the kind negated
      {220, 5, 5},     {229, 5, 5},
  };
  for (const Case& c : cases) {
    auto doc = FreshDocument();
    doc->lastGraphKind = c.lastGraphKind;
    doc->previousDisplayState = c.previous;
    doc->displayState = 352;
    EXPECT_EQ(RestoreDisplayState(*doc), c.expected) << c.lastGraphKind;
    // The chosen state is both returned and stored, replacing the 352 set before the call.
    EXPECT_EQ(doc->displayState, c.expected);
  }
}

TEST(FixedText, StoringCutsToTheFieldsCapacity) {
  auto doc = FreshDocument();
  const std::string typed(130, 'm');
  StoreText(doc->mainTitle, typed);
  // mainTitle holds 51 characters, verticalTitle 39 and an item title 16. Longer text is cut, not
  // refused.
  EXPECT_EQ(TextOf(doc->mainTitle), std::string(51, 'm'));
  StoreText(doc->verticalTitle, typed);
  EXPECT_EQ(TextOf(doc->verticalTitle).size(), 39u);
  StoreText(doc->itemTitles[3], typed);
  EXPECT_EQ(TextOf(doc->itemTitles[3]).size(), 16u);
  StoreText(doc->itemTitles[3], "ab");
  EXPECT_EQ(TextOf(doc->itemTitles[3]), "ab");
  // An embedded NUL ends the stored text, so only "cd" is kept.
  StoreText(doc->itemTitles[3], std::string_view("cd\0ef", 5));
  EXPECT_EQ(TextOf(doc->itemTitles[3]), "cd");
}

}  // namespace
