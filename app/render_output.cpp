/*
 * Chooses the output format from the file name and writes the picture. PNG comes from the pixel
 * buffer, while PDF and SVG come from the vector recording through the loaded writer; the file is
 * replaced only when encoding succeeded.
 */
#include "app/render_output.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/png_writer.h"

namespace {
constexpr const char* kDocumentTitle = "VORTELIN";
}  // namespace

std::optional<RenderFormat> FormatOfOutput(const std::string& path) {
  // extension() takes the last suffix, so "plot.tar.PNG" gives ".PNG", which is then lowered to
  // ".png"; a name without a dot matches nothing.
  std::string extension = std::filesystem::path(path).extension().string();
  // Going through unsigned char keeps tolower defined for bytes above 127.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return RenderFormat::Png;
  if (extension == ".pdf") return RenderFormat::Pdf;
  if (extension == ".svg") return RenderFormat::Svg;
  return std::nullopt;
}

bool SaveRender(const gdi::PixelBuffer& pixels, const gdi::VectorRecording* vectors,
                const std::string& path, RenderFormat format, const VectorWriter* writer) {
  std::optional<std::string> bytes;
  switch (format) {
    case RenderFormat::Png:
      bytes = gdi::EncodePng(pixels);
      break;
    case RenderFormat::Pdf:
    case RenderFormat::Svg:
      // One device pixel a pixel of the window at the screen's resolution.
      if (vectors && writer)
        bytes = writer->Write(*vectors,
                              format == RenderFormat::Pdf ? vector_output::VectorFileKind::Pdf
                                                          : vector_output::VectorFileKind::Svg,
                              gdi::kScreenDpi, kDocumentTitle);
      break;
  }
  // When a vector format lacks the recording or the writer, or encoding fails, bytes stays empty
  // and the file is not touched.
  return bytes && win::ReplaceFile(path, *bytes);
}
