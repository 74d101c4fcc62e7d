#pragma once
// Flood fills that stop at outlines only. The area graph fills the region under each segment up
// to the axis-coloured outlines; a later area's region usually lies inside an earlier one's
// fill. With a brush that paints in the outline colour (the single-colour patterns, which paint
// in the text colour, and so every black-and-white print) the earlier fill's dark pixels would
// wall in each later fill. This map keeps the outlines apart from the fills: a fill covers what
// a flood fill on the outlines alone would cover, painted with the context's brush.

#include <cstdint>
#include <vector>

#include "platform/gdi/device_context.h"

class OutlineFill {
 public:
  // Takes every pixel of `dc`'s target that has the colour `boundary` now as an outline.
  OutlineFill(gdi::DeviceContext& dc, gdi::ColorRef boundary);
  OutlineFill(const OutlineFill&) = delete;
  OutlineFill& operator=(const OutlineFill&) = delete;

  // Draws the line with the context's pen (as DrawLine does) and adds it to the outlines.
  void Line(int x1, int y1, int x2, int y2);

  // Fills the 4-connected pixels around (x, y) (logical units) that are not outlines, inside
  // the context's clip, with the selected brush. Nothing happens when the seed is an outline or
  // outside the clip. A seed inside the region the last fill reached, with the same outlines
  // and brush, would fill the same pixels again, so it is skipped.
  void Fill(int x, int y);

 private:
  struct Run {
    int y, x0, x1;  // pixels [x0, x1] of row y, device units
  };
  [[nodiscard]] bool IsOutline(int x, int y) const;
  [[nodiscard]] std::uint32_t& Stamp(int x, int y);
  void CollectRuns(gdi::Point seed);

  gdi::DeviceContext& dc_;
  gdi::PixelBuffer outlines_;  // outline pixels black, the rest white
  gdi::DeviceContext outlineDc_;
  gdi::Pen outlinePen_;
  gdi::Rect clip_;
  std::vector<std::uint32_t> stamps_;  // the fill that last reached each pixel
  std::uint32_t fill_ = 0;
  bool outlinesChanged_ = true;
  gdi::GdiObject lastBrush_;
  std::vector<Run> runs_;
  std::vector<Run> pending_;
};
