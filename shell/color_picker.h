#pragma once
// The colour picker (template ABOUTBOX2): the 64 palette colours as an 8 x 8 grid of swatches
// and a preview of the colour under selection. The request's command names the colour field it
// edits (a numbered slot through the request's entry). It ends with IDOK, or IDCANCEL when
// cancelled (which ends a repeated round).

#include "platform/handles.h"
#include "platform/messages.h"
#include "document/graph_document.h"
#include "shell/dialog_request.h"

// The picker's working state while it is open.
struct ColorPickerState {
  PaletteIndex picked = 0;  // the colour under selection
  // Counts the dialog's messages from 1 until the swatches are painted; 0 once they are.
  std::int16_t paintDelay = 0;
};

// Paints the 64 swatches into `control`, colour 8 x row + column in each cell.
void PaintSwatchGrid(win::HWND control);
// Paints the whole of `control` in palette colour `color`.
void PaintPreview(win::HWND control, PaletteIndex color);

// The palette index a click at (x, y) in the grid's client coordinates picks: fixed 24-pixel
// cells from an offset of 6, divisions truncating; anything outside 0..63 gives 0.
[[nodiscard]] PaletteIndex PickedColorAt(int x, int y);

// The dialog procedure over `doc`, keeping its working state in `state`.
win::BOOL ColorPickerDialogProc(GraphDocument& doc, ColorPickerState& state,
                                const DialogRequest& request, win::HWND dialog, win::UINT message,
                                win::WPARAM wParam, win::LPARAM lParam);
