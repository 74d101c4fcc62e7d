#pragma once
// The picture files vortelin-render writes, by the output file's extension: PNG holds the
// window's pixels exactly; PDF and SVG hold the same drawing as vectors (text as text).

#include <optional>
#include <string>

#include "app/vector_writer.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/vector_recording.h"

enum class RenderFormat { Png, Pdf, Svg };

// By the extension, any letter case: .png, .pdf or .svg; nothing for any other.
[[nodiscard]] std::optional<RenderFormat> FormatOfOutput(const std::string& path);
[[nodiscard]] inline bool IsVectorFormat(RenderFormat format) {
  return format != RenderFormat::Png;
}

// Encodes the picture (the vector formats from `vectors` with `writer`, which they need) and
// replaces `path` with it (a temporary file renamed over it), so a failure leaves no file
// behind. False when anything failed.
[[nodiscard]] bool SaveRender(const gdi::PixelBuffer& pixels, const gdi::VectorRecording* vectors,
                              const std::string& path, RenderFormat format,
                              const VectorWriter* writer = nullptr);
