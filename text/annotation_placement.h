#pragma once
// Placing a new text string with the mouse, after its text was typed into the pending slot.

#include <cstdint>

#include "document/graph_document.h"
#include "platform/handles.h"

// Tells the user to click where the string goes, then waits (processing no messages) until the
// left button or Escape goes down. A click stores the client position in the pending slot and
// draws the string there at once in the text colours, counting it; Escape places nothing and
// leaves the typed text pending. clickGuard is -1 while waiting and 0 afterwards, so that the
// main window knows the click that may still be queued was a placement. With a full table the
// user is still asked, but nothing is stored or drawn.
void PlaceAnnotation(GraphDocument& doc, win::HWND window, std::int16_t& clickGuard);
