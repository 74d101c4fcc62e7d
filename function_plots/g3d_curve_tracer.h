#pragma once
// Traces the curves of a G-3D drawing: each curve is one y value sampled along x, projected,
// put through the floating-horizon test and drawn point to point. Escape is polled before every
// sample. Used for the surface and for the frame's edges.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "expression/expression_cache.h"
#include "function_plots/g3d_horizons.h"
#include "function_plots/g3d_pens.h"
#include "function_plots/g3d_projection.h"
#include "platform/gdi/device_context.h"

enum class TraceEnd : std::uint8_t { Completed, Abandoned };

// Where the heights of a curve come from: the function text, or a constant (frame edges).
struct CurveHeights {
  std::span<char> functionText;
  std::optional<double> constant;
};

class G3DCurveTracer {
 public:
  G3DCurveTracer(gdi::DeviceContext& dc, const G3DProjection& projection, const G3DRanges& ranges,
                 G3DHorizons& horizons, G3DPens& pens, bool bandColoring);

  // One curve at `y` over nx intervals of x. `framePass` keeps the dotted pen selected.
  // Abandoned when Escape is down or the function text is not an expression (Error() says so).
  TraceEnd TraceCurve(double y, int nx, const CurveHeights& heights, bool framePass);
  // The curves y = yMin .. yMax over ny intervals, front to back.
  TraceEnd TraceSurface(int nx, int ny, std::span<char> functionText);

  // The last projected point (drawn or hidden), if any sample was taken.
  [[nodiscard]] const std::optional<gdi::Point>& LastPoint() const { return lastPoint_; }
  // The column of the last MoveTo.
  [[nodiscard]] int LastMoveX() const { return lastMoveX_; }
  // Why the tracing was abandoned; empty after Escape or when it was not.
  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  gdi::DeviceContext& dc_;
  const G3DProjection& projection_;
  G3DRanges ranges_;
  G3DHorizons& horizons_;
  G3DPens& pens_;
  bool bandColoring_;
  bool previousHidden_ = false;  // carried over from one curve to the next
  std::optional<gdi::Point> lastPoint_;
  int lastMoveX_ = 0;
  ExpressionCache cache_;  // the function is evaluated at every sample
  std::string error_;
};
