/*
 * Checks the F-2D input, then runs one F2DComputation that samples each expression in turn into
 * the document's point arrays from index 1. Run sends each expression either to ExplicitCurve,
 * which steps x across the range, or to ImplicitCurve, which scans a grid for sign changes of f(x,
 * y). Both write through the shared next_ cursor and end the whole run once it passes
 * kF2DPointLimit. Every evaluation goes through one ExpressionCache that reads doc_.variableX and
 * variableY, so each walker sets those before each call; the evaluator reports errors through
 * status_. Progress text is painted at the centre of the window as the work goes.
 */
#include "function_plots/f2d_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "expression/expression_cache.h"
#include "function_plots/busy_cursor.h"
#include "platform/gdi/text.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "document/message_boxes.h"
#include "document/pixel_rounding.h"

namespace {

constexpr int kMaxExpressions = 4;
constexpr double kZeroTolerance = 0.000001;
// Symbol codes for expressions 1..4; F2DSymbolCode indexes them with k - 1.
constexpr std::int16_t kExplicitCodes[kMaxExpressions] = {42, 111, 43, 30};

// Done lets Run move on to the next expression. Full stops Run with the points written so far.
// Abandoned makes Run blank the progress text and refuse.
enum class Outcome { Done, Full, Abandoned };

class F2DComputation {
 public:
  F2DComputation(GraphDocument& doc, const F2DInput& input, F2DTexts& texts,
                 gdi::DeviceContext& dc, const gdi::Rect& clientRect, int expressionCount)
      : doc_(doc),
        in_(input),
        texts_(texts),
        dc_(dc),
        halfWidth_(clientRect.right / 2),
        halfHeight_(clientRect.bottom / 2),
        expressionCount_(expressionCount),
        n_(input.n) {}

  // The busy cursor covers the whole run, so it is restored even when an evaluation throws.
  std::int16_t Run() {
    const BusyCursorScope busy;
    Show("Calculating Graph...", halfWidth_ - 58, halfHeight_ - 16);
    for (int k = 1; k <= expressionCount_; ++k) {
      const Outcome outcome =
          IsImplicitExpression(TextOf(texts_[k])) ? ImplicitCurve(k) : ExplicitCurve(k);
      if (outcome == Outcome::Abandoned) return Abandon();
      if (outcome == Outcome::Full) break;
    }
    // next_ starts at 1, so next_ - 1 is the number of points written: three points leave next_ at
    // 4 and return 3.
    return static_cast<std::int16_t>(next_ - 1);
  }

 private:
  Outcome ExplicitCurve(int k) {
    // With n = 5 on -10..10 the step is 5, giving x = -10, -5, 0, 5, 10; n >= 3 keeps the divisor
    // positive.
    const double step = (in_.xMax - in_.xMin) / (n_ - 1);
    doc_.variableY = 0.0;
    doc_.variableX = in_.xMin;
    // Repeated addition; the half step absorbs its rounding, giving n points.
    while (doc_.variableX <= in_.xMax + 0.5 * step) {
      doc_.pointSymbols[next_] = F2DSymbolCode(k, false);
      // Each expression owns an equal share of 100 percent. The position within the share comes
      // from the global counter next_, which also counts the points of earlier curves.
      ShowProgress((k - 1) * 100.0 / expressionCount_ +
                   (next_ % n_) * 100.0 / n_ / expressionCount_);
      doc_.xValues[next_] = doc_.variableX;
      doc_.yValues[next_] = Evaluate(k);
      ++next_;
      // The point is counted before the status check, but a syntax error abandons the run, so that
      // count is never returned.
      if (status_ != 1) return SyntaxError(k);
      // next_ past the limit means point kF2DPointLimit was just written, and the run ends with
      // exactly that many points.
      if (next_ > kF2DPointLimit) return Outcome::Full;
      doc_.variableX += step;
    }
    return Outcome::Done;
  }

