#pragma once
// One graph kind drawn by its renderer with the document fields that kind needs. The screen
// paint and the print paint share it; they differ only in the colours handed in (black-and-white
// printing substitutes them) and in the preparation they do first.

#include "platform/gdi/device_context.h"
#include "document/fill_brushes.h"
#include "document/graph_document.h"

struct GraphColors {
  PaletteIndex axis = 0;        // axis colour of the line graphs
  PaletteIndex plot = 0;        // first curve colour
  PaletteIndex background = 0;  // background colour handed to the XY engine
  PaletteIndex outline = 0;     // border of bars, slices and areas
};

// The colours a screen paint uses: the axis colour, plot colour 1 and the background.
[[nodiscard]] GraphColors ScreenColors(const GraphDocument& doc);

// Area, pie and bar graphs fill with the brushes of MakeFillBrushes.
[[nodiscard]] bool UsesFillBrushes(DisplayState drawId);

// Draws graph kind `drawId` (221..228) into `rect`; other ids draw nothing. The F-2D kind draws
// the points of the last computation (plotPointCount); it computes nothing.
void DrawGraphOfKind(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                     const BrushSet& brushes, DisplayState drawId, const GraphColors& colors);
