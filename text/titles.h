#pragma once
// The two text steps that end every graph: the main title centred at the top, then the user's
// free text annotations, each in the font and colours it was placed with.

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// Draws `text` centred across 0..width with its top at `y`, in the title font and `color`.
// The rectangle decides the size (24 high and normal weight above 480 x 360, else 20 and bold);
// while a direct print runs the size follows the page instead. The background mode and colour
// of the context are left as the caller set them.
void DrawMainTitle(const GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect,
                   std::int16_t width, std::int16_t y, std::string_view text, PaletteIndex color);

// On a directly printed page the title has a band of its own above the drawing, so that no
// frame, axis or label the drawing puts near its top runs into the page-sized title: the
// drawing starts PrintedTitleBand() device pixels down the page, and PrintedTitleTop() is the
// title's top relative to the drawing's origin (in the middle of the band).
int PrintedTitleBand(const gdi::DeviceContext& dc);
int PrintedTitleTop(const gdi::DeviceContext& dc);

enum class AnnotationMode : std::int16_t {
  CommitPending = 1,  // colour, draw and count the slot being placed
  RedrawAll = 2,      // draw every placed annotation (the colour arguments are not used)
};

// RedrawAll draws slots 1..annotationCount and returns the count. CommitPending gives the
// pending slot (annotationCount + 1) the two colours, draws it and counts it, returning the new
// count; with a full table it does nothing and returns 0. Positions are the window's pixels;
// a direct print places them in proportion within `drawing`, the size of the drawing they
// belong to on the page.
std::int16_t DrawAnnotations(GraphDocument& doc, AnnotationMode mode, gdi::DeviceContext& dc,
                             PaletteIndex foreColor, PaletteIndex backColor, gdi::Size drawing);
