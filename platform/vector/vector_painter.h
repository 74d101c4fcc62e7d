#pragma once
// Replays a vector recording on a QPainter whose units are the recording's device pixels
// (a PDF writer at the device's resolution, an SVG generator, a printer).

#include "platform/gdi/vector_recording.h"

class QPainter;

namespace vector_output {

enum class TextMode {
  Glyphs,  // positioned glyph runs of the embedded font files (PDF, printers)
  Strings  // text elements naming the font family, at the recorded pen positions (SVG)
};

void PaintRecording(QPainter& painter, const gdi::VectorRecording& recording, TextMode text);

}  // namespace vector_output
