// Nanoseconds per evaluation of an expression over a grid of x and y: our evaluator, which scans
// the text on every call, and the same through the cache of compiled texts, beside muparser,
// parsed once and evaluated, and parsed for every evaluation.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "expression/evaluate_expression.h"
#include "expression/expression_cache.h"

#ifdef VORTELIN_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

struct Formula {
  const char* ours;
  const char* muparser;  // the same formula in muparser's spelling
};

// Each benchmark below picks one of these by its argument, 0..3; the last is nested parentheses
// with no function calls.
constexpr std::array<Formula, 4> kFormulas = {{
    {"SIN(X)*COS(Y)+X^2/10", "sin(X)*cos(Y)+X^2/10"},
    {"X^2+Y^2-25", "X^2+Y^2-25"},
    {"SQRT(ABS(X*Y))+EXP(-X*X/10)", "sqrt(abs(X*Y))+exp(-X*X/10)"},
    {"((((X+1)*2-3)/4)^2)", "((((X+1)*2-3)/4)^2)"},
}};

// The 126 x 126 grid of an implicit F-2D curve over -10..10.
class Grid {
 public:
  static constexpr int kSide = 126;
  // Steps one column and wraps to the next row after column 125, then back to row 0 after the last
  // row, so every 15876 calls visit each point once. The spacing is 20 / 125 = 0.16, and column
  // 125 gives x = 10. The first call already moves to column 1.
  void Next() {
    if (++column_ == kSide) {
      column_ = 0;
      if (++row_ == kSide) row_ = 0;
    }
    x = -10.0 + column_ * (20.0 / (kSide - 1));
    y = -10.0 + row_ * (20.0 / (kSide - 1));
  }
  double x = -10.0;
  double y = -10.0;

 private:
  int column_ = 0;
  int row_ = 0;
};

void BM_Vortelin(benchmark::State& state) {
  const Formula& formula = kFormulas[static_cast<std::size_t>(state.range(0))];
  // The evaluator takes a 151-character buffer. The zero fill ends the text, and each formula is
  // far shorter than the buffer.
  std::array<char, 151> text{};
  std::strcpy(text.data(), formula.ours);
  state.SetLabel(formula.ours);
  Grid grid;
  std::int16_t status = 0;
  for (auto _ : state) {
    grid.Next();
    benchmark::DoNotOptimize(EvaluateExpression(text, status, grid.x, grid.y));
  }
  // Only the status left by the last evaluation is checked, with 1 taken as success.
  if (status != 1) state.SkipWithError("syntax error");
}
BENCHMARK(BM_Vortelin)->DenseRange(0, 3);

void BM_VortelinCached(benchmark::State& state) {
  const Formula& formula = kFormulas[static_cast<std::size_t>(state.range(0))];
  std::array<char, 151> text{};
  std::strcpy(text.data(), formula.ours);
  state.SetLabel(formula.ours);
  Grid grid;
  // The cache lives across all rounds, so after the first evaluation it meets the same text again
  // each time.
  ExpressionCache cache;
  std::int16_t status = 0;
  for (auto _ : state) {
    grid.Next();
    benchmark::DoNotOptimize(cache.Evaluate(text, status, grid.x, grid.y));
  }
  if (status != 1) state.SkipWithError("syntax error");
}
BENCHMARK(BM_VortelinCached)->DenseRange(0, 3);

#ifdef VORTELIN_HAVE_MUPARSER
void BM_MuparserParsedOnce(benchmark::State& state) {
  const Formula& formula = kFormulas[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(formula.muparser);
  Grid grid;
  mu::Parser parser;
  // muparser reads X and Y through these addresses at each Eval, so Next moves the point without
  // defining the variables again.
  parser.DefineVar("X", &grid.x);
  parser.DefineVar("Y", &grid.y);
  parser.SetExpr(formula.muparser);
  for (auto _ : state) {
    grid.Next();
    benchmark::DoNotOptimize(parser.Eval());
  }
}
BENCHMARK(BM_MuparserParsedOnce)->DenseRange(0, 3);

void BM_MuparserParsedEachTime(benchmark::State& state) {
  const Formula& formula = kFormulas[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(formula.muparser);
  Grid grid;
  mu::Parser parser;
  parser.DefineVar("X", &grid.x);
  parser.DefineVar("Y", &grid.y);
  const mu::string_type text = formula.muparser;
  for (auto _ : state) {
    grid.Next();
    // Setting the expression again makes muparser parse it again for this evaluation.
    parser.SetExpr(text);
    benchmark::DoNotOptimize(parser.Eval());
  }
}
BENCHMARK(BM_MuparserParsedEachTime)->DenseRange(0, 3);
#endif

}  // namespace
