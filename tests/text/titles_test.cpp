/*
 * Tests for DrawMainTitle and DrawAnnotations compare the drawn pixels with a reference made by
 * drawing the same text alone, through the same gdi calls and with the font request the code is
 * expected to build. The title tests check the size threshold, the page-derived size while
 * printing, and that an empty title leaves the object count and the selected font unchanged. The
 * annotation tests check redraw, commit, a full table, a face index out of range and print
 * scaling. A last test checks how StorePendingText cuts and drops text.
 */
#include "text/titles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/palette.h"
#include "text/annotation_slots.h"

namespace {

constexpr gdi::ColorRef kPaper = gdi::kWhite;

// Counts pixels exactly equal to `color`, which is only useful for checking that a colour is
// present or absent.
int CountColor(const gdi::PixelBuffer& pixels, gdi::ColorRef color) {
  int n = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) n += pixels.At(x, y) == color;
  return n;
}

// What a piece of text looks like drawn alone with `request` at (x, y) in `color`.
gdi::PixelBuffer Reference(int width, int height, const gdi::LogFont& request, int x, int y,
                           std::string_view text, gdi::ColorRef color, bool page = false) {
  // Text is drawn transparently on kPaper, so only glyph pixels differ from the paper.
  gdi::PixelBuffer pixels(width, height, kPaper);
  std::unique_ptr<gdi::DeviceContext> pageDc;
  gdi::DeviceContext screenDc(pixels);
  gdi::DeviceContext* dc = &screenDc;
  // For a page the text goes to a page context at 300 by 300 and that context's target is
  // returned, leaving the screen buffer unused.
  if (page) {
    pageDc = gdi::CreatePageDC(width, height, 300, 300);
    dc = pageDc.get();
  }
  gdi::SetBkMode(*dc, gdi::TRANSPARENT);
  gdi::SetTextColor(*dc, color);
  gdi::Font font = gdi::CreateFontIndirect(request);
  gdi::SelectObject(*dc, font);
  gdi::TextOut(*dc, x, y, text);
  return page ? pageDc->Target() : pixels;
}

// Mirrors the title request: the height, width and weight given, face "Helv", and every other
// field left at its default.
gdi::LogFont TitleFont(int height, int width, int weight) {
  gdi::LogFont f;
  f.height = height;
  f.width = width;
  f.weight = weight;
  f.faceName = "Helv";
  return f;
}

// Measures on a 1 x 1 scratch buffer, since only the extent matters, and halves with the same
// integer division as DrawMainTitle; width 640 and extent 101 give 269.
int CenteredX(int width, const gdi::LogFont& f, std::string_view text) {
  gdi::PixelBuffer scratch(1, 1);
  gdi::DeviceContext dc(scratch);
  gdi::Font font = gdi::CreateFontIndirect(f);
  gdi::SelectObject(dc, font);
  return (width - gdi::GetTextExtent(dc, text).width) / 2;
}

struct TitleCase {
  int width, height;
  int fontHeight, fontWeight;
};

class MainTitle : public testing::TestWithParam<TitleCase> {};

// Above 480 x 360 the title is 24 high in normal weight; otherwise 20 high and bold.
TEST_P(MainTitle, SizeAndWeightFollowTheRectangle) {
  const TitleCase c = GetParam();
  GraphDocument doc;
  gdi::PixelBuffer pixels(c.width, c.height, kPaper);
  gdi::DeviceContext dc(pixels);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  const std::string text = "Sales 1991";
  DrawMainTitle(doc, dc, gdi::Rect{0, 0, c.width, c.height}, static_cast<std::int16_t>(c.width), 14,
                text, 4);
  const gdi::LogFont f = TitleFont(c.fontHeight, 0, c.fontWeight);
  EXPECT_EQ(pixels, Reference(c.width, c.height, f, CenteredX(c.width, f, text), 14, text,
                              PaletteColor(4)));
}

