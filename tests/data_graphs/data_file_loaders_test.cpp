/*
 * Tests for the three data file loaders, which read a text file into a GraphDocument: point files
 * for the XY, polar, log and area kinds, bar files and pie files. Each test builds a document from
 * the defaults and passes the file contents as a string along with the graph kind of the menu. It
 * then checks the returned LoadOutcome and the arrays and counts the load leaves behind. Arrays
 * are indexed from 1, and an error keeps whatever was read before the failing line.
 */
#include "data_graphs/data_file_loaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The file name is set because the invalid-data error quotes it, as in "Invalid Data in File:
// SALES.DAT".
std::unique_ptr<GraphDocument> DefaultDocument() {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  StoreText(doc->filePath, "SALES.DAT");
  return doc;
}

// Line i reads "i.0 (2i).5 symbol", so for i = 3 it is "3.0 6.5 *": point i has x = i and y = 2i +
// 0.5.
std::string PointLines(int count, const char* symbol = "*") {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += std::to_string(i) + ".0 " + std::to_string(2 * i) + ".5 " + symbol + "\n";
  }
  return text;
}

// A failed load must return -1 and an error message whose text matches exactly.
void ExpectError(const LoadOutcome& outcome, const std::string& text) {
  EXPECT_EQ(outcome.result, -1);
  EXPECT_EQ(outcome.message, LoadOutcome::Message::Error);
  EXPECT_EQ(outcome.text, text);
}

// A successful load returns 0 and a note. Captions differ in their blanks between loaders (" Data
// Loaded OK " for points and pies, "Data Loaded OK" for bars), so they are compared exactly.
void ExpectNote(const LoadOutcome& outcome, const std::string& caption, const std::string& text) {
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.message, LoadOutcome::Message::Note);
  EXPECT_EQ(outcome.caption, caption);
  EXPECT_EQ(outcome.text, text);
}

TEST(PointFile, TwoCurvesWithHeaders) {
  auto doc = DefaultDocument();
  // The grid is cleared first so that the OPTION line can be seen setting it back to 1.
  doc->showGrid = 0;
  const LoadOutcome outcome = LoadPointData(*doc,
                                            "#GRAPH = XY\n"
                                            "#MAIN=Growth^\n"
                                            "#OPTION = GRID^CONN^SYM^AUTO^\n"
                                            "#PLOT = 4^9^\n"
                                            "! measured values\n"
                                            "1.0 2.5 *\n"
                                            "2.0 3.1 *\n"
                                            "3.0 4.0 *\n"
                                            "1.0 1.0 o\n"
                                            "2.0 1.5 o\n",
                                            display::kDrawXYLine);
  ExpectNote(outcome, " Data Loaded OK ", "Number of Data Points Loaded:  5");
  // A successful GRAPH line leaves the kind positive; without one the loader leaves it negated, as
  // the error test below shows.
  EXPECT_EQ(doc->lastGraphKind, 223);
  EXPECT_EQ(doc->pointCount, 5);
  EXPECT_EQ(doc->xValues[2], 2.0);
  EXPECT_EQ(doc->yValues[2], 3.1);
  // Symbols are stored as character codes, '*' as 42 and 'o' as 111; the fourth and fifth points
  // of the file carry 'o'.
  EXPECT_EQ(doc->pointSymbols[3], 42);
  EXPECT_EQ(doc->pointSymbols[4], 111);
  // The two symbols split the five points into two curves, and the bar group count follows the
  // curve count here.
  EXPECT_EQ(doc->curveCount, 2);
  EXPECT_EQ(doc->barGroupCount, 2);
  EXPECT_EQ(TextOf(doc->mainTitle), "Growth");
  EXPECT_EQ(doc->showGrid, 1);
  // PLOT values go into colour slots from 1, so 9 lands in slot 2.
  EXPECT_EQ(doc->colorSlots[2], 9);
}

