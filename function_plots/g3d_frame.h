#pragma once
// The dotted box with numeric labels drawn behind a G-3D surface. Its edges along x are
// traced like the surface (at the constant heights zMin and zMax) so that they use and feed
// the horizons; the rest are plain lines. Only the back edge at yMax can be hidden.

#include "function_plots/g3d_curve_tracer.h"

// Draws the frame with `tracer`; abandoned when Escape is down during one of its passes.
TraceEnd DrawG3DFrame(G3DCurveTracer& tracer, G3DPens& pens, gdi::DeviceContext& dc,
                      const G3DRanges& ranges, int charWidth);
