/*
 * Draws the main title and the annotations. Each drawing sets the colours, builds a font request,
 * selects the font through SelectedFont and calls TextOut. SelectedFont puts the old font back and
 * deletes the new one when its scope ends. The title request follows the rectangle, or the page's
 * device sizes in print phase 2. The annotation request follows the slot's style, with its face
 * index forced into the name table. DrawAnnotations either redraws the placed slots or commits the
 * pending one, and DrawSlot scales positions except in print phase 1.
 */
#include "text/titles.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"

namespace {

constexpr int kPrintingPhase = 2;
// The last valid index into kFontFaceNames, which has 9 entries (0..8).
constexpr int kLastFaceIndex = 8;

// Face names by an annotation's faceIndex.
constexpr std::string_view kFontFaceNames[] = {"System", "Courier", "Helv",     "Modern", "Roman",
                                               "Script", "Symbol",  "Terminal", "Tms Rmn"};

// Selects `font` for the life of the scope, then puts the previous font back and deletes it.
class SelectedFont {
 public:
  // The members are initialised in declaration order, so the font exists before it is selected and
  // the previous font is captured at the same moment.
  SelectedFont(gdi::DeviceContext& dc, const gdi::LogFont& request)
      : dc_(dc), font_(gdi::CreateFontIndirect(request)), previous_(gdi::SelectObject(dc, font_)) {}
  // The old font is reselected before the new one is deleted, so the context never holds a deleted
  // font.
  ~SelectedFont() {
    gdi::SelectObject(dc_, previous_);
    gdi::DeleteObject(font_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  gdi::DeviceContext& dc_;
  gdi::Font font_;
  gdi::GdiObject previous_;
};

// One twenty-fifth of the page's vertical size; 1250 rows give 50.
int PrintedTitleHeight(const gdi::DeviceContext& dc) {
  return gdi::GetDeviceCaps(dc, gdi::VERTRES) / 25;
}

gdi::LogFont TitleFontRequest(const GraphDocument& doc, const gdi::DeviceContext& dc,
                              const gdi::Rect& rect) {
  // Strict comparisons: 480 x 360 gets 20-high bold, and 481 x 361 gets 24-high normal weight.
  const bool large =
      std::abs(rect.top - rect.bottom) > 360 && std::abs(rect.right - rect.left) > 480;
  gdi::LogFont request;
  request.height = large ? 24 : 20;
  request.width = 0;
  request.weight = large ? 400 : 700;
  // Printing overrides all three size fields, whatever the rectangle.
  if (doc.printPhase == kPrintingPhase) {
    request.height = PrintedTitleHeight(dc);
    request.width = gdi::GetDeviceCaps(dc, gdi::HORZRES) / 50;
    request.weight = 700;
  }
  request.faceName = "Helv";  // variable pitch, swiss family
  return request;
}

gdi::LogFont AnnotationFontRequest(TextAnnotation& slot) {
  // An out-of-range face is written back into the slot as 0, so the correction persists after
  // drawing.
  if (slot.faceIndex < 0 || slot.faceIndex > kLastFaceIndex) slot.faceIndex = 0;
  gdi::LogFont request;
  request.height = 7 * slot.sizeIndex + 7;  // the same units on screen and on the printer
  request.width = 0;
  request.weight = slot.bold == 1 ? 700 : 400;
  request.italic = slot.italic != 0;
  request.underline = slot.underline != 0;
  request.faceName = std::string(kFontFaceNames[slot.faceIndex]);
  return request;
}

void DrawSlot(const GraphDocument& doc, gdi::DeviceContext& dc, TextAnnotation& slot,
              gdi::Size drawing) {
  gdi::SetTextColor(dc, PaletteColor(slot.foreColor));
  gdi::SetBkColor(dc, PaletteColor(slot.backColor));
  const SelectedFont font(dc, AnnotationFontRequest(slot));
  int x = slot.x;
  int y = slot.y;
  // In any phase other than 1, the position is scaled from the window's client size into `drawing`
  // and then rounded by RoundHalfDown; 320 * 1200 / 640 gives 600.
  if (doc.printPhase != 1) {
    // Placed in screen pixels of the window; the drawing on the page is larger.
    x = static_cast<std::int16_t>(
        RoundHalfDown(static_cast<double>(slot.x) * drawing.width / doc.printClientWidth));
    y = static_cast<std::int16_t>(
        RoundHalfDown(static_cast<double>(slot.y) * drawing.height / doc.printClientHeight));
  }
  gdi::TextOut(dc, x, y, TextOf(slot.text));
}

}  // namespace

// A quarter of the title's height of white above and below it.
int PrintedTitleBand(const gdi::DeviceContext& dc) {
  // One and a half title heights; with a title 50 high the band is 75.
  return PrintedTitleHeight(dc) * 3 / 2;
}

int PrintedTitleTop(const gdi::DeviceContext& dc) {
  // Always negative for a positive height, so the title sits above the drawing's origin; a height
  // of 50 gives 12 - 75 = -63.
  return PrintedTitleHeight(dc) / 4 - PrintedTitleBand(dc);
}

void DrawMainTitle(const GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                   std::int16_t width, std::int16_t y, std::string_view text, PaletteIndex color) {
  gdi::SetTextColor(dc, PaletteColor(color));
  const SelectedFont font(dc, TitleFontRequest(doc, dc, rect));
  const int textWidth = gdi::GetTextExtent(dc, text).width;
  // Integer halving: a width of 640 and an extent of 101 give 269; text wider than `width` starts
  // at a negative x.
  const auto x = static_cast<std::int16_t>((width - textWidth) / 2);
  gdi::TextOut(dc, x, y, text);
}

std::int16_t DrawAnnotations(GraphDocument& doc, AnnotationMode mode, gdi::DeviceContext& dc,
                             PaletteIndex foreColor, PaletteIndex backColor, gdi::Size drawing) {
  if (mode == AnnotationMode::RedrawAll) {
    // The loop never goes past slot 30, even when annotationCount is larger.
    const int count = std::min<int>(doc.annotationCount, kAnnotationSlots - 1);
    for (int i = 1; i <= count; ++i) DrawSlot(doc, dc, doc.annotations[i], drawing);
    // The count is returned as stored, without the clamp applied to the loop.
    return doc.annotationCount;
  }
  // No pending slot exists, so the colours are not written and nothing is drawn.
  if (doc.annotationCount < 0 || doc.annotationCount >= kAnnotationSlots - 1) return 0;
  const auto n = static_cast<std::int16_t>(doc.annotationCount + 1);
  TextAnnotation& slot = doc.annotations[n];
  slot.foreColor = foreColor;
  slot.backColor = backColor;
  DrawSlot(doc, dc, slot, drawing);
  // The count rises only after the slot has been drawn with its new colours.
  doc.annotationCount = n;
  return n;
}
