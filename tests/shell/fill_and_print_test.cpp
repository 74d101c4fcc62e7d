// Fill brushes by fill style, and printing with black-and-white substitution.

#include <set>

#include "tests/support/program_fixture.h"
#include "document/fill_brushes.h"
#include "shell/print_dispatch.h"
#include "document/recovery.h"

namespace {

using shell_testing::ProgramTest;

// Each fill style gives slots 1..10 brushes of one kind; the unknown style 1234 falls back to
// solid. A pattern brush takes row r from byte 2r of that slot's fillPatternBits. Hatch styles
// cycle 1..5, 0, 1..4 over the ten slots.
TEST_F(ProgramTest, FillBrushesFollowFillStyle) {
  ResetDocumentDefaults(doc());
  struct Case {
    std::int16_t fillStyle;
    gdi::BrushKind kind;
  };
  for (const Case c :
       {Case{kFillSolid, gdi::BrushKind::Solid}, Case{kFillHatch, gdi::BrushKind::Hatch},
        Case{kFillMonoPattern, gdi::BrushKind::Pattern}, Case{1234, gdi::BrushKind::Solid}}) {
    SCOPED_TRACE(c.fillStyle);
    doc().fillStyle = c.fillStyle;
    BrushSet brushes;
    MakeFillBrushes(doc(), brushes);
    EXPECT_FALSE(brushes[0]) << "slot 0 is the caller's";
    for (int k = 1; k <= 10; ++k) {
      const gdi::BrushData* brush = brushes[k].AsBrush();
      ASSERT_NE(brush, nullptr) << "brush " << k;
      EXPECT_EQ(brush->kind, c.kind);
      if (c.kind == gdi::BrushKind::Pattern) {
        for (int row = 0; row < 8; ++row)
          EXPECT_EQ(brush->rows[row], doc().fillPatternBits[k - 1][2 * row]) << k << "/" << row;
      } else {
        EXPECT_EQ(brush->color, PaletteColor(doc().colorSlots[k]));
      }
    }
    if (c.kind == gdi::BrushKind::Hatch) {
      const int expected[10] = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4};
      for (int k = 1; k <= 10; ++k) EXPECT_EQ(brushes[k].AsBrush()->hatch, expected[k - 1]);
    }
  }
  // BrushSet goes out of scope in each iteration, so an equal live object count shows that its
  // brushes and pattern bitmaps were released.
  EXPECT_EQ(gdi::LiveObjectCount(), objectsAtStart_);  // brushes and pattern bitmaps are gone
}

// Collects the distinct colours on the page, so a test can state exactly which colours were drawn.
std::set<gdi::ColorRef> ColorsOf(const gdi::PixelBuffer& page) {
  std::set<gdi::ColorRef> colors;
  for (int y = 0; y < page.Height(); ++y)
    for (gdi::ColorRef c : page.Row(y)) colors.insert(c);
  return colors;
}

// Both print ids are run with black-and-white on. Afterwards fillStyle and the colour slots must
// be back to their earlier values. Printing in colour must then show slot colours 2 and 12.
TEST_F(ProgramTest, PrintInBlackAndWhiteDrawsInColour4AndPutsTheSettingsBack) {
  ResetDocumentDefaults(doc());
  for (int i = 1; i <= 5; ++i) {
    doc().xValues[i] = i;
    doc().yValues[i] = i * i;
    doc().pointSymbols[i] = '*';
  }
  doc().plotPointCount = 5;
  doc().barGroupCount = 2;
  doc().samplesPerGroup = 3;
  for (int i = 1; i <= 6; ++i) doc().chartValues[i] = i;
  doc().colorSlots = {2, 12, 11, 10, 9, 8, 7, 6, 5, 3, 1};
  doc().fillStyle = kFillHatch;
  doc().printMono = 1;
  const auto slotsBefore = doc().colorSlots;
  for (const DisplayState printId : {DisplayState{324}, DisplayState{329}}) {
    SCOPED_TRACE(printId);
    gdi::PixelBuffer page(640, 480, gdi::kWhite);
    gdi::DeviceContext dc(page);
    PrintDispatch(doc(), dc, gdi::Rect{0, 0, 640, 480}, printId);
    // Colour 4 and white, printed in black ink.
    EXPECT_EQ(ColorsOf(page), (std::set<gdi::ColorRef>{gdi::kBlack, PaletteColor(15)}));
    EXPECT_EQ(doc().fillStyle, kFillHatch);
    EXPECT_EQ(doc().colorSlots, slotsBefore);
  }
  // In colour the screen colours are used.
  doc().printMono = 0;
  gdi::PixelBuffer page(640, 480, gdi::kWhite);
  gdi::DeviceContext dc(page);
  PrintDispatch(doc(), dc, gdi::Rect{0, 0, 640, 480}, 329);
  const auto colors = ColorsOf(page);
  EXPECT_EQ(colors.count(PaletteColor(2)), 1u);   // border
  EXPECT_EQ(colors.count(PaletteColor(12)), 1u);  // hatch of group 1
}

// "SQRT(X-100)" makes the print throw CalculationError. The fill style and colour slots must still
// come back after the throw.
TEST_F(ProgramTest, BlackAndWhiteSettingsComeBackWhenThePrintIsAbandoned) {
  ResetDocumentDefaults(doc());
  StoreText(doc().expressions[0], "SQRT(X-100)");  // a math error at the first sample
  doc().printMono = 1;
  doc().fillStyle = kFillSolid;
  const auto slotsBefore = doc().colorSlots;
  gdi::PixelBuffer page(640, 480, gdi::kWhite);
  gdi::DeviceContext dc(page);
  EXPECT_THROW(PrintDispatch(doc(), dc, gdi::Rect{0, 0, 640, 480}, 328), CalculationError);
  EXPECT_EQ(doc().fillStyle, kFillSolid);
  EXPECT_EQ(doc().colorSlots, slotsBefore);
}

}  // namespace