// The test is strictly "greater": 480 x 360 is small, 640 x 360 fails on its height, and 481 x 361
// is just large.
INSTANTIATE_TEST_SUITE_P(Sizes, MainTitle,
                         testing::Values(TitleCase{640, 480, 24, 400}, TitleCase{480, 360, 20, 700},
                                         TitleCase{640, 360, 20, 700},
                                         TitleCase{481, 361, 24, 400}),
                         [](const testing::TestParamInfo<TitleCase>& info) {
                           // Case names such as "640x480".
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST(MainTitleTest, PrintingTakesTheSizeFromThePage) {
  GraphDocument doc;
  // Phase 2 is the printing phase in which DrawMainTitle takes its size from the page.
  doc.printPhase = 2;
  auto page = gdi::CreatePageDC(1000, 1250, 300, 300);
  gdi::SetBkMode(*page, gdi::TRANSPARENT);
  const std::string text = "Page title";
  DrawMainTitle(doc, *page, gdi::Rect{0, 0, 1000, 1250}, 1000, 30, text, 1);
  // The test expects the page's 1250 rows and 1000 columns to give a height of 50, a width of 20
  // and bold weight.
  const gdi::LogFont f = TitleFont(1250 / 25, 1000 / 50, 700);
  EXPECT_EQ(page->Target(),
            Reference(1000, 1250, f, CenteredX(1000, f, text), 30, text, PaletteColor(1), true));
}

TEST(MainTitleTest, EmptyTitleLeavesNoObjectAndKeepsTheFont) {
  GraphDocument doc;
  gdi::PixelBuffer pixels(640, 480, kPaper);
  gdi::DeviceContext dc(pixels);
  // SelectedFont must both put this font back and delete the one it made, or one of the two checks
  // below fails.
  const gdi::GdiObject fontBefore = dc.GetState().font;
  const int objectsBefore = gdi::LiveObjectCount();
  DrawMainTitle(doc, dc, gdi::Rect{0, 0, 640, 480}, 640, 10, "", 0);
  EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore);
  EXPECT_TRUE(dc.GetState().font == fontBefore);
  EXPECT_EQ(pixels, gdi::PixelBuffer(640, 480, kPaper));
}

// Annotation slot with a text at a place, in the current default style.
void Place(GraphDocument& doc, int slot, std::string_view text, int x, int y,
           std::int16_t sizeIndex = 2) {
  StoreText(doc.annotations[slot].text, text);
  doc.annotations[slot].x = static_cast<std::int16_t>(x);
  doc.annotations[slot].y = static_cast<std::int16_t>(y);
  doc.annotations[slot].sizeIndex = sizeIndex;
}

// Height 7 * sizeIndex + 7: size 2 is 21 units, size 6 is 49.
gdi::LogFont AnnotationFont(int sizeIndex, std::string face = "System") {
  gdi::LogFont f;
  f.height = 7 * sizeIndex + 7;
  f.weight = 400;
  f.faceName = std::move(face);
  return f;
}

TEST(Annotations, RedrawAllDrawsEveryPlacedSlotInItsColours) {
  GraphDocument doc;
  gdi::PixelBuffer pixels(640, 480, kPaper);
  gdi::DeviceContext dc(pixels);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  for (int i = 1; i <= 30; ++i) {
    Place(doc, i, "A" + std::to_string(i), 20 * i, 15 * i);
    doc.annotations[i].foreColor = static_cast<PaletteIndex>(16 + i);
  }
  doc.annotationCount = 30;
  const int objectsBefore = gdi::LiveObjectCount();
  EXPECT_EQ(DrawAnnotations(doc, AnnotationMode::RedrawAll, dc, 0, 0, {}), 30);
  EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore);
  for (int i = 1; i <= 30; ++i) {
    const gdi::PixelBuffer alone = Reference(640, 480, AnnotationFont(2), 20 * i, 15 * i,
                                             "A" + std::to_string(i), PaletteColor(16 + i));
    int inked = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (alone.At(x, y) != kPaper) {
          ++inked;
          // Only the pixels the lone reference inked are compared, so text from other slots
          // elsewhere in the picture does not matter.
          ASSERT_EQ(pixels.At(x, y), alone.At(x, y)) << "annotation " << i;
        }
    EXPECT_GT(inked, 0);
  }
}

