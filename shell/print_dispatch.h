#pragma once
// A graph kind drawn on any device context for printing, with the colour substitutions of
// black-and-white printing.

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// Draws print id `printId` (322..329, in the order of the Draw ids) into `rect`. While a direct
// print runs, the rectangle is moved to the origin. With printMono the axis, plot and border
// colours become 4 and the background 15, and the fill brushes are the monochrome patterns in
// colour 4, all printed in black ink (every colour but white is black); the document's fill
// style and colour slots are put back afterwards, also when the drawing is abandoned by a
// calculation error.
void PrintDispatch(GraphDocument& doc, gdi::DeviceContext& dc, gdi::Rect rect,
                   DisplayState printId);
