#pragma once
// The brushes of a graph paint: slot 0 the background brush, slots 1..10 the fill brushes that
// follow colorSlots[1..10] and fillStyle. Brushes are values: dropping the set deletes them.

#include <array>

#include "platform/gdi/device_context.h"
#include "platform/handles.h"
#include "document/graph_document.h"

using BrushSet = std::array<gdi::Brush, 11>;

// Slots 1..10 by fillStyle: solid (1101), hatched in the slot colours with hatch style k mod 6
// (1102), or the monochrome patterns of fillPatternBits (1103). Any other style, which only an
// edited configuration file can give, makes solid brushes so that every slot holds a brush.
void MakeFillBrushes(const GraphDocument& doc, BrushSet& brushes);

// Stores the window's client rectangle into `rect`, makes a solid brush of the palette colour
// into `slot`, selects it, fills `rect` with it and makes the same colour the context's
// background colour.
void FillBackground(win::HWND window, gdi::DeviceContext& dc, gdi::Rect& rect, gdi::Brush& slot,
                    PaletteIndex color);
