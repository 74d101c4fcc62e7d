/*
 * Draws a bar chart from chartValues, stored sample by sample so that group g of sample s is
 * element (s - 1) x groups + g. DrawBarGraph clamps the group and sample counts, takes the value
 * range as given or from the data, and builds one BarLayout from it. The drawing steps then read
 * only that layout, the range and the input, in the order axes, bars, value labels, item titles
 * and legend, while a SelectionRestorer is held for the whole call.
 */
#include "data_graphs/bar_graph.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data_graphs/chart_helpers.h"
#include "data_graphs/xy_labels.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "document/drawing_helpers.h"
#include "document/palette.h"
#include "document/pixel_rounding.h"

namespace {

// Five divisions give six value labels and ticks; titles are cut to 10 and 15 characters, and bars
// are at least 5 pixels high.
constexpr int kValueDivisions = 5;
constexpr std::size_t kItemTitleLength = 10;
constexpr std::size_t kLegendTitleLength = 15;
constexpr int kMinimumBarHeight = 5;

// A flat range, such as the one from no values, puts every bar top and the single label at half
// height instead of dividing by zero.
struct ValueRange {
  double lo = 0.0;
  double hi = 0.0;
  [[nodiscard]] bool Flat() const { return hi == lo; }
};

// Where everything stands, in device units.
struct BarLayout {
  int width = 0;       // W
  int height = 0;      // H
  int charWidth = 0;   // cw
  int sideMargin = 0;  // m = W / 20
  int axisX = 0;       // a
  int top = 0;         // t, also the bottom margin
  int right = 0;       // r
  int unit = 0;        // the gap between samples
  int block = 0;       // the width of one sample's bars
  int half = 0;
  int third = 0;
  int twoThirds = 0;
  std::array<int, kChartCapacity + 1> barTop{};  // elements 1..N
  [[nodiscard]] int Base() const { return height - top; }
};

// With autoscaling off, the given yMin and yMax are used and scaledRange is not set; otherwise the
// range runs from the least to the greatest of elements 1..count, so 3, -2, 7 give -2..7, and it
// is handed back in scaledRange.
ValueRange FindRange(const BarGraphInput& input, int count, BarGraphResult& result) {
  const ChartValues& values = input.chartValues;
  if (input.autoScaling == 0) return ValueRange{input.yMin, input.yMax};
  // No values: there is no data range to show or to store.
  if (count == 0) return ValueRange{};
  ValueRange range{values[1], values[1]};
  for (int k = 1; k <= count; ++k) {
    range.lo = std::min(range.lo, values[k]);
    range.hi = std::max(range.hi, values[k]);
  }
  result.scaledRange = std::make_pair(range.lo, range.hi);
  return range;
}

// The widest value label. The walk up the range stops after the six labels there are, so a
// step too small to move a large value (1e20 + 0.2) cannot keep it going for ever.
int LabelWidth(const ValueRange& range) {
  int widest = static_cast<int>(FormatAxisLabel(range.lo).size());
  if (range.Flat()) return widest;
  const double step = (range.hi - range.lo) / kValueDivisions;
  double v = range.lo;
  for (int label = 0; label <= kValueDivisions && v <= range.hi; ++label) {
    widest = std::max(widest, static_cast<int>(FormatAxisLabel(v).size()));
    v += step;
  }
  return widest;
}

// For width 640, height 500, a character width of 8, a widest label of 5 characters and 4 samples:
// m = 32, a = 6 x 8 + 32 = 80, r = 608, t = 110 and the base is 390. Then unit = 528 / 12 = 44,
// each sample takes a 44 gap plus an 88 block, and half, third and twoThirds are 44, 29 and 58.
BarLayout ComputeLayout(const gdi::Rect& bounds, int charWidth, const ValueRange& range,
                        const ChartValues& values, int count, int samples) {
  BarLayout l;
  l.width = static_cast<std::int16_t>(bounds.right);
  l.height = static_cast<std::int16_t>(bounds.bottom);
  l.charWidth = charWidth;
  l.sideMargin = l.width / 20;
  l.axisX = (LabelWidth(range) + 1) * charWidth + l.sideMargin;
  l.top = RoundHalfDown(0.22 * l.height);
  l.right = RoundHalfDown(0.95 * l.width);
  // No samples leave nothing to divide the axis into; a window too narrow for the axis gives
  // no room either. Bars of no width are not drawn.
  if (samples > 0) l.unit = std::max(0, RoundHalfDown(double(l.right - l.axisX) / (3 * samples)));
  l.block = 2 * l.unit;
  l.half = static_cast<int>(l.block * 0.5);
  l.third = static_cast<int>(l.block * 0.333);
  l.twoThirds = static_cast<int>(l.block * 0.667);
  const int base = l.Base();
  for (int k = 1; k <= count; ++k) {
    if (range.Flat()) {
      l.barTop[k] = l.height / 2;
      continue;
    }
    // Value v sits at t + (hi - v) x (base - t) / (hi - lo): with t 110, base 390 and range 0..7,
    // a value of 7 gives 110 and 3.5 gives 250, while 0 gives 390, which the next line lifts to
    // 385.
    int y = RoundToPixel(l.top + (range.hi - values[k]) * (base - l.top) / (range.hi - range.lo));
    // Every bar is at least five pixels high, also one at or below the base line.
    if (y + 7 >= base) y = base - kMinimumBarHeight;
    l.barTop[k] = y;
  }
  return l;
}

void DrawAxes(gdi::DeviceContext& dc, const BarLayout& l) {
  const int base = l.Base();
  DrawLine(dc, HoldToPixel(l.axisX), HoldToPixel(l.top), HoldToPixel(l.axisX), HoldToPixel(base));
  DrawLine(dc, HoldToPixel(l.axisX), HoldToPixel(base), HoldToPixel(l.right), HoldToPixel(base));
  // Six ticks at even steps from the top margin down to the base, the first at t.
  for (int i = 0; i <= kValueDivisions; ++i) {
    const int y = (l.height - 2 * l.top) * i / kValueDivisions + l.top;
    DrawLine(dc, HoldToPixel(l.axisX - 1), HoldToPixel(y), HoldToPixel(l.axisX + 1),
             HoldToPixel(y));
  }
}

// One bar: a rectangle, or a box whose top and right faces rise `depth` pixels.
void DrawBar(gdi::DeviceContext& dc, int left, int top, int right, int bottom, bool box,
             int depth) {
  if (box)
    DrawBox3D(dc, HoldToPixel(left), HoldToPixel(top), HoldToPixel(right), HoldToPixel(bottom),
              HoldToPixel(depth));
  else
    gdi::Rectangle(dc, left, top, right, bottom);
}

// Each sample's bars start at the element of its first group, e.g. with three groups sample 2
// reads elements 4, 5 and 6. The samples step right by unit + block from just right of the axis;
// box depth is a third of the gap for three groups and half of it otherwise.
void DrawBars(gdi::DeviceContext& dc, const BarLayout& l, const BrushSet& brushes, int groups,
              int samples, bool box) {
  if (l.block <= 0) return;
  const int base = l.Base();
  const int depth = groups == 3 ? l.unit / 3 : l.unit / 2;
  int x = l.axisX + 1;
  for (int s = 1; s <= samples; ++s) {
    const int k = (s - 1) * groups + 1;
    gdi::SelectObject(dc, brushes[1]);
    switch (groups) {
      case 1:
        DrawBar(dc, x, l.barTop[k], x + l.block, base, box, depth);
        break;
      case 2:
        DrawBar(dc, x, l.barTop[k], x + l.half, base, box, depth);
        gdi::SelectObject(dc, brushes[2]);
        DrawBar(dc, x + l.block - l.half, l.barTop[k + 1], x + l.block, base, box, depth);
        break;
      default:
        DrawBar(dc, x, l.barTop[k], x + l.third, base, box, depth);
        gdi::SelectObject(dc, brushes[2]);
        DrawBar(dc, x + l.third, l.barTop[k + 1], x + l.twoThirds, base, box, depth);
        gdi::SelectObject(dc, brushes[3]);
        DrawBar(dc, x + l.twoThirds, l.barTop[k + 2], x + l.block, base, box, depth);
        break;
    }
    x += l.unit + l.block;
  }
}

// Labels are right-aligned one character left of the axis, each a character width above its tick,
// from lo at the base upward; the left alignment is restored for the titles and legend drawn next.
void DrawValueLabels(gdi::DeviceContext& dc, const BarLayout& l, const ValueRange& range) {
  gdi::SetTextAlign(dc, gdi::TA_RIGHT | gdi::TA_TOP);
  const int x = l.axisX - l.charWidth;
  if (range.Flat()) {
    gdi::TextOut(dc, x, l.height / 2, FormatAxisLabel(range.lo));
  } else {
    double v = range.lo;
    int y = l.Base();
    for (int i = 0; i <= kValueDivisions; ++i) {
      gdi::TextOut(dc, x, y - l.charWidth, FormatAxisLabel(v));
      v += (range.hi - range.lo) / kValueDivisions;
      y -= (l.height - 2 * l.top) / kValueDivisions;
    }
  }
  gdi::SetTextAlign(dc, gdi::TA_LEFT | gdi::TA_TOP);
}

// Item titles sit 3 pixels below the base, one per sample, their start moved a quarter block right
// for two groups and a third of a block for three.
void DrawItemTitles(gdi::DeviceContext& dc, const BarLayout& l, ItemTitles titles, int groups,
                    int samples) {
  int x = l.axisX + 2;
  if (groups == 2) x += l.half / 2;
  if (groups == 3) x += l.third;
  for (int s = 1; s <= samples; ++s) {
    CutTitle(titles[s], kItemTitleLength);
    gdi::TextOut(dc, x, l.Base() + 3, TextOf(titles[s]));
    x += l.unit + l.block;
  }
}

// Drawn only for two or three groups, and only when the first legend title is not empty. Two
// groups start at a third of the width and three at the side margin, each next box a third further
// on, so width 600 gives boxes at 200 and 400, or at 30, 230 and 430.
void DrawLegend(gdi::DeviceContext& dc, const BarLayout& l, const BrushSet& brushes,
                LegendTitles titles, int groups) {
  if (groups < 2 || titles[1][0] == '\0') return;
  const int boxWidth = l.width / 12;
  const double ly = 0.9 * l.height;
  const int boxHeight = RoundHalfDown((l.height - ly) * 0.5);
  double lx = groups == 2 ? l.width / 3.0 : l.sideMargin;
  for (int g = 1; g <= groups; ++g) {
    gdi::SelectObject(dc, brushes[g]);
    const int left = RoundHalfDown(lx);
    const int top = RoundHalfDown(ly);
    gdi::Rectangle(dc, left, top, left + boxWidth, top + boxHeight);
    CutTitle(titles[g], kLegendTitleLength);
    gdi::TextOut(dc, RoundHalfDown(boxWidth + lx + 8),
                 RoundHalfDown(ly + (boxHeight / 2) / 2 - l.charWidth / 2), TextOf(titles[g]));
    lx += l.width / 3.0;
  }
}

}  // namespace

