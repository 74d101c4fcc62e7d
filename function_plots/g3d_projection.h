#pragma once
// The oblique projection of the G-3D surface: x runs to the right, y runs up and to the right
// (yMin is the front curve), z runs straight up. All widths are the program's 16-bit ones and
// the integer divisions round toward zero, as the pixel positions depend on them.

#include <cstdint>

#include "platform/gdi/geometry.h"

struct G3DRanges {
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
  double zMin = 0.0;
  double zMax = 0.0;
};

// False when a range has equal ends or is not a finite span: the projection would divide by
// zero or by something that is not a number.
[[nodiscard]] bool RangesProjectable(const G3DRanges& ranges);

// Where one curve (one y value) starts on the screen.
struct CurveOrigin {
  std::int16_t u = 0;
  std::int16_t v = 0;
};

// Device coordinates are held in the 16-bit range; columns are the horizon's 0..1024.
constexpr int kLastHorizonColumn = 1024;

class G3DProjection {
 public:
  // `clientRight` and `clientBottom` are the drawing area's size; each is used up to 1024.
  // The ranges must be projectable.
  G3DProjection(int clientRight, int clientBottom, const G3DRanges& ranges);

  [[nodiscard]] CurveOrigin OriginOf(double y) const;
  // Height above the curve's base line: -zs at zMin, +zs at zMax. A height that is not a
  // finite number is an arithmetic fault (CalculationError).
  [[nodiscard]] double HeightOf(double value) const;
  // The device point of sample x of the curve at `origin` with height `h`; truncated toward
  // zero and kept within 16 bits; a column left of the window (or beyond the horizon) is held
  // at the horizon's first (or last) column.
  [[nodiscard]] gdi::Point Project(CurveOrigin origin, double x, double h) const;

  [[nodiscard]] std::int16_t Width() const { return width_; }
  [[nodiscard]] std::int16_t Height() const { return height_; }
  [[nodiscard]] double ZScale() const { return zs_; }

 private:
  G3DRanges ranges_;
  std::int16_t width_;   // W
  std::int16_t height_;  // H
  std::int16_t cx_;
  std::int16_t by_;
  double zs_;
  std::int16_t heightSpan_;  // H'
  std::int16_t widthSpan_;   // W'
};

// The colour band (1..6) of a height: six equal slices of -zs..zs; a height on a boundary
// belongs to the band above it.
[[nodiscard]] int BandOf(double h, double zs);
