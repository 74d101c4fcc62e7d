#pragma once
// The animated start screen: a white circle, the program's name and version, and 24 squares
// inscribed in the circle, each turned 4 degrees further, their sides in colours 1..15 in turn.

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// Draws into `dc` over the client rectangle `rect` (the caller filled it black). Escape or the
// left mouse button held down at the end of a round stops the squares early.
void DrawStartScreen(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& rect);
