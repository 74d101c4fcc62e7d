#pragma once
// The picture files vortelin-render writes, by the output file's extension.

#include <optional>
#include <string>

#include "platform/gdi/pixel_buffer.h"

enum class RenderFormat { Png, Pdf };

// By the extension, any letter case: .png or .pdf; nothing for any other.
[[nodiscard]] std::optional<RenderFormat> FormatOfOutput(const std::string& path);

// Encodes the picture and replaces `path` with it (a temporary file renamed over it), so a
// failure leaves no file behind. False when anything failed.
[[nodiscard]] bool SaveRender(const gdi::PixelBuffer& pixels, const std::string& path,
                              RenderFormat format);
