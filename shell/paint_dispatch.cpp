/*
 * Paints the window according to doc.displayState, inside one BeginPaint scope. Draw ids compute
 * F-2D points when needed, fill the background and draw the graph; print ids do their work only on
 * the first paint; the start screen and the image view have their own painting. While a message
 * box is open, the state is set to blank and nothing is drawn.
 */
#include "shell/paint_dispatch.h"

#include "function_plots/f2d_plot.h"
#include "platform/gdi/shapes.h"
#include "platform/window.h"
#include "document/fill_brushes.h"
#include "shell/graph_renderers.h"
#include "document/palette.h"
#include "printing/print_commands.h"
#include "shell/print_dispatch.h"
#include "shell/start_screen.h"
#include "image/image_view.h"
#include "image/pcx_image.h"

namespace {

// F-2D computes its points before the background is filled; false when the computation was
// abandoned after a message of its own.
bool ComputeF2D(GraphDocument& doc, win::HWND window, gdi::DeviceContext& dc) {
  // The client rect is refreshed first, because the computation works in it.
  doc.clientRect = win::GetClientRect(window);
  const F2DInput input = F2DInputOf(doc);
  F2DTexts evaluated = input.expressions;
  try {
    // The expressions are copied back on both paths, so text already evaluated stays as evaluated
    // even when the computation throws.
    doc.plotPointCount = ComputeF2DPoints(doc, input, evaluated, dc, doc.clientRect);
  } catch (...) {
    doc.expressions = evaluated;  // what evaluated before the math error stays upper case
    throw;
  }
  doc.expressions = evaluated;
  // kF2DRefused means the computation was abandoned, so no background or graph is painted.
  return doc.plotPointCount != kF2DRefused;
}

void PaintGraph(GraphDocument& doc, win::HWND window, gdi::DeviceContext& dc, DisplayState kind) {
  // Recorded before any early return, so a refused F-2D is still recorded.
  doc.lastGraphKind = kind;
  BrushSet brushes;
  if (kind == display::kDrawF2D && !ComputeF2D(doc, window, dc)) return;
  // Only fill kinds build brushes; the others pass a default BrushSet, whose first element
  // FillBackground still receives.
  if (UsesFillBrushes(kind)) MakeFillBrushes(doc, brushes);
  FillBackground(window, dc, doc.clientRect, brushes[0], doc.backgroundColor);
  // The XY line graph draws every loaded point.
  if (kind == display::kDrawXYLine) doc.plotPointCount = doc.pointCount;
  DrawGraphOfKind(doc, dc, doc.clientRect, brushes, kind, ScreenColors(doc));
}

void PaintPrint(GraphDocument& doc, win::HWND window, gdi::DeviceContext& dc) {
  const bool first = doc.printPaintCount == 0;
  ++doc.printPaintCount;
  // Only the first paint since the count was zero does the work; later paints only raise the
  // count.
  if (!first) return;
  doc.clientRect = win::GetClientRect(window);
  doc.backgroundRGB = PaletteColor(15);
  {
    // The brush lives only inside this block, so it is gone before ScreenPrintGraph runs.
    gdi::Brush background = gdi::CreateSolidBrush(doc.backgroundRGB);
    gdi::SelectObject(dc, background);
    gdi::FillRect(dc, doc.clientRect, background);
    gdi::SetBkColor(dc, doc.backgroundRGB);
    PrintDispatch(doc, dc, doc.clientRect, doc.displayState);
  }
  ScreenPrintGraph(doc, window);
}

void PaintStartScreen(GraphDocument& doc, win::HWND window, gdi::DeviceContext& dc) {
  doc.clientRect = win::GetClientRect(window);
  // The start screen paints on palette colour 0.
  doc.backgroundRGB = PaletteColor(0);
  gdi::Brush background = gdi::CreateSolidBrush(doc.backgroundRGB);
  gdi::SelectObject(dc, background);
  gdi::FillRect(dc, doc.clientRect, background);
  DrawStartScreen(doc, dc, doc.clientRect);
}

}  // namespace

void PaintDispatch(GraphDocument& doc, win::HWND window, ImageToPaint image) {
  win::PaintScope paint = win::BeginPaint(window);
  if (!paint.Valid()) return;
  if (doc.messageBoxOpen == 1) {
    // Nothing is drawn, and the paint after the box closes finds the blank state and leaves the
    // erased area as it is.
    doc.displayState = display::kBlank;
    return;
  }
  gdi::DeviceContext& dc = paint.dc();
  const DisplayState state = doc.displayState;
  if (display::IsDrawId(state)) {
    PaintGraph(doc, window, dc, state);
  } else if (display::IsPrintId(state)) {
    PaintPrint(doc, window, dc);
  } else if (state == display::kStartScreen) {
    PaintStartScreen(doc, window, dc);
  } else if (state == display::kImageView) {
    // The background is left as erased: beside and below a small picture it shows.
    if (image.image && image.view)
      image.image->Draw(dc, image.view->Origin(), win::GetClientRect(window));
  }
  // Any other state: the erased area stays in the window class colour.
}