TEST(PointFile, SymbolsCarryOverAndTheFirstDefaultsToZero) {
  auto doc = DefaultDocument();
  LoadPointData(*doc,
                "#GRAPH=AREA\n"
                "1 2\n"  // no symbol yet: code 0
                "3 4 \\03\n"
                "5 6\n"    // keeps the symbol text of the line before
                "7 x 8\n"  // y unreadable: the symbol is not read either
                "only 1 digit\n"
                "  9 10 o trailing\n",
                display::kDrawArea);
  // Of the six data lines only "only 1 digit" is not counted, since its x is unreadable; the "7 x
  // 8" line counts with its y unread.
  EXPECT_EQ(doc->pointCount, 5);
  EXPECT_EQ(doc->pointSymbols[1], 0);
  // The backslash form "\03" gives symbol code 3 here.
  EXPECT_EQ(doc->pointSymbols[2], 3);
  EXPECT_EQ(doc->pointSymbols[3], 3);
  EXPECT_EQ(doc->pointSymbols[4], 3);
  EXPECT_EQ(doc->xValues[4], 7.0);
  EXPECT_EQ(doc->yValues[4], 0.0);  // what the element held
  // Leading blanks are skipped, and fields after the symbol, such as "trailing", are ignored.
  EXPECT_EQ(doc->pointSymbols[5], 111);
  EXPECT_EQ(doc->xValues[5], 9.0);
  // Symbols 0, 3 and 111 make three curves: a carried-over symbol does not start a new one.
  EXPECT_EQ(doc->curveCount, 3);
}

TEST(PointFile, NineHundredNinetyNinePointsLoadAndAThousandFail) {
  auto doc = DefaultDocument();
  ExpectNote(LoadPointData(*doc, "#GRAPH=LOG\n" + PointLines(999), display::kDrawLog),
             " Data Loaded OK ", "Number of Data Points Loaded:  999");
  EXPECT_EQ(doc->pointCount, 999);
  // Point 999 has y = 2 x 999 + 0.5 = 1998.5, so the arrays reach at least index 999.
  EXPECT_EQ(doc->yValues[999], 1998.5);

  ExpectError(LoadPointData(*doc, "#GRAPH=LOG\n" + PointLines(1000), display::kDrawLog),
              "Invalid Data in File: SALES.DAT");
  // After the rejected load the count is 1, not the 999 of the earlier load.
  EXPECT_EQ(doc->pointCount, 1);
  EXPECT_EQ(doc->xValues[1000], 1000.0);  // stored before the count was checked
}

TEST(PointFile, ErrorsKeepWhatWasRead) {
  auto doc = DefaultDocument();
  ExpectError(LoadPointData(*doc, PointLines(3), display::kDrawXYLine),
              "Graph Type Not Specified!");
  // Without a GRAPH line all three points are still stored before the error is returned.
  EXPECT_EQ(doc->pointCount, 3);
  EXPECT_EQ(doc->lastGraphKind, -223);

  ExpectError(
      LoadPointData(*doc,
                    "#GRAPH=POLAR\n#MAIN=Half^\n" + PointLines(2) + "#COLOR=3\n" + PointLines(4),
                    display::kDrawPolar),
      "Invalid Token [COLOR=3\n], Near Line #5");
  EXPECT_EQ(doc->pointCount, 2);
  EXPECT_EQ(TextOf(doc->mainTitle), "Half");

  ExpectError(LoadPointData(*doc, "#GRAPH=BAR\n" + PointLines(2), display::kDrawXYLine),
              "Wrong Graph Type!");
  // A GRAPH line naming another loader's kind fails before any point is read, so the count is 0.
  EXPECT_EQ(doc->pointCount, 0);
}

TEST(PointFile, LinesLongerThanTheBufferAreReadInPieces) {
  auto doc = DefaultDocument();
  // 79 characters of comment, then the rest of that line comes as a line of its own.
  const std::string longComment = "!" + std::string(78, 'x') + " 5 6\n";
  LoadPointData(*doc, "#GRAPH=XY\n" + longComment + "1 2\n", display::kDrawXYLine);
  // The remainder " 5 6" of the long comment line is read as point 1, and "1 2" becomes point 2.
  EXPECT_EQ(doc->pointCount, 2);
  EXPECT_EQ(doc->xValues[1], 5.0);
  EXPECT_EQ(doc->yValues[1], 6.0);
}

