#include "app/render_output.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/pdf_page.h"
#include "platform/files.h"
#include "platform/gdi/png_writer.h"

std::optional<RenderFormat> FormatOfOutput(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return RenderFormat::Png;
  if (extension == ".pdf") return RenderFormat::Pdf;
  return std::nullopt;
}

bool SaveRender(const gdi::PixelBuffer& pixels, const std::string& path, RenderFormat format) {
  const std::optional<std::string> bytes =
      format == RenderFormat::Png ? gdi::EncodePng(pixels) : EncodePdfPage(pixels);
  return bytes && win::ReplaceFile(path, *bytes);
}
