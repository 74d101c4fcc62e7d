#pragma once
// Text in the selected font: set glyph pixels in the text colour; in opaque mode the text's
// cell (advance width x font height) first in the background colour. The reference point is
// placed by the text alignment; TA_UPDATECP draws at, and advances, the current position.

#include <string_view>

#include "platform/gdi/device_context.h"

namespace gdi {

// The names the program's code uses for the font records.
using TEXTMETRIC = TextMetrics;
using LOGFONT = LogFont;

bool TextOut(DeviceContext& dc, int x, int y, std::string_view text);
// ETO_OPAQUE fills `rect` with the background colour first; ETO_CLIPPED keeps the glyphs
// inside `rect`. `rect` may be null when no option needs it.
bool ExtTextOut(DeviceContext& dc, int x, int y, unsigned options, const Rect* rect,
                std::string_view text);
bool GetTextMetrics(const DeviceContext& dc, TextMetrics& out);
// Width and height of the text in the selected font.
[[nodiscard]] Size GetTextExtent(const DeviceContext& dc, std::string_view text);

}  // namespace gdi
