/*
 * Encodes a picture as a one-page PDF held in memory. CompressedRgb packs the pixels into 8-bit
 * RGB and deflates them with zlib. EncodePdfPage then writes five numbered objects and records
 * each one's byte offset for the cross-reference table, so the numbers the objects refer to
 * (catalog 1, pages 2, page 3, image 4, contents 5) depend on the order of the `object` calls.
 */
#include "app/pdf_page.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

// Rows go top to bottom, three bytes per pixel, which is the sample order of a PDF image with no
// extra transform; nothing is returned when compress2 fails.
std::optional<std::string> CompressedRgb(const gdi::PixelBuffer& pixels) {
  std::vector<Bytef> rgb;
  rgb.reserve(static_cast<std::size_t>(pixels.Width()) * static_cast<std::size_t>(pixels.Height()) * 3);
  for (int y = 0; y < pixels.Height(); ++y)
    for (const gdi::ColorRef c : pixels.Row(y)) {
      rgb.push_back(gdi::GetRValue(c));
      rgb.push_back(gdi::GetGValue(c));
      rgb.push_back(gdi::GetBValue(c));
    }
  // compressBound gives the worst-case output size; compress2 then lowers `size` to the bytes it
  // actually wrote, and the string is cut to that.
  uLongf size = compressBound(static_cast<uLong>(rgb.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rgb.data(),
                static_cast<uLong>(rgb.size()), Z_BEST_SPEED) != Z_OK)
    return std::nullopt;
  packed.resize(size);
  return packed;
}

// Builds one line or header with snprintf into a fixed 160-byte buffer; every format used here is
// short.
std::string Format(const char* format, auto... values) {
  char text[160];
  const int n = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, static_cast<std::size_t>(n));
}

}  // namespace

std::optional<std::string> EncodePdfPage(const gdi::PixelBuffer& pixels) {
  // A zero-sized buffer would give an empty image and page, so it yields nothing.
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return std::nullopt;
  const std::optional<std::string> image = CompressedRgb(pixels);
  if (!image) return std::nullopt;
  // Points of 1/72 inch for pixels at 96 per inch.
  const double width = pixels.Width() * 0.75, height = pixels.Height() * 0.75;
  // The cm operator scales the image's unit square to the page, for example 800 x 600 pixels to
  // 600 x 450 points.
  const std::string content = Format("q %.2f 0 0 %.2f 0 0 cm /Im1 Do Q\n", width, height);

  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  // Appends object N, where N is the count of offsets after the push, so the first object is 1 and
  // the offset is taken before its text.
  auto object = [&](const std::string& body) {
    offsets.push_back(pdf.size());
    pdf += Format("%zu 0 obj\n", offsets.size()) + body + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object(Format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.2f %.2f] ", width, height) +
         "/Resources << /XObject << /Im1 4 0 R >> >> /Contents 5 0 R >>");
  object(Format("<< /Type /XObject /Subtype /Image /Width %d /Height %d ", pixels.Width(),
                pixels.Height()) +
         Format("/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length %zu >>\n",
                image->size()) +
         "stream\n" + *image + "\nendstream");
  object(Format("<< /Length %zu >>\nstream\n", content.size()) + content + "endstream");

  // startxref must give the byte offset of the xref keyword, so it is taken before the table is
  // appended.
  const std::size_t xref = pdf.size();
  // Object 0 is the free head of the list, with generation 65535; the table holds one more entry
  // than there are objects.
  pdf += Format("xref\n0 %zu\n0000000000 65535 f \n", offsets.size() + 1);
  // Each entry is exactly 20 bytes: ten offset digits, a space, five generation digits, a space,
  // n, a space and a newline.
  for (const std::size_t offset : offsets) pdf += Format("%010zu 00000 n \n", offset);
  // %%%% in the format becomes %% in the output, ending the file with the %%EOF marker.
  pdf += Format("trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%zu\n%%%%EOF\n",
                offsets.size() + 1, xref);
  return pdf;
}
