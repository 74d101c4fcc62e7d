/*
 * Tests ApplyHeaderLine, which applies one '#' line of a data file to a GraphDocument, and
 * DeclaredGraphKind, which finds the graph kind a whole file declares. Cases are tables: each
 * gives a line, the lastGraphKind held before it, the expected error text and an optional check on
 * the document afterwards. The marked starting values, together with the defaults, let a check
 * tell a changed field from an untouched one.
 */
#include "data_graphs/header_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Check = std::function<void(const GraphDocument&)>;

struct HeaderCase {
  const char* line;
  std::int16_t lastGraphKindBefore;  // as the loader leaves it: minus the kind it loads
  std::string error;                 // empty when the line is accepted
  // Runs on the document after the line is applied; nullptr means only the status and error text
  // are checked.
  Check check;
};

// Starts from the defaults with a few marked values, so that "unchanged" can be seen.
std::unique_ptr<GraphDocument> MarkedDocument(std::int16_t lastGraphKind) {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  // "Old" and "keep3" differ from every value the cases write, so a title or item slot left alone
  // is visible.
  StoreText(doc->mainTitle, "Old");
  StoreText(doc->itemTitles[3], "keep3");
  // The grid starts at 0 so that an OPTION line setting GRID shows as 1.
  doc->showGrid = 0;
  doc->lastGraphKind = lastGraphKind;
  return doc;
}

void RunCases(const std::vector<HeaderCase>& cases) {
  for (const HeaderCase& c : cases) {
    auto doc = MarkedDocument(c.lastGraphKindBefore);
    // Line number 7 is passed so that it appears in every error text.
    const HeaderLineResult result = ApplyHeaderLine(*doc, c.line, 7);
    // The status follows from the error text alone: a line is accepted exactly when no error is
    // expected.
    EXPECT_EQ(result.status, c.error.empty() ? kHeaderAccepted : kHeaderError) << c.line;
    EXPECT_EQ(result.error, c.error) << c.line;
    if (c.check) c.check(*doc);
  }
}

