#pragma once
// The F-2D computation: samples up to four expressions into the point set for the XY engine.
// An expression that mentions X and Y (letters inside function names count) is an implicit
// curve f(x, y) = 0, found on a grid and marked with unjoined symbols; any other is sampled as
// y = f(x) and joined by lines.

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"
#include "document/graph_document.h"

constexpr int kF2DPointLimit = 1024;
constexpr std::int16_t kF2DRefused = -2;

// Symbol code of expression k (1..4): positive for explicit curves, negated for implicit ones.
[[nodiscard]] std::int16_t F2DSymbolCode(int k, bool implicitCurve);

// True when the text holds an x or X and a y or Y anywhere.
[[nodiscard]] bool IsImplicitExpression(std::string_view text);

// Samples expressions 1..expressionCount of `doc` with n points (x and y ranges from the
// document), writing points 1.. of the point set, and returns how many were written (at most
// 1024: the computation stops quietly there, explicit curves included), or kF2DRefused after a
// refused range or count, a syntax error (both reported) or Escape held during an implicit
// curve. Shows its progress in the middle of `clientRect` on `dc`. A math error in an
// expression throws CalculationError.
std::int16_t ComputeF2DPoints(GraphDocument& doc, gdi::DeviceContext& dc,
                              const gdi::Rect& clientRect, std::int16_t expressionCount,
                              std::int16_t n);
