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

enum class PatternMode {
  Tiles,     // hatch and pattern brushes as tiled patterns (pages at a printer's resolution)
  Pictures,  // as pictures of the filled pixels, exact at the recording's own resolution
  Squares    // as the squares of their set pixels inside the shape, also exact there
};

void PaintRecording(QPainter& painter, const gdi::VectorRecording& recording, TextMode text,
                    PatternMode patterns = PatternMode::Tiles);

}  // namespace vector_output
