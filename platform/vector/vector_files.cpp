/*
 * Turns a recording into the bytes of a PDF or SVG file. Each writer points a Qt paint device at
 * an in-memory buffer and sizes the page or canvas from the recording. It then replays the
 * recording through PaintRecording, with the text and pattern modes that suit the format, and
 * copies out the buffer. The painter and device live in an inner block, so they have finished
 * writing into the buffer before its bytes are read. A non-positive size, a painter that fails to
 * begin or end, or an empty buffer gives nullopt.
 */
#include "platform/vector/vector_files.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <numeric>

#include "platform/vector/vector_painter.h"

namespace vector_output {
namespace {

QString FromBytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// An empty buffer counts as no file, so a writer that produced nothing reports failure.
std::optional<std::string> BytesOf(const QByteArray& bytes) {
  if (bytes.isEmpty()) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::optional<std::string> PdfOfRecording(const gdi::VectorRecording& recording, int dpi,
                                          std::string_view title) {
  if (recording.Width() <= 0 || recording.Height() <= 0 || dpi <= 0) return std::nullopt;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    writer.setTitle(FromBytes(title));
    writer.setCreator(QStringLiteral("VORTELIN"));
    // Whole points, and whole pixels in them, so the drawing stays on the pixel grid: the
    // sheet grows by up to a few pixels of white at the right and the bottom.
    const auto points = [dpi](int pixels) {
      // Example at 300 dpi: the gcd is 12, so a step is 25 pixels, exactly 6 points; a width of
      // 1001 pixels rounds up to 1025 and gives 246 points, while 1000 stays 1000 pixels, 240
      // points.
      const int g = std::gcd(dpi, 72);
      const int step = dpi / g;  // pixels in a whole number of points
      return static_cast<double>((pixels + step - 1) / step * step) * 72.0 / dpi;
    };
    const QSizeF sheet(points(recording.Width()), points(recording.Height()));
    writer.setPageLayout(QPageLayout(QPageSize(sheet, QPageSize::Point, QString(),
                                               QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    // Returning here discards whatever the writer had put into the buffer.
    if (!painter.begin(&writer)) return std::nullopt;
    // PDF keeps text as glyph runs of the embedded fonts and draws patterns as squares of their
    // set pixels.
    PaintRecording(painter, recording, TextMode::Glyphs, PatternMode::Squares);
    if (!painter.end()) return std::nullopt;
  }
  return BytesOf(bytes);
}

std::optional<std::string> SvgOfRecording(const gdi::VectorRecording& recording,
                                          std::string_view title) {
  if (recording.Width() <= 0 || recording.Height() <= 0) return std::nullopt;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Size and view box are both the recording's pixel size, so one user unit is one device pixel.
    generator.setSize(QSize(recording.Width(), recording.Height()));
    generator.setViewBox(QRect(0, 0, recording.Width(), recording.Height()));
    generator.setResolution(96);
    generator.setTitle(FromBytes(title));
    generator.setDescription(QStringLiteral("Drawn by VORTELIN"));
    QPainter painter;
    if (!painter.begin(&generator)) return std::nullopt;
    // SVG gets text as strings naming the family and patterns as pictures, since the generator has
    // no tiled brushes.
    PaintRecording(painter, recording, TextMode::Strings, PatternMode::Pictures);
    if (!painter.end()) return std::nullopt;
  }
  return BytesOf(bytes);
}

}  // namespace vector_output
