#pragma once
// A recording as a one-page PDF file (fonts embedded, text as text) or SVG file. No Qt here;
// both need a Qt GUI application (gui_session.h gives one where there is none).

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/vector_recording.h"

namespace vector_output {

// The page is the recording's size at `dpi` device pixels per inch (rounded up to whole points
// on the pixel grid).
[[nodiscard]] std::optional<std::string> PdfOfRecording(const gdi::VectorRecording& recording,
                                                        int dpi, std::string_view title);
// Sized in pixels (one user unit a device pixel) at 96 per inch.
[[nodiscard]] std::optional<std::string> SvgOfRecording(const gdi::VectorRecording& recording,
                                                        std::string_view title);

}  // namespace vector_output
