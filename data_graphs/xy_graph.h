#pragma once
// The XY graph engine: a framed x-y chart of the point set with five divisions per axis, ticks,
// numeric labels, an optional dot grid, curves told apart by their point symbols, the titles and
// the annotations. One XYGraph lives for one drawing. The X/Y line graph and the F-2D plot draw
// through DrawXYGraph; the area graph runs the steps it needs itself and draws its own areas in
// place of the grid and the curves.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

// The plotted range of the current drawing.
struct PlotRange {
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
};

struct XYGraphSettings {
  std::int16_t pointCount = 0;  // points 1..pointCount are drawn
  PaletteIndex axisColor = 0;   // frame, ticks, labels, grid dots and titles
  PaletteIndex firstCurveColor = 0;
  PaletteIndex backgroundColor = 0;  // kept only; the caller paints the background
  std::string_view mainTitle;
  std::int16_t connectLines = 1;  // 1 = join the points of a curve
  std::int16_t showSymbols = 0;   // 1 = write each point's symbol character
  std::string_view horizontalTitle;
  std::string_view verticalTitle;
  std::int16_t autoScale = 1;  // nonzero: range from the data; 0: the document's range, clipped
};

class XYGraph {
 public:
  static constexpr int kCurvePens = 10;
  static constexpr std::int16_t kDivisions = 5;

  // Reads the metrics of the font selected in `dc` and makes the pens. The texts in `settings`
  // must outlive the object.
  XYGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
          const XYGraphSettings& settings);
  // Deletes the pens and regions, putting back the pen and font the context had at creation.
  ~XYGraph();
  XYGraph(const XYGraph&) = delete;
  XYGraph& operator=(const XYGraph&) = delete;

  void ComputeRange();
  void DrawAxes();  // also fixes the margins every later step uses
  void DrawGrid();
  void ComputeScreenPoints();
  void DrawCurves();
  void DrawTitles();

  [[nodiscard]] std::int16_t Width() const { return width_; }
  [[nodiscard]] std::int16_t Height() const { return height_; }
  [[nodiscard]] std::int16_t LeftMargin() const { return leftMargin_; }
  [[nodiscard]] std::int16_t TopMargin() const { return topMargin_; }
  [[nodiscard]] std::int16_t CharWidth() const { return charWidth_; }
  [[nodiscard]] std::int16_t ShowSymbols() const { return settings_.showSymbols; }
  [[nodiscard]] PaletteIndex AxisColor() const { return settings_.axisColor; }
  [[nodiscard]] const gdi::Pen& AxisPen() const { return axisPen_; }
  [[nodiscard]] const PlotRange& Range() const { return range_; }
  [[nodiscard]] std::int16_t PointCount() const { return pointCount_; }

 private:
  // The exact device position of point i before it is stored as a 16-bit pixel.
  [[nodiscard]] double ExactX(int i) const;
  [[nodiscard]] double ExactY(int i) const;
  void DrawYLabels();
  void DrawXLabels();
  void DrawTicks();
  void WriteSymbol(int i, char symbol);
  void JoinToPrevious(int i);

  GraphDocument& doc_;
  gdi::DeviceContext& dc_;
  gdi::TextMetrics textMetrics_;
  gdi::Rect bounds_;
  XYGraphSettings settings_;
  std::int16_t pointCount_ = 0;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  std::int16_t leftMargin_ = 0;
  std::int16_t topMargin_ = 0;
  std::int16_t charWidth_ = 0;
  std::int16_t curveIndex_ = 0;
  gdi::Pen axisPen_;
  std::array<gdi::Pen, kCurvePens> curvePens_;
  gdi::Region clipRegion_;
  gdi::Region fullRegion_;
  gdi::GdiObject originalPen_;
  gdi::GdiObject originalFont_;
  PlotRange range_;
  // Device position = a * value + b (ComputeScreenPoints).
  double ax_ = 0.0, bx_ = 0.0, ay_ = 0.0, by_ = 0.0;
  bool flat_ = false;
};

// Draws one chart of points 1..settings.pointCount of the document's point set into `bounds`.
// Reports "Insufficient Memory to Create XY Graph" and draws nothing when the engine cannot be
// made.
void DrawXYGraph(GraphDocument& doc, gdi::DeviceContext& dc, const gdi::Rect& bounds,
                 const XYGraphSettings& settings);