  Outcome ImplicitCurve(int k) {
    // The grid has n / 2 cells per axis. With n = 100 and x in -10..10, dx = 0.4, and the column
    // lines fall at -10, -9.6, ... 10.
    const double cells = n_ / 2.0;
    const double dx = (in_.xMax - in_.xMin) / cells;
    const double dy = (in_.yMax - in_.yMin) / cells;
    // The grid has about n / 2 + 1 lines per axis; the bound only matters when a range is
    // so narrow that its step vanishes.
    const int maxLines = n_ + 2;

    // Columns: walk up each vertical grid line.
    for (int c = 0; c < maxLines; ++c) {
      const double x = in_.xMin + c * dx;
      // The negated test also stops the walk when x is NaN.
      if (!(x <= in_.xMax)) break;
      // Escape is polled once per grid line, not once per sample.
      if (EscapeDown()) return Outcome::Abandoned;
      doc_.variableX = x;
      // f0 and y0 restart on each column; the r >= 1 guard keeps the first row from pairing with
      // them.
      double f0 = 0.0;
      double y0 = 0.0;
      for (int r = 0; r < maxLines; ++r) {
        const double y = in_.yMin + r * dy;
        if (!(y <= in_.yMax)) break;
        doc_.variableY = y;
        const double f = Evaluate(k);
        if (status_ != 1) return SyntaxError(k);
        bool written = false;
        // A near-zero sample lies on the curve itself. Otherwise a sign change between
        // neighbouring samples places a point by linear interpolation: f0 = -1 at y0 = 2 and f = 3
        // at y = 2.4 give 2 + 0.25 * 0.4 = 2.1.
        if (std::fabs(f) < kZeroTolerance)
          written = Write(k, x, y);
        else if (r >= 1 && f * f0 < 0.0)
          written = Write(k, x, y0 + std::fabs(f0 / (f - f0)) * (y - y0));
        // The limit is checked only after a write, because only a write moves next_.
        if (written && next_ > kF2DPointLimit) return Outcome::Full;
        f0 = f;
        y0 = y;
      }
      // The column pass fills the first half of this expression's progress share.
      ShowProgress((k - 1) * 100.0 / expressionCount_ + (c + 1) * 50.0 / cells / expressionCount_);
    }

    // Rows: walk along each horizontal line of the grid shifted by half a cell.
    for (int r = 0; r < maxLines; ++r) {
      // Rows sit half a cell off the column grid, so this pass samples positions the first pass
      // did not.
      const double y = in_.yMin + (r + 0.5) * dy;
      if (!(y <= in_.yMax)) break;
      if (EscapeDown()) return Outcome::Abandoned;
      doc_.variableY = y;
      double f0 = 0.0;
      double x0 = 0.0;
      for (int c = 0; c < maxLines; ++c) {
        const double x = in_.xMin + (c + 0.5) * dx;
        if (!(x <= in_.xMax)) break;
        doc_.variableX = x;
        const double f = Evaluate(k);
        if (status_ != 1) return SyntaxError(k);
        bool written = false;
        if (std::fabs(f) < kZeroTolerance)
          written = Write(k, x, y);
        else if (c >= 1 && f * f0 < 0.0)
          written = Write(k, x0 + std::fabs(f0 / (f - f0)) * (x - x0), y);
        if (written && next_ > kF2DPointLimit) return Outcome::Full;
        f0 = f;
        x0 = x;
      }
      // The row pass fills the second half of the share, continuing from 50.
      ShowProgress((k - 1) * 100.0 / expressionCount_ +
                   (50.0 + (r + 1) * 50.0 / cells) / expressionCount_);
    }
    return Outcome::Done;
  }

  // Always returns true; callers use the result to know that a point was added. The negated symbol
  // marks an unjoined implicit point.
  bool Write(int k, double x, double y) {
    doc_.xValues[next_] = x;
    doc_.yValues[next_] = y;
    doc_.pointSymbols[next_] = F2DSymbolCode(k, true);
    ++next_;
    return true;
  }