TEST(Annotations, CommitPendingColoursDrawsAndCountsTheSlot) {
  GraphDocument doc;
  gdi::PixelBuffer pixels(300, 200, kPaper);
  gdi::DeviceContext dc(pixels);  // opaque: the background colour shows behind the text
  doc.annotationCount = 2;
  Place(doc, 3, "Peak", 40, 50);
  // The count of 2 makes slot 3 the pending slot; CommitPending returns the new count.
  EXPECT_EQ(DrawAnnotations(doc, AnnotationMode::CommitPending, dc, 12, 14, {}), 3);
  EXPECT_EQ(doc.annotationCount, 3);
  EXPECT_EQ(doc.annotations[3].foreColor, 12);
  EXPECT_EQ(doc.annotations[3].backColor, 14);
  EXPECT_GT(CountColor(pixels, PaletteColor(14)), 0);
  EXPECT_GT(CountColor(pixels, PaletteColor(12)), 0);
}

TEST(Annotations, CommitPendingOnAFullTableDoesNothing) {
  GraphDocument doc;
  gdi::PixelBuffer pixels(100, 100, kPaper);
  gdi::DeviceContext dc(pixels);
  // 30 is kMaxAnnotations, so no pending slot exists and nothing is coloured, drawn or counted.
  doc.annotationCount = 30;
  EXPECT_EQ(DrawAnnotations(doc, AnnotationMode::CommitPending, dc, 1, 2, {}), 0);
  EXPECT_EQ(doc.annotationCount, 30);
  EXPECT_EQ(pixels, gdi::PixelBuffer(100, 100, kPaper));
}

TEST(Annotations, HugeTextIsFortyNineUnitsAndACorruptFaceFallsBackToSystem) {
  GraphDocument doc;
  gdi::PixelBuffer pixels(400, 200, kPaper);
  gdi::DeviceContext dc(pixels);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  Place(doc, 1, "Huge", 10, 20, 6);
  // 42 lies past the last face name, so the font request resets it to 0 ("System") in the slot
  // itself.
  doc.annotations[1].faceIndex = 42;
  doc.annotationCount = 1;
  DrawAnnotations(doc, AnnotationMode::RedrawAll, dc, 0, 0, {});
  EXPECT_EQ(doc.annotations[1].faceIndex, 0);
  EXPECT_EQ(pixels, Reference(400, 200, AnnotationFont(6), 10, 20, "Huge", PaletteColor(0)));
}

// The window's positions go in proportion into the drawing, which on a page may be smaller
// than the sheet (a surface of limited size, the band kept for the title).
TEST(Annotations, PrintingScalesThePositionToTheDrawingButNotTheSize) {
  GraphDocument doc;
  doc.printPhase = 2;
  doc.printClientWidth = 640;
  doc.printClientHeight = 480;
  Place(doc, 1, "Mid", 320, 240, 6);
  doc.annotationCount = 1;
  auto page = gdi::CreatePageDC(2000, 1500, 300, 300);
  gdi::SetBkMode(*page, gdi::TRANSPARENT);
  // The expected point (600, 450) comes from 320 * 1200 / 640 and 240 * 900 / 480, while the font
  // stays at size 6, 49 high.
  DrawAnnotations(doc, AnnotationMode::RedrawAll, *page, 0, 0, gdi::Size{1200, 900});
  EXPECT_EQ(page->Target(),
            Reference(2000, 1500, AnnotationFont(6), 600, 450, "Mid", PaletteColor(0), true));
}

TEST(PendingText, IsCutAfter79CharactersAndDroppedWhenFull) {
  GraphDocument doc;
  doc.annotationCount = 4;
  // A count of 4 makes slot 5 the pending slot; the 100 characters are cut to 79.
  StorePendingText(doc, std::string(100, 'w'));
  EXPECT_EQ(TextOf(doc.annotations[5].text), std::string(79, 'w'));
  doc.annotationCount = 30;
  // With a full table StorePendingText returns before writing, so no slot holds the text.
  StorePendingText(doc, "lost");
  for (const auto& slot : doc.annotations) EXPECT_NE(TextOf(slot.text), "lost");
}

}  // namespace
