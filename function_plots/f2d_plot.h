#pragma once
// The F-2D computation: samples up to four expressions into the point set for the XY engine.
// An expression that mentions X and Y (letters inside function names count) is an implicit
// curve f(x, y) = 0, found on a grid and marked with unjoined symbols; any other is sampled as
// y = f(x) and joined by lines.

#include <array>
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

// What one F-2D computation reads: expressions 1..4 (slot 0 is not used), how many of them are
// drawn, the number of samples n and the x and y ranges.
struct F2DInput {
  std::array<FixedText<kExpressionSize>, 5> expressions{};
  std::int16_t expressionCount = 1;
  std::int16_t n = 0;
  double xMin = -10.0;
  double xMax = 10.0;
  double yMin = -10.0;
  double yMax = 10.0;
};

// The expression texts as the evaluator leaves them: an expression that evaluated once is upper
// case from then on, and the program keeps that form (the prompt shows it).
using F2DTexts = std::array<FixedText<kExpressionSize>, 5>;

// Samples expressions 1..expressionCount of `input` with n points, writing points 1.. of the
// point set of `doc`, and returns how many were written (at most 1024: the computation stops
// quietly there, explicit curves included), or kF2DRefused after a refused range or count, a
// syntax error (both reported) or Escape held during an implicit curve. `evaluated` starts as
// the input's texts and ends as the evaluator leaves them, also when a math error in an
// expression throws CalculationError. Shows its progress in the middle of `clientRect` on `dc`.
std::int16_t ComputeF2DPoints(GraphDocument& doc, const F2DInput& input, F2DTexts& evaluated,
                              gdi::DeviceContext& dc, const gdi::Rect& clientRect);

// The input of the F-2D computation from the document's expressions, count, n and ranges.
[[nodiscard]] F2DInput F2DInputOf(const GraphDocument& doc);