  // Evaluates expression k in place in texts_ at the current variables. status_ stays 1 on
  // success.
  double Evaluate(int k) {
    return cache_.Evaluate(std::span<char>(texts_[k]), status_, doc_.variableX,
                           doc_.variableY);
  }

  Outcome SyntaxError(int k) {
    ReportError(doc_, "Syntax Error in 2-D Expression #%d", k);
    return Outcome::Abandoned;
  }

  // GetAsyncKeyState sets the sign bit while the key is down.
  static bool EscapeDown() { return win::GetAsyncKeyState(win::VK_ESCAPE) < 0; }

  void ShowProgress(double percent) {
    char text[32];
    // The rounded percentage is printed at least two digits wide, so 7.4 shows as " 07% Done ".
    std::snprintf(text, sizeof text, " %02d%% Done ", RoundHalfDown(percent));
    Show(text, halfWidth_ - 32, halfHeight_);
  }

  void Show(std::string_view text, int x, int y) {
    StoreText(doc_.scratchText, text);
    gdi::TextOut(dc_, x, y, TextOf(doc_.scratchText));
  }

  // Fifty blanks start further left than the progress texts, so they cover both lines whole.
  std::int16_t Abandon() {
    const std::string blanks(50, ' ');
    Show(blanks, halfWidth_ - 65, halfHeight_ - 16);
    Show(blanks, halfWidth_ - 40, halfHeight_);
    return kF2DRefused;
  }

  GraphDocument& doc_;  // the point set, the evaluator's variables and the messages
  const F2DInput& in_;
  F2DTexts& texts_;  // evaluated in place: the evaluator upper-cases a valid text
  gdi::DeviceContext& dc_;
  int halfWidth_;
  int halfHeight_;
  int expressionCount_;
  int n_;
  int next_ = 1;  // the next point to write
  std::int16_t status_ = 1;
  ExpressionCache cache_;  // each expression is evaluated at every sample
};

}  // namespace

// A k outside 1..4 is clamped, so 0 takes the first code and 7 the fourth.
std::int16_t F2DSymbolCode(int k, bool implicitCurve) {
  const std::int16_t code = kExplicitCodes[std::clamp(k, 1, kMaxExpressions) - 1];
  return implicitCurve ? static_cast<std::int16_t>(-code) : code;
}

bool IsImplicitExpression(std::string_view text) {
  return text.find_first_of("xX") != std::string_view::npos &&
         text.find_first_of("yY") != std::string_view::npos;
}

std::int16_t ComputeF2DPoints(GraphDocument& doc, const F2DInput& input, F2DTexts& evaluated,
                              gdi::DeviceContext& dc, const gdi::Rect& clientRect) {
  // The copy is made first, so `evaluated` holds the input texts even when the input is refused.
  evaluated = input.expressions;
  if (input.n < 3 || input.n > 300) {
    ReportError(doc, "Illegal value of [n]");
    return kF2DRefused;
  }
  if (!(input.xMin < input.xMax)) {
    ReportError(doc, "Required: Final x-value > Initial x-value");
    return kF2DRefused;
  }
  if (!(input.yMin < input.yMax)) {
    ReportError(doc, "Required: Final y-value > Initial y-value");
    return kF2DRefused;
  }
  // Expressions 1..4 exist.
  const int count = std::clamp<int>(input.expressionCount, 0, kMaxExpressions);
  // A count of 0 draws nothing and returns 0.
  return F2DComputation(doc, input, evaluated, dc, clientRect, count).Run();
}

F2DInput F2DInputOf(const GraphDocument& doc) {
  return F2DInput{.expressions = doc.expressions,
                  .expressionCount = doc.expressionCount,
                  .n = doc.pointCount,
                  .xMin = doc.xMin,
                  .xMax = doc.xMax,
                  .yMin = doc.yMin,
                  .yMax = doc.yMax};
}
