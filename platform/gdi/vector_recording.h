#pragma once
// What a vector device receives: every primitive drawn on a device context that records
// (DeviceContext::SetRecording) is kept here as device-space geometry with its pen, brush,
// text and clip, in drawing order, beside the pixels the context paints as usual. A writer
// (PDF, SVG, a printer) replays the list; nothing here knows any output format.
//
// Coordinates are device pixels as doubles: pixel (x, y) covers [x, x + 1) x [y, y + 1), so a
// one-pixel line through pixel centres runs along x + 0.5.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixel_buffer.h"

namespace gdi {

struct PointF {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// One step of an outline. An arc follows the ellipse inscribed in `box` from `startDegrees`
// through `sweepDegrees` (counter-clockwise as seen on the page when positive; angles are the
// ellipse's parametric angles with 0 at three o'clock), joined to the point before it.
struct PathStep {
  enum class Kind { Move, Line, Arc, Close };
  Kind kind = Kind::Move;
  PointF point;
  RectF box;
  double startDegrees = 0;
  double sweepDegrees = 0;
};

class VectorPath {
 public:
  VectorPath& MoveTo(PointF p);
  VectorPath& LineTo(PointF p);
  VectorPath& ArcTo(const RectF& box, double startDegrees, double sweepDegrees);
  VectorPath& Close();
  // A closed rectangle of whole device pixels.
  VectorPath& AddRect(const Rect& r);
  [[nodiscard]] std::span<const PathStep> Steps() const { return steps_; }
  [[nodiscard]] bool Empty() const { return steps_.empty(); }

 private:
  std::vector<PathStep> steps_;
};

struct VectorPen {
  ColorRef color = kBlack;
  double width = 1;            // device pixels
  std::vector<double> dashes;  // on, off, on, ... in device pixels; empty = solid
  double dashOffset = 0;       // how far into the dash pattern the outline starts
  ColorRef gapColor = kWhite;  // dash gaps, painted only when paintGaps
  bool paintGaps = false;
  bool round = false;  // round ends and joins (wide pens)
};

// The brush as it lands: solid colour, or an 8 x 8 cell (bit set: `set` colour for patterns,
// the hatch colour for hatches; bit clear: `clear`, or nothing when !paintGaps). Cells are
// aligned to the device origin and `cellPixels` device pixels wide per bit.
struct VectorBrush {
  BrushKind kind = BrushKind::Solid;
  ColorRef color = kBlack;
  ColorRef set = kBlack;
  ColorRef clear = kWhite;
  bool paintGaps = true;
  std::array<std::uint8_t, 8> rows{};
  int cellPixels = 1;
};

enum class FillRule { EvenOdd, Winding };

struct ShapeOp {
  VectorPath path;
  std::optional<VectorBrush> fill;
  std::optional<VectorPen> stroke;
  FillRule rule = FillRule::EvenOdd;
  Rect clip;
};

// One font file at one size, as the text's glyphs were rasterised from it.
using TextFont = OutlineFont;

struct TextGlyph {
  char32_t character = 0;
  double x = 0;  // the pen position on the baseline
  int font = 0;  // index into TextOp::fonts
};

// Characters as text in font files; what has no outline comes as shapes instead.
struct TextOp {
  std::vector<TextFont> fonts;
  std::vector<TextGlyph> glyphs;
  double baseline = 0;
  ColorRef color = kBlack;
  Rect clip;
};

// Pixels drawn into `dest` (scaled to it, nearest pixel), seen through `clip`.
struct ImageOp {
  PixelBuffer pixels;
  Rect dest;
  Rect clip;
};

using VectorOp = std::variant<ShapeOp, TextOp, ImageOp>;

class VectorRecording {
 public:
  explicit VectorRecording(int width = 0, int height = 0) : width_(width), height_(height) {}

  void Add(VectorOp op) { ops_.push_back(std::move(op)); }
  void Clear() { ops_.clear(); }
  [[nodiscard]] std::span<const VectorOp> Ops() const { return ops_; }

  // The page in device pixels.
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // Device pixels per pixel of pen dashes and brush cells: on a printer, styles keep the size
  // they have on the screen instead of shrinking to the printer's dots.
  [[nodiscard]] int StyleScale() const { return styleScale_; }
  void SetStyleScale(int scale) { styleScale_ = scale > 0 ? scale : 1; }

 private:
  int width_;
  int height_;
  int styleScale_ = 1;
  std::vector<VectorOp> ops_;
};

// The union of pixel runs as a path of rectangles: runs of equal extent on successive rows
// become one rectangle. Each run is (y, x0, x1) covering pixels [x0, x1) of row y; runs come
// row by row, top down.
struct PixelRun {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};
[[nodiscard]] VectorPath PathOfRuns(std::span<const PixelRun> runs);

}  // namespace gdi
