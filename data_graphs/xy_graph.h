#pragma once
// The XY graph engine: a framed x-y chart of the point set with five divisions per axis, ticks,
// numeric labels, an optional dot grid, curves told apart by their point symbols, and the axis
// titles. One XYGraph lives for one drawing. The X/Y line graph and the F-2D plot draw through
// DrawXYGraph; the area graph runs the steps it needs itself and draws its own areas in place of
// the grid and the curves. The main title goes first, then the axis titles, then the
// annotations: the paint draws all three after the engine returns (DrawAxisTitles).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/data_sets.h"
#include "document/graph_drawing.h"
#include "platform/gdi/device_context.h"


struct XYGraphInput {
  const DataSets& data;         // x, y and symbol of each point
  std::int16_t pointCount = 0;  // points 1..pointCount are drawn
  PaletteIndex axisColor = 0;   // frame, ticks, labels, grid dots and titles
  PaletteIndex firstCurveColor = 0;
  std::int16_t connectLines = 1;  // 1 = join the points of a curve
  std::int16_t showSymbols = 0;   // 1 = write each point's symbol character
  std::int16_t showGrid = 1;      // 1 = the dot grid
  std::string_view horizontalTitle;
  std::string_view verticalTitle;
  std::int16_t autoScale = 1;  // nonzero: range from the data; 0: `range`, clipped
  PlotRange range;
  ColorSlots colorSlots{};  // curve k (from 0) in colorSlots[(k mod 10) + 1]
};

// The axis titles as the engine placed them, in the axis colour and the font the drawing had
// selected last.
struct AxisTitles {
  PaletteIndex color = 0;
  std::string horizontal;
  std::string vertical;
  gdi::Point horizontalAt{};
  gdi::Point verticalAt{};
  gdi::GdiObject font;
};

struct XYGraphResult {
  PlotRange range;
  ScreenPoints points;
  std::optional<std::int16_t> activeColorSlots;  // the curves (areas) drawn; unset on an error
  TitlePlacement title;
  AxisTitles axisTitles;
  DrawingError error;
};

class XYGraph {
 public:
  static constexpr int kCurvePens = 10;
  static constexpr std::int16_t kDivisions = 5;

  // Reads the metrics of the font selected in `dc` and makes the pens. The input must outlive
  // the object.
  XYGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds, const XYGraphInput& input);
  // Deletes the pens and regions, putting back the pen and font the context had at creation.
  ~XYGraph();
  XYGraph(const XYGraph&) = delete;
  XYGraph& operator=(const XYGraph&) = delete;

  void ComputeRange();
  void DrawAxes();  // also fixes the margins every later step uses
  void DrawGrid();
  void ComputeScreenPoints();
  void DrawCurves();
  // Where the main title and the axis titles go (drawn later, by DrawAxisTitles).
  void PlaceTitles();

  [[nodiscard]] std::int16_t Width() const { return width_; }
  [[nodiscard]] std::int16_t Height() const { return height_; }
  [[nodiscard]] std::int16_t LeftMargin() const { return leftMargin_; }
  [[nodiscard]] std::int16_t TopMargin() const { return topMargin_; }
  [[nodiscard]] std::int16_t CharWidth() const { return charWidth_; }
  [[nodiscard]] std::int16_t ShowSymbols() const { return input_.showSymbols; }
  [[nodiscard]] PaletteIndex AxisColor() const { return input_.axisColor; }
  [[nodiscard]] const gdi::Pen& AxisPen() const { return axisPen_; }
  [[nodiscard]] const PlotRange& Range() const { return result_.range; }
  [[nodiscard]] std::int16_t PointCount() const { return pointCount_; }
  [[nodiscard]] const ScreenPoints& Points() const { return result_.points; }
  [[nodiscard]] const DataSets& Data() const { return input_.data; }
  // What the drawing hands back; the engine is done with it.
  [[nodiscard]] XYGraphResult TakeResult() { return std::move(result_); }

 private:
  // The exact device position of point i before it is stored as a 16-bit pixel.
  [[nodiscard]] double ExactX(int i) const;
  [[nodiscard]] double ExactY(int i) const;
  void DrawYLabels();
  void DrawXLabels();
  void DrawTicks();
  void WriteSymbol(int i, char symbol);
  void JoinToPrevious(int i);

  gdi::DeviceContext& dc_;
  gdi::TextMetrics textMetrics_;
  gdi::Rect bounds_;
  const XYGraphInput& input_;
  XYGraphResult result_;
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
  // Device position = a * value + b (ComputeScreenPoints).
  double ax_ = 0.0, bx_ = 0.0, ay_ = 0.0, by_ = 0.0;
  bool flat_ = false;
};

// Draws one chart of points 1..input.pointCount of the point set into `bounds`. When the engine
// cannot be made the error is "Insufficient Memory to Create XY Graph" and nothing is drawn.
[[nodiscard]] XYGraphResult DrawXYGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                                        const XYGraphInput& input);

// The axis titles of an XY or area graph, drawn after the main title.
void DrawAxisTitles(gdi::DeviceContext& dc, const AxisTitles& titles);