TEST(HeaderLine, KeywordsAndGraphKind) {
  RunCases({
      // PLOT stands before MAIN in the keyword list: no colour (not a number), no title.
      {"#MAIN = PLOT OF SALES^\n", -223, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.mainTitle), "Old");
         EXPECT_EQ(d.colorSlots[1], 14);
       }},
      {"# GRAPH = XY\n", -223, "Invalid Token [ GRAPH = X], Near Line #7", nullptr},
      {"#GRAPHX = XY\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.lastGraphKind, 223); }},
      {"#GRAPH=XYPOLAR\n", -224, "",  // POLA is looked for first
       [](const GraphDocument& d) { EXPECT_EQ(d.lastGraphKind, 224); }},
      {"#GRAPH = PIECHART extra\n", -225, "", nullptr},
      {"#GRAPH = BAR\n", -223, "Wrong Graph Type!",
       [](const GraphDocument& d) { EXPECT_EQ(d.lastGraphKind, -223); }},
      {"#GRAPH = XY\n", 223, "Wrong Graph Type!", nullptr},  // a second GRAPH line
      {"#GRAPH = SCATTERPLOTS\n", -223, "Unrecognizable Graph Type [SCATTERPLO], Line #7", nullptr},
      {"#GRAPH =\n", -223, "Unrecognizable Graph Type [], Line #7", nullptr},
      {"#FOO=1\n", -223, "Invalid Token [FOO=1\n], Near Line #7", nullptr},
      {"#SAMPL 3\n", -223, "Missing '=' Sign Near Line #7", nullptr},
      {"#DATA\n", -223, "", nullptr},
      {"#GROUP=2\n", -223, "", nullptr},
      {"#AXIS=3\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.colorSlots[0], 3); }},
      {"#DRAW = 4\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.colorSlots[0], 4); }},
      {"#BKG=  63\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.backgroundColor, 63); }},
      {"#BKG=x\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.backgroundColor, 15); }},
      {"#XMIN = -2.5\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.xMin, -2.5); }},
      {"#XMAX=1e3\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.xMax, 1000.0); }},
      {"#YMIN=.25\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.yMin, 0.25); }},
      {"#YMAX=abc\n", -223, "", [](const GraphDocument& d) { EXPECT_EQ(d.yMax, 10.0); }},
  });
}

TEST(HeaderLine, TitlesAndTextLists) {
  RunCases({
      {"#MAIN=Growth^\n", 0, "",
       [](const GraphDocument& d) { EXPECT_EQ(TextOf(d.mainTitle), "Growth"); }},
      {"#MAIN = Growth^\n", 0, "",
       [](const GraphDocument& d) { EXPECT_EQ(TextOf(d.mainTitle), " Growth"); }},
      {"#MAIN=Growth\n", 0, "",  // no closing '^': the line end comes with the title
       [](const GraphDocument& d) { EXPECT_EQ(TextOf(d.mainTitle), "Growth\n"); }},
      {"#MAIN=^\n", 0, "", [](const GraphDocument& d) { EXPECT_EQ(TextOf(d.mainTitle), "Old"); }},
      {"#MAIN=123456789012345678901234567890123456789012345678901234^\n", 0, "",
       [](const GraphDocument& d) {
         // The main title keeps 48 of the 54 characters.
         EXPECT_EQ(TextOf(d.mainTitle), "123456789012345678901234567890123456789012345678");
       }},
      {"#HORIZ=1234567890123456789012345678901234567890^\n", 0, "",
       [](const GraphDocument& d) {
         // The horizontal title keeps 38 of the 40 characters.
         EXPECT_EQ(TextOf(d.horizontalTitle), "12345678901234567890123456789012345678");
       }},
      {"#VERT=Volts^\n", 0, "",
       [](const GraphDocument& d) { EXPECT_EQ(TextOf(d.verticalTitle), "Volts"); }},
      {"#ITEM = Jan^Feb^\n", 0, "",
       [](const GraphDocument& d) {
         // A leading blank belongs to the first field; item slots are filled from index 1.
         EXPECT_EQ(TextOf(d.itemTitles[1]), " Jan");
         EXPECT_EQ(TextOf(d.itemTitles[2]), "Feb");
         EXPECT_EQ(TextOf(d.itemTitles[3]), "\n");  // what follows the last '^'
       }},
      // Exactly 15 characters fill the slot and the next field starts after the '^'.
      {"#ITEM=ABCDEFGHIJKLMNO^Next^", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.itemTitles[1]), "ABCDEFGHIJKLMNO");
         EXPECT_EQ(TextOf(d.itemTitles[2]), "Next");
         EXPECT_EQ(TextOf(d.itemTitles[3]), "keep3");
       }},
      // Longer: cut to 15, the rest becomes the next slot's text.
      {"#ITEM=ABCDEFGHIJKLMNOPQRST^X^", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.itemTitles[1]), "ABCDEFGHIJKLMNO");
         EXPECT_EQ(TextOf(d.itemTitles[2]), "PQRST");
         EXPECT_EQ(TextOf(d.itemTitles[3]), "X");
       }},
      {"#ITEM=a^^c^", 0, "",  // an empty field leaves its slot
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.itemTitles[1]), "a");
         EXPECT_EQ(TextOf(d.itemTitles[2]), "");
         EXPECT_EQ(TextOf(d.itemTitles[3]), "c");
       }},
      {"#ITEM=1^2^3^4^5^6^7^8^9^10^11^12^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.itemTitles[10]), "10");
         // Only ten item slots are filled, so slot 11 stays empty although twelve fields are
         // given.
         EXPECT_EQ(TextOf(d.itemTitles[11]), "");
       }},
      {"#LEGEND=North^South^East^West^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(TextOf(d.legendTitles[1]), "North");
         EXPECT_EQ(TextOf(d.legendTitles[3]), "East");
         // Legend slot 0 is not written by the list.
         EXPECT_EQ(TextOf(d.legendTitles[0]), "");
       }},
  });
}