TEST(PointFile, CarriageReturnLineEndsReadAsLineEnds) {
  auto doc = DefaultDocument();
  LoadPointData(*doc, "#GRAPH=XY\r\n#MAIN=Growth\r\n1 2 *\r\n", display::kDrawXYLine);
  // The carriage return does not reach the title. The line end does, because the title has no
  // closing '^'.
  EXPECT_EQ(TextOf(doc->mainTitle), "Growth\n");
  // The symbol is still '*' (42), so the carriage return is not taken as a symbol.
  EXPECT_EQ(doc->pointSymbols[1], 42);
}

TEST(PointFile, ManyCurvesKeepTheBarLayoutValid) {
  auto doc = DefaultDocument();
  doc->barGroupCount = 1;
  doc->samplesPerGroup = 30;
  LoadPointData(*doc, "#GRAPH=AREA\n1 1 a\n2 2 b\n3 3 c\n4 4 d\n5 5 e\n", display::kDrawArea);
  EXPECT_EQ(doc->curveCount, 5);
  // The 30 samples of one group are spread as three groups of 10 for five curves, and the counts
  // remain valid.
  EXPECT_EQ(doc->barGroupCount, 3);
  EXPECT_EQ(doc->samplesPerGroup, 10);
  EXPECT_TRUE(DataSetCountsValid(*doc));
}

TEST(BarFile, GroupCountFromTheFirstDataLine) {
  struct Case {
    const char* file;
    std::int16_t groups;
  };
  // The group count is the number of fields on the first data line; lines starting with '!' are
  // skipped.
  const Case cases[] = {
      {"#GRAPH=BAR\n! 1 2 3\n1 2 3\n", 3},
      {"#GRAPH=BAR\n1 x 3\n", 3},  // the third field decides whatever the second is
      {"#GRAPH=BAR\n1 x\n2 3\n", 1},
      {"#GRAPH=BAR\n  7 -8\n", 2},
      {"#GRAPH=BAR\n7 .5\n", 2},
      {"#GRAPH=BAR\n7\xA0+5\n", 2},  // codes above 127 separate fields
      {"#GRAPH=BAR\n1,2\n", 1},
      {"#GRAPH=BAR\nabc\n#ITEM=a^\n", 1},  // no data line: the last line is looked at
      {"#GRAPH=BAR\n#1 2 3\n", 3},         // ... which may be a header: "#1", "2", "3"
      {"", 1},                             // no line at all: one group
  };
  // Each case starts from a fresh document, so the count seen is the one this file sets.
  for (const Case& c : cases) {
    auto doc = DefaultDocument();
    LoadBarData(*doc, c.file, display::kDrawBar);
    EXPECT_EQ(doc->barGroupCount, c.groups) << c.file;
  }
}

TEST(BarFile, TwoValuesThenThreeLoadAsTwoGroups) {
  auto doc = DefaultDocument();
  doc->chartValues[6] = 99.0;
  // "1 2" fixes two groups, and each later line fills the next two elements. "3 4 5" stores 3 and
  // 4 in elements 3 and 4 and drops the 5. "6" stores 6 in element 5 and nothing in element 6.
  // Three data lines give three bars per group.
  ExpectNote(LoadBarData(*doc, "#GRAPH=BAR\n#LEGEND=A^B^\n1 2\n3 4 5\n6\n", display::kDrawBar),
             "Data Loaded OK", " Loaded:  2 Bar Groups, 3 Bars per Group ");
  EXPECT_EQ(doc->samplesPerGroup, 3);
  EXPECT_EQ(doc->chartValues[3], 3.0);
  EXPECT_EQ(doc->chartValues[4], 4.0);
  EXPECT_EQ(doc->chartValues[5], 6.0);
  EXPECT_EQ(doc->chartValues[6], 99.0);  // the missing second value leaves the element
  // Legend titles are filled from index 1.
  EXPECT_EQ(TextOf(doc->legendTitles[2]), "B");
}

