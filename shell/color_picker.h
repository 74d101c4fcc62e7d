#pragma once
// The colour picker (template ABOUTBOX2): the 64 palette colours as an 8 x 8 grid of swatches
// and a preview of the colour under selection. The command in displayState names the colour
// field it edits (numbered slots through dialogItem); Cancel sets dialogItem to -1.

#include "platform/handles.h"
#include "platform/messages.h"
#include "document/graph_document.h"

// Paints the 64 swatches into `control`, colour 8 x row + column in each cell.
void PaintSwatchGrid(win::HWND control);
// Paints the whole of `control` in palette colour `color`.
void PaintPreview(win::HWND control, PaletteIndex color);

// The palette index a click at (x, y) in the grid's client coordinates picks: fixed 24-pixel
// cells from an offset of 6, divisions truncating; anything outside 0..63 gives 0.
[[nodiscard]] PaletteIndex PickedColorAt(int x, int y);

// The dialog procedure over `doc`.
win::BOOL ColorPickerDialogProc(GraphDocument& doc, win::HWND dialog, win::UINT message,
                                win::WPARAM wParam, win::LPARAM lParam);