TEST(HeaderLine, NumberLists) {
  RunCases({
      {"#PLOT = 4^9^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(d.colorSlots[1], 4);
         EXPECT_EQ(d.colorSlots[2], 9);
         // Slots the list does not reach keep their defaults, 14, 13 and 12 for slots 1 to 3.
         EXPECT_EQ(d.colorSlots[3], 12);
       }},
      {"#PLOT = 1 2 3\n", 0, "",  // no '^': one field only
       [](const GraphDocument& d) {
         EXPECT_EQ(d.colorSlots[1], 1);
         EXPECT_EQ(d.colorSlots[2], 13);
       }},
      {"#PLOT = x^^9^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(d.colorSlots[1], 14);
         EXPECT_EQ(d.colorSlots[2], 13);
         // An unreadable or empty field leaves its slot but still moves on, so 9 lands in slot 3.
         EXPECT_EQ(d.colorSlots[3], 9);
       }},
      // The 15-character step: without '^' the list moves on 15 characters at a time.
      {"#FILL_C=1              2              3\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(d.colorSlots[1], 1);
         EXPECT_EQ(d.colorSlots[2], 2);
         EXPECT_EQ(d.colorSlots[3], 3);
       }},
      {"#PLOT=1^2^3^4^5^6^7^8^9^10^11^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(d.colorSlots[10], 10);
         // Only slots 1 to 10 take values; slot 0 stays 0 rather than receiving the eleventh.
         EXPECT_EQ(d.colorSlots[0], 0);
       }},
      {"#FILL_P = 2^3^\n", 0, "",
       [](const GraphDocument& d) {
         EXPECT_EQ(d.fillPatterns[1], 2);
         EXPECT_EQ(d.fillPatterns[2], 3);
         // Fill patterns follow the same list rules; slot 3 keeps 1.
         EXPECT_EQ(d.fillPatterns[3], 1);
       }},
  });
}

TEST(HeaderLine, Options) {
  RunCases({
      {"#OPTION = GRID^CONN^SYM^AUTO^\n", 0, "",
       [](const GraphDocument& d) { EXPECT_EQ(d.showGrid, 1); }},
      {"#OPTION=NO_GRID^NO_CONN^RECT^NO_SYM^LOG_X^2D^MANUAL^\n", 0, "",
       [](const GraphDocument& d) {
         // The NO_ forms clear their flags; RECT gives polar input format 2, LOG_X log style 2, 2D
         // style3D 0 and MANUAL autoScaling 0.
         EXPECT_EQ(d.showGrid, 0);
         EXPECT_EQ(d.connectLines, 0);
         EXPECT_EQ(d.polarInputFormat, 2);
         EXPECT_EQ(d.showSymbols, 0);
         EXPECT_EQ(d.logStyle, 2);
         EXPECT_EQ(d.style3D, 0);
         EXPECT_EQ(d.autoScaling, 0);
       }},
      {"#OPTION=LOG_Y^", 0, "", [](const GraphDocument& d) { EXPECT_EQ(d.logStyle, 1); }},
      {"#OPTION=RECT^POLAR^3D^", 0, "",
       [](const GraphDocument& d) {
         // Of RECT followed by POLAR the later one wins, giving format 1.
         EXPECT_EQ(d.polarInputFormat, 1);
         EXPECT_EQ(d.style3D, 1);
       }},
      // An invalid option after a valid one: the valid one stays applied.
      {"#OPTION = GRID^XYZ^\n", 0, "Invalid Option [XYZ] Near Line #7",
       [](const GraphDocument& d) { EXPECT_EQ(d.showGrid, 1); }},
      {"#OPTION=ABCDEFGHIJKLMNOPQRSTUV^\n", 0, "Invalid Option [ABCDEFGHIJ] Near Line #7", nullptr},
      {"#OPTION= ^--^^ ! \n", 0, "", nullptr},  // punctuation and blanks only
  });
}

}  // namespace

namespace {

// The kind comes from the first line that starts "#GRAPH" and has an '='. A line without '=' is
// passed over. If that first line names no known kind the result is 0, even when a later line
// names one, and contents without such a line also give 0.
TEST(DeclaredGraphKind, TheFirstGraphLineThatTheLoadersReadAsOne) {
  struct KindCase {
    const char* contents;
    DisplayState kind;
  };
  const KindCase cases[] = {
      {"#GRAPH = XY\n1 2 *\n", display::kDrawXYLine},
      {"! rain\n#MAIN=Rain^\n#GRAPHX = POLAR\n", display::kDrawPolar},
      {"#GRAPH = BARS\r\n", display::kDrawBar},
      {"#GRAPH=PIE", display::kDrawPie},
      {"#GRAPH = LOGXY\n", display::kDrawXYLine},  // XY is looked for before LOG
      {"# GRAPH = XY\n", 0},                // a blank after '#': not a GRAPH line
      {"#GRAPH XY\n#GRAPH = AREA\n", display::kDrawArea},  // no '=': the next line counts
      {"#GRAPH = FOO\n#GRAPH = XY\n", 0},   // the first GRAPH line names no kind
      {"1 2 *\n3 4 *\n", 0},
      {"", 0},
  };
  for (const KindCase& c : cases) EXPECT_EQ(DeclaredGraphKind(c.contents), c.kind) << c.contents;
}

}  // namespace