TEST(BarFile, TooManyBarsAndNoBars) {
  struct Case {
    int lines;
    const char* values;
    bool fails;
  };
  // Groups times lines may reach 30 but not 31: 30 x 1, 15 x 2 and 10 x 3 load, and one more line
  // fails.
  const Case cases[] = {{30, "1", false},  {31, "1", true},      {15, "1 2", false},
                        {16, "1 2", true}, {10, "1 2 3", false}, {11, "1 2 3", true}};
  for (const Case& c : cases) {
    auto doc = DefaultDocument();
    doc->samplesPerGroup = 30;  // one group of 30 before the load
    std::string file = "#GRAPH=BAR\n";
    for (int i = 0; i < c.lines; ++i) file += std::string(c.values) + "\n";
    const LoadOutcome outcome = LoadBarData(*doc, file, display::kDrawBar);
    if (c.fails) {
      ExpectError(outcome, "Too Many Bars!");
      // The old sample count is kept as far as the new group count allows.
      EXPECT_EQ(doc->samplesPerGroup, 30 / doc->barGroupCount) << c.values;
    } else {
      EXPECT_EQ(outcome.result, 0);
      // On success each data line is one bar, so the sample count equals the line count.
      EXPECT_EQ(doc->samplesPerGroup, c.lines);
    }
    EXPECT_TRUE(DataSetCountsValid(*doc));
  }

  auto doc = DefaultDocument();
  // A file with only a GRAPH line loads as one group of zero bars; blanks around '=' are accepted.
  ExpectNote(LoadBarData(*doc, "#GRAPH = BAR\n", display::kDrawBar), "Data Loaded OK",
             " Loaded:  1 Bar Groups, 0 Bars per Group ");
  EXPECT_EQ(doc->samplesPerGroup, 0);
}

TEST(PieFile, TenValuesAtMostAndNothingReadAfterThem) {
  auto doc = DefaultDocument();
  std::string file;
  // The values 1 to 12 stand before the GRAPH line.
  for (int i = 1; i <= 12; ++i) file += std::to_string(i) + "\n";
  // Reading stops after ten values, so the GRAPH line at the end is never reached and is reported
  // missing.
  ExpectError(LoadPieData(*doc, file + "#GRAPH=PIE\n", display::kDrawPie),
              "Graph Type Not Specified!");
  EXPECT_EQ(doc->sliceCount, 10);
  EXPECT_EQ(doc->chartValues[10], 10.0);
  // Element 11 keeps 0, so neither the eleventh nor the twelfth value was stored.
  EXPECT_EQ(doc->chartValues[11], 0.0);

  ExpectNote(LoadPieData(*doc, "#GRAPH=PIE\n#ITEM=a^b^\n" + file, display::kDrawPie),
             " Data Loaded OK ", "Loaded:  Data for 10 Pie Sections");

  // A file holding only a comment loads zero slices and still counts as a success.
  ExpectNote(LoadPieData(*doc, "#GRAPH=PIE\n! none\n", display::kDrawPie), " Data Loaded OK ",
             "Loaded:  Data for 0 Pie Sections");
  EXPECT_EQ(doc->sliceCount, 0);
}

TEST(PieFile, PieAfterBarsKeepsTheBarValuesBeyondTheSlices) {
  auto doc = DefaultDocument();
  // This bar load fills elements 1 to 12 with the values 1 to 12.
  LoadBarData(*doc, "#GRAPH=BAR\n1 2 3\n4 5 6\n7 8 9\n10 11 12\n", display::kDrawBar);
  LoadPieData(*doc, "#GRAPH=PIE\n50 extra fields\nx 1\n", display::kDrawPie);
  // Both data lines count as slices although the second has no readable value; only the first
  // field of a line is read.
  EXPECT_EQ(doc->sliceCount, 2);
  EXPECT_EQ(doc->chartValues[1], 50.0);
  EXPECT_EQ(doc->chartValues[2], 2.0);  // unreadable value: element kept
  // Elements past the slice count keep the bar values.
  EXPECT_EQ(doc->chartValues[12], 12.0);
}

}  // namespace
