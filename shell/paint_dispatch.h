#pragma once
// Every WM_PAINT of the main window: the graph of the current kind, the print of a graph, the
// start screen, the image view, or nothing.

#include "platform/handles.h"
#include "document/graph_document.h"

class PcxImage;
class ImageView;

// What the image view paints: the picture and the view's scroll position.
struct ImageToPaint {
  const PcxImage* image = nullptr;
  const ImageView* view = nullptr;
};

// Paints by displayState. While one of the program's message boxes is up the paint only blanks
// the display state. Drawing a graph records its kind in lastGraphKind. A print state draws and
// prints once (printPaintCount counts the paints) and stays blank after that.
void PaintDispatch(GraphDocument& doc, win::HWND window, ImageToPaint image = {});
