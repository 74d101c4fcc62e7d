#include "shell/print_dispatch.h"

#include <algorithm>

#include "document/fill_brushes.h"
#include "printing/print_band.h"
#include "resources/graph_kinds.h"
#include "shell/graph_renderers.h"
#include "text/titles.h"

namespace {

// Holds the fill style and plot colours of the document for a black-and-white print and puts
// them back when the print ends, however it ends.
class MonochromeSubstitution {
 public:
  explicit MonochromeSubstitution(GraphDocument& doc)
      : doc_(doc), fillStyle_(doc.fillStyle), colorSlots_(doc.colorSlots) {
    doc_.fillStyle = kFillMonoPattern;
    std::fill(doc_.colorSlots.begin() + 1, doc_.colorSlots.end(), PaletteIndex{4});
  }
  ~MonochromeSubstitution() {
    doc_.fillStyle = fillStyle_;
    std::copy(colorSlots_.begin() + 1, colorSlots_.end(), doc_.colorSlots.begin() + 1);
  }
  MonochromeSubstitution(const MonochromeSubstitution&) = delete;
  MonochromeSubstitution& operator=(const MonochromeSubstitution&) = delete;

 private:
  GraphDocument& doc_;
  std::int16_t fillStyle_;
  std::array<PaletteIndex, 11> colorSlots_;
};

// A black-and-white print has the printer print black ink: colour 4 of the substitution (dark
// red) and every other colour but white come out black, as on the monochrome printer the
// substitution was made for; patterns stay patterns.
class BlackInk {
 public:
  explicit BlackInk(gdi::DeviceContext& dc) : dc_(dc), was_(dc.BlackInk()) {
    dc_.SetBlackInk(true);
  }
  ~BlackInk() { dc_.SetBlackInk(was_); }
  BlackInk(const BlackInk&) = delete;
  BlackInk& operator=(const BlackInk&) = delete;

 private:
  gdi::DeviceContext& dc_;
  bool was_;
};

void DrawForPrint(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                  DisplayState drawId, const GraphColors& colors) {
  BrushSet brushes;
  if (UsesFillBrushes(drawId)) MakeFillBrushes(doc, brushes);
  DrawGraphOfKind(doc, dc, rect, brushes, drawId, colors);
}

// The surface is computed on at most 1024 x 1024 device pixels (its horizons): on a page it
// gets the window's proportions within that, centred across the page under the title's band.
gdi::Rect G3DOnPage(const GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& page,
                    int top) {
  constexpr int kLargest = 1024;
  int width = std::min(page.Width(), kLargest);
  int height = std::min(page.Height(), kLargest);
  if (doc.printClientWidth > 0 && doc.printClientHeight > 0) {
    const double aspect = static_cast<double>(doc.printClientHeight) / doc.printClientWidth;
    if (width * aspect <= height)
      height = static_cast<int>(width * aspect);
    else
      width = static_cast<int>(height / aspect);
  }
  gdi::SetViewportOrg(dc, (page.Width() - width) / 2, top);
  return gdi::Rect{0, 0, width, height};
}

}  // namespace

void PrintDispatch(GraphDocument& doc, gdi::DeviceContext& dc, gdi::Rect rect,
                   DisplayState printId) {
  const GraphKindCommands* kind = KindOfPrint(printId);
  if (!kind) return;
  const auto drawId = static_cast<DisplayState>(kind->draw);
  if (doc.printPhase == 2 && doc.printType == kPrintDirect) {
    // The title takes a band of its own at the top of the page, the drawing the rest.
    const int band = PrintedTitleBand(dc);
    rect = gdi::Rect{0, 0, rect.right, rect.bottom - band};
    gdi::SetViewportOrg(dc, 0, band);
    if (kind->kind == GraphKind::kG3D) rect = G3DOnPage(doc, dc, rect, band);
  }
  if (doc.printMono == 1) {
    MonochromeSubstitution mono(doc);
    const BlackInk ink(dc);
    DrawForPrint(doc, dc, rect, drawId, GraphColors{4, 4, 15, 4});
  } else {
    DrawForPrint(doc, dc, rect, drawId, ScreenColors(doc));
  }
}
