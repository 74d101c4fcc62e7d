/*
 * Replays each operation of a recording onto a QPainter through a visitor that keeps the last clip
 * and a font cache across operations. Shapes become Qt paths, filled with a solid, tiled, picture
 * or square-run brush and then stroked. Text is split into runs of glyphs sharing a font, drawn as
 * glyph runs at the recorded positions or as strings that restart wherever the advances drift.
 * Images are drawn as opaque RGB pictures. PaintRecording saves and restores the painter around
 * the replay, so the clipping and hints set here do not reach the caller.
 */
#include "platform/vector/vector_painter.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>
#include <variant>

#include "platform/vector/vector_fonts.h"

namespace vector_output {
namespace {

QColor ColorOf(gdi::ColorRef c) {
  return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

QPainterPath PathOf(const gdi::VectorPath& path, gdi::FillRule rule) {
  QPainterPath out;
  // Winding maps to Qt's nonzero rule, and every other rule to even-odd.
  out.setFillRule(rule == gdi::FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  for (const gdi::PathStep& step : path.Steps()) {
    switch (step.kind) {
      case gdi::PathStep::Kind::Move:
        out.moveTo(step.point.x, step.point.y);
        break;
      case gdi::PathStep::Kind::Line:
        out.lineTo(step.point.x, step.point.y);
        break;
      case gdi::PathStep::Kind::Arc:
        // QPainterPath::arcTo joins the arc's start to the current point with a line when they
        // differ.
        out.arcTo(QRectF(QPointF(step.box.left, step.box.top),
                         QPointF(step.box.right, step.box.bottom)),
                  step.startDegrees, step.sweepDegrees);
        break;
      case gdi::PathStep::Kind::Close:
        out.closeSubpath();
        break;
    }
  }
  return out;
}

// Hatch and pattern brushes tile their 8 x 8 cell from the device origin, as on the pixels.
QBrush BrushOf(const gdi::VectorBrush& brush) {
  if (brush.kind == gdi::BrushKind::Solid) return QBrush(ColorOf(brush.color));
  const bool pattern = brush.kind == gdi::BrushKind::Pattern;
  // For a pattern, set bits take the set colour and clear bits the clear colour. For a hatch, set
  // bits take the brush colour, and gaps are transparent unless paintGaps asks for the clear
  // colour.
  const QColor on = ColorOf(pattern ? brush.set : brush.color);
  const QColor off = pattern || brush.paintGaps ? ColorOf(brush.clear) : QColor(Qt::transparent);
  const int scale = std::max(1, brush.cellPixels);
  QImage cell(8 * scale, 8 * scale, QImage::Format_ARGB32);
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      // Each row is a byte whose top bit is the leftmost column; with cellPixels 2 the cell is 16
      // x 16, and pixel (5, 3) reads the third bit from the left of row 1.
      const bool bit = ((brush.rows[static_cast<std::size_t>(y / scale)] << (x / scale)) & 0x80u) != 0;
      cell.setPixelColor(x, y, bit ? on : off);
    }
  return QBrush(cell);
}

QPen PenOf(const gdi::VectorPen& pen, const QColor& color, bool dashed) {
  QPen out(color);
  out.setWidthF(pen.width);
  out.setCapStyle(pen.round ? Qt::RoundCap : Qt::FlatCap);
  out.setJoinStyle(pen.round ? Qt::RoundJoin : Qt::MiterJoin);
  if (dashed && !pen.dashes.empty()) {
    // Qt measures dashes in pen widths.
    QList<qreal> dashes;
    // Example: a 6-pixel dash of a 2-pixel pen becomes 3 pen widths.
    for (const double d : pen.dashes) dashes.push_back(d / pen.width);
    out.setDashPattern(dashes);
    out.setDashOffset(pen.dashOffset / pen.width);
  }
  return out;
}

class Replay {
 public:
  Replay(QPainter& painter, const gdi::VectorRecording& recording, TextMode text,
         PatternMode patterns)
      : p_(painter),
        page_{0, 0, recording.Width(), recording.Height()},
        text_(text),
        patterns_(patterns) {}

  void operator()(const gdi::ShapeOp& op) {
    Clip(op.clip);
    const QPainterPath path = PathOf(op.path, op.rule);
    // Non-solid fills go to the mode's replacement; in Tiles mode, and for solid brushes, the path
    // is filled directly.
    if (op.fill) {
      if (patterns_ == PatternMode::Pictures && op.fill->kind != gdi::BrushKind::Solid)
        FillAsPicture(path, *op.fill, op.clip);
      else if (patterns_ == PatternMode::Squares && op.fill->kind != gdi::BrushKind::Solid)
        FillAsSquares(path, *op.fill, op.clip);
      else
        p_.fillPath(path, BrushOf(*op.fill));
    }
    if (op.stroke) {
      const gdi::VectorPen& pen = *op.stroke;
      // A dashed pen that paints its gaps is first stroked solid in the gap colour, then the
      // dashes are drawn over it.
      if (!pen.dashes.empty() && pen.paintGaps)
        p_.strokePath(path, PenOf(pen, ColorOf(pen.gapColor), false));
      p_.strokePath(path, PenOf(pen, ColorOf(pen.color), true));
    }
  }

  void operator()(const gdi::TextOp& op) {
    Clip(op.clip);
    p_.setPen(ColorOf(op.color));
    // Runs of glyphs from one font, each drawn with the recorded pen positions.
    std::size_t i = 0;
    // Only adjacent glyphs of the same font share a run, so fonts a, a, b, a make three runs.
    while (i < op.glyphs.size()) {
      std::size_t j = i;
      while (j < op.glyphs.size() && op.glyphs[j].font == op.glyphs[i].font) ++j;
      const gdi::OutlineFont& font = op.fonts[static_cast<std::size_t>(op.glyphs[i].font)];
      if (text_ == TextMode::Glyphs)
        DrawGlyphs(op, i, j, font);
      else
        DrawStrings(op, i, j, font);
      i = j;
    }
  }

  void operator()(const gdi::ImageOp& op) {
    Clip(op.clip);
    const gdi::PixelBuffer& px = op.pixels;
    // The image wraps the recording's pixels in place, 4 bytes each with the fourth ignored; the
    // RGB888 conversion makes the copy that is drawn, with no alpha.
    const QImage image(reinterpret_cast<const uchar*>(px.Data()), px.Width(), px.Height(),
                       static_cast<qsizetype>(px.Width()) * 4, QImage::Format_RGBX8888);
    p_.drawImage(QRectF(op.dest.left, op.dest.top, op.dest.Width(), op.dest.Height()),
                 image.convertToFormat(QImage::Format_RGB888));
  }

 private:
  void Clip(const gdi::Rect& clip) {
    // A clip equal to the previous operation's leaves the painter untouched.
    if (clip_ && *clip_ == clip) return;
    clip_ = clip;
    // A clip that covers the whole page turns clipping off rather than setting a page-sized
    // rectangle.
    if (clip.left <= page_.left && clip.top <= page_.top && clip.right >= page_.right &&
        clip.bottom >= page_.bottom) {
      p_.setClipping(false);
      return;
    }
    p_.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
  }

  // A pattern as a picture of the shape's pixels (transparent outside it), one picture pixel
  // a device pixel: Qt's SVG generator has no tiled brushes, and viewers smooth tiles drawn at
  // the pixels' own size.
  void FillAsPicture(const QPainterPath& path, const gdi::VectorBrush& brush,
                     const gdi::Rect& clip) {
    // The picture covers only the path's bounds inside the clip, rounded out to whole pixels.
    const QRect area = path.boundingRect().toAlignedRect().intersected(
        QRect(clip.left, clip.top, clip.Width(), clip.Height()));
    if (area.isEmpty()) return;
    QImage picture(area.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
      QPainter mask(&picture);
      // The mask painter is shifted by the area's corner, so the path in device coordinates lands
      // inside the picture.
      mask.translate(-area.topLeft());
      mask.setBrushOrigin(0, 0);
      mask.fillPath(path, BrushOf(brush));
    }
    p_.drawImage(area.topLeft(), picture);
  }

  // A pattern as its set pixels, squares merged into runs along each row, confined to the
  // shape, over its gaps' colour: pixel-aligned squares reach a rasteriser at the recording's
  // own resolution unsmoothed, where a tiled pattern's one-pixel lines come out blended.
  void FillAsSquares(const QPainterPath& path, const gdi::VectorBrush& brush,
                     const gdi::Rect& clip) {
    const QRect area = path.boundingRect().toAlignedRect().intersected(
        QRect(clip.left, clip.top, clip.Width(), clip.Height()));
    if (area.isEmpty()) return;
    const bool pattern = brush.kind == gdi::BrushKind::Pattern;
    const int scale = std::max(1, brush.cellPixels);
    const int cell = 8 * scale;
    const auto set = [&](int x, int y) {
      // The double modulo keeps negative coordinates in range: with a 16-pixel cell at scale 2, x
      // = -3 gives 13, and 13 / 2 is column 6.
      const int row = ((y % cell) + cell) % cell / scale;
      const int column = ((x % cell) + cell) % cell / scale;
      return ((brush.rows[static_cast<std::size_t>(row)] << column) & 0x80u) != 0;
    };
    QPainterPath squares;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right();) {
        if (!set(x, y)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x <= area.right() && set(x, y)) ++x;
        squares.addRect(start, y, x - start, 1);
      }
    p_.save();
    // Clipping to the path confines both the gap fill and the squares to the shape; save and
    // restore bring back the replay's own clip afterwards.
    p_.setClipPath(path, Qt::IntersectClip);
    if (pattern || brush.paintGaps) p_.fillRect(area, ColorOf(brush.clear));
    p_.fillPath(squares, ColorOf(pattern ? brush.set : brush.color));
    p_.restore();
  }

  // A narrower or wider em than tall is a horizontal scale about the run's start.
  [[nodiscard]] static double Stretch(const gdi::OutlineFont& font) {
    // Example: a font 8 pixels wide and 16 tall scales x by 0.5; a missing size leaves the scale
    // at 1.
    return font.yPixels > 0 && font.xPixels > 0 ? static_cast<double>(font.xPixels) / font.yPixels
                                                 : 1.0;
  }

  void DrawGlyphs(const gdi::TextOp& op, std::size_t from, std::size_t to,
                  const gdi::OutlineFont& font) {
    const QRawFont& raw = fonts_.EmbeddableFont(font);
    // A font Qt could not resolve draws nothing for its run.
    if (!raw.isValid()) return;
    const double x0 = op.glyphs[from].x, sx = Stretch(font);
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (std::size_t k = from; k < to; ++k) {
      const char32_t ch = op.glyphs[k].character;
      const QString s = QString::fromUcs4(&ch, 1);
      const QList<quint32> found = raw.glyphIndexesForString(s);
      // A character with no glyph in the font is dropped, and the other glyphs keep their recorded
      // positions.
      if (found.isEmpty()) continue;
      indexes.push_back(found.front());
      // Positions are relative to the run's first glyph and divided by the stretch, because the
      // painter scales x back by it: a glyph 10 pixels on at 0.5 stretch is placed at 20.
      positions.push_back(QPointF((op.glyphs[k].x - x0) / sx, 0));
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p_.save();
    p_.translate(x0, op.baseline);
    p_.scale(sx, 1);
    p_.drawGlyphRun(QPointF(0, 0), run);
    p_.restore();
  }

  // Text elements, a new one wherever the font's own advances would drift half a pixel from
  // the recorded positions.
  void DrawStrings(const gdi::TextOp& op, std::size_t from, std::size_t to,
                   const gdi::OutlineFont& font) {
    // Advances come from the file itself; the font set on the painter only names the family.
    const QRawFont& raw = fonts_.FileFont(font);
    const QFont qfont = fonts_.NamingFont(font);
    const double sx = Stretch(font);
    p_.setFont(qfont);
    std::size_t k = from;
    while (k < to) {
      const double x0 = op.glyphs[k].x;
      QString text;
      double x = x0;
      std::size_t m = k;
      // The first glyph always joins, since x starts at its own position, so each string takes at
      // least one glyph. Later glyphs join while they stay within half a pixel of the advanced x:
      // at 0.5 stretch, a 20-pixel advance predicts 10, and a glyph recorded at 10.6 starts a new
      // string.
      while (m < to && std::abs(op.glyphs[m].x - x) <= 0.5) {
        const char32_t ch = op.glyphs[m].character;
        const QString s = QString::fromUcs4(&ch, 1);
        text += s;
        const QList<quint32> found = raw.glyphIndexesForString(s);
        const QList<QPointF> advances =
            found.isEmpty() ? QList<QPointF>{} : raw.advancesForGlyphIndexes(found);
        // A character with no glyph adds no advance.
        x += (advances.isEmpty() ? 0.0 : advances.front().x()) * sx;
        ++m;
      }
      p_.save();
      p_.translate(x0, op.baseline);
      p_.scale(sx, 1);
      p_.drawText(QPointF(0, 0), text);
      p_.restore();
      k = m;
    }
  }

  QPainter& p_;
  gdi::Rect page_;
  TextMode text_;
  PatternMode patterns_;
  // Empty until the first operation, so the first clip is always applied.
  std::optional<gdi::Rect> clip_;
  // One catalog per replay, so each font is loaded at most once per recording.
  FontCatalog fonts_;
};

}  // namespace

void PaintRecording(QPainter& painter, const gdi::VectorRecording& recording, TextMode text,
                    PatternMode patterns) {
  painter.save();
  // Asks the paint engine to keep image pixels without lossy recompression.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  Replay replay(painter, recording, text, patterns);
  // std::visit calls the operator() of Replay that matches each operation's type.
  for (const gdi::VectorOp& op : recording.Ops()) std::visit(replay, op);
  painter.restore();
}

}  // namespace vector_output