BarGraphResult DrawBarGraph(gdi::DeviceContext& dc, const gdi::Rect& bounds,
                            const BrushSet& brushes, const BarGraphInput& input) {
  const SelectionRestorer restorer(dc);
  const PaletteIndex borderColor = input.borderColor;
  // The values read are elements 1..groups x samples, which must lie within the 30 there are.
  const int groups = std::clamp<int>(input.barGroupCount, 1, kMaxBarGroups);
  // E.g. three groups with 15 samples per group draw only 10 samples, elements 1..30; a group
  // count of 0 is taken as 1.
  const int samples = std::clamp<int>(input.samplesPerGroup, 0, kChartCapacity / groups);
  const int count = groups * samples;

  gdi::TextMetrics metrics;
  gdi::GetTextMetrics(dc, metrics);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  BarGraphResult result;
  result.activeColorSlots = static_cast<std::int16_t>(groups);
  gdi::Pen borderPen = gdi::CreatePen(gdi::PS_SOLID, 0, PaletteColor(borderColor));
  gdi::SelectObject(dc, borderPen);

  const ValueRange range = FindRange(input, count, result);
  const BarLayout layout =
      ComputeLayout(bounds, metrics.tmAveCharWidth, range, input.chartValues, count, samples);

  // Monochrome pattern brushes paint in the text colour: set before any fill.
  gdi::SetTextColor(dc, PaletteColor(borderColor));
  DrawAxes(dc, layout);
  DrawBars(dc, layout, brushes, groups, samples, input.style3D == 1);
  DrawValueLabels(dc, layout, range);
  DrawItemTitles(dc, layout, input.itemTitles, groups, samples);
  DrawLegend(dc, layout, brushes, input.legendTitles, groups);

  gdi::SetTextColor(dc, PaletteColor(borderColor));
  // Hands back the title's place, built from the layout's width, a twentieth of its height and the
  // border colour.
  result.title = TitlePlacement{true, static_cast<std::int16_t>(layout.width),
                                static_cast<std::int16_t>(layout.height / 20), borderColor};
  return result;
}
