#include "expression/expression_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "document/recovery.h"
#include "expression/evaluate_expression.h"

namespace {

// Everything a caller can see of one evaluation.
struct Outcome {
  std::int16_t status = -1;
  std::uint64_t valueBits = 0;
  int error = -1;    // none, else the CalculationErrorKind
  std::string text;  // the caller's buffer afterwards

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "status " << o.status << ", value " << std::bit_cast<double>(o.valueBits)
             << ", error " << o.error << ", text \"" << o.text << '"';
}

template <typename Evaluate>
Outcome Observe(Evaluate evaluate, std::vector<char>& buffer) {
  Outcome out;
  try {
    out.valueBits = std::bit_cast<std::uint64_t>(evaluate(buffer, out.status));
  } catch (const CalculationError& e) {
    out.error = static_cast<int>(e.Kind());
  }
  out.text = std::string(buffer.begin(), buffer.end());
  return out;
}

std::vector<char> Buffer(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  return buffer;
}

// Evaluates `buffer` through the cache and a copy of it with the rescanning evaluator; both must
// come out the same.
void ExpectSame(ExpressionCache& cache, std::vector<char>& buffer, double x, double y) {
  std::vector<char> copy = buffer;
  const Outcome expected = Observe(
      [x, y](std::span<char> t, std::int16_t& s) { return EvaluateExpression(t, s, x, y); }, copy);
  const Outcome actual = Observe(
      [&cache, x, y](std::span<char> t, std::int16_t& s) { return cache.Evaluate(t, s, x, y); },
      buffer);
  EXPECT_EQ(actual, expected) << '"' << std::string(copy.begin(), copy.end()) << "\" at " << x
                              << ", " << y;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cache must give what the rescanning evaluator gives, at every point, on the first call
// (compiling the text) and on the calls after it (running the compiled text).
TEST(ExpressionCache, AgreesWithTheRescanningEvaluator) {
  const std::vector<std::string> texts = {
      // Every operator with its right operand pushed, a constant, X or Y, and the order of
      // operands kept.
      "X-Y", "Y-X", "X/Y", "Y/X", "X-2", "2-X", "X/4", "4/X", "X^Y", "Y^X", "X^2", "2^X", "X*(Y+1)",
      "(X+1)*(Y-1)", "2^3^X", "8/X/2", "2-3-X", "X-(3-Y)",
      // Unary minus, on literals (which may be pushed negated), on X and on sub-expressions.
      "-2^2", "-X^2", "2^-2", "X*-3", "2--X", "-(-X)", "-SQR(X)", "-0", "-(0)", "-X", "0*-X",
      // Every function.
      "ABS(X)", "ACOS(X)", "ASIN(Y)", "ATAN(X)", "COSH(X)", "COS(Y)", "EXP(X)", "LOG10(X)",
      "LOG(Y)", "POW10(X)", "ROUND(X)", "SINH(Y)", "SIN(X)", "SQRT(X)", "SQR(Y)", "TANH(X)",
      "TAN(Y)", "TRUNC(X*Y)", "sin(x)*cos(y)+x^2/10", "SQRT(ABS(X*Y))+EXP(-X*X/10)",
      "((((X+1)*2-3)/4)^2)", "1.5E2*X+.5-5.", "1E-400*X", "X/0", "0/0",
      // Syntax errors, some after computations that can fail first.
      "", "   ", "X+", "--X", "+X", "SIN X", "2X", "X Y", "sqrt(x", "1.2.3", "1E999", "2E+X",
      "COSX", "LOG(X)+", "SQRT(X)2", "EXP(X) )", "1E308*X:", "X^X^X^X^X^X^X^X^X^X^X",
      std::string(17, '(') + "X" + std::string(17, ')'),
      std::string(18, '(') + "X" + std::string(18, ')'), "\tx", "x\xE9"};
  const std::vector<std::pair<double, double>> points = {
      {0.0, 0.0},       {-0.0, 2.0}, {1.5, -2.0},  {-3.25, 0.5}, {40000.4, 1E300},
      {710.0, -1E-310}, {kInf, 1.0}, {2.0, -kInf}, {kNaN, 3.0},  {0.5, kNaN}};

  ExpressionCache cache;
  for (const std::string& text : texts) {
    std::vector<char> buffer = Buffer(text);
    for (const auto& [x, y] : points) {
      std::vector<char> fresh = Buffer(text);
      ExpectSame(cache, fresh, x, y);
      // The same buffer evaluated again and again, as a plot does: after the first success it
      // holds the upper-cased text.
      ExpectSame(cache, buffer, x, y);
    }
  }
}

// The caller may change a text between calls: an entry is used only for exactly its bytes, up to
// the terminator.
TEST(ExpressionCache, ChangedTextsAreNotTakenForEarlierOnes) {
  ExpressionCache cache;
  std::vector<char> buffer = Buffer("X+12");
  std::int16_t status = -1;
  EXPECT_EQ(cache.Evaluate(buffer, status, 1.0, 0.0), 13.0);

  for (const std::string edited : {"X+1", "X+13", "X-12", "X+1)", "X+", "X"}) {
    buffer = Buffer(edited);
    buffer.resize(8, '7');  // bytes after the terminator count for nothing
    ExpectSame(cache, buffer, 1.0, 0.0);
  }
}

// More texts than entries, in turn, as four function plots and a surface would evaluate them.
TEST(ExpressionCache, TextsInTurnBeyondItsEntries) {
  const std::vector<std::string> texts = {"X+1", "X*2", "X-3", "X/4", "X^2", "X+1", "LOG(X)"};
  ExpressionCache cache;
  for (int round = 0; round < 3; ++round) {
    for (const std::string& text : texts) {
      const double x = 2.0 + round;
      std::vector<char> buffer = Buffer(text);
      ExpectSame(cache, buffer, x, 0.0);
    }
  }
}

// A math error after a success leaves status 0 and the text as it is; the next call succeeds.
TEST(ExpressionCache, MathErrorBetweenSuccesses) {
  ExpressionCache cache;
  std::vector<char> buffer = Buffer("sqrt(x)");
  for (double x : {4.0, -1.0, 9.0}) ExpectSame(cache, buffer, x, 0.0);
  EXPECT_EQ(std::string(buffer.data()), "SQRT(X)");
}

// Texts that fill their buffer without a terminator, and texts too long to evaluate.
TEST(ExpressionCache, TextLengths) {
  ExpressionCache cache;
  const std::string longest = "X" + std::string(179, ' ');
  for (const std::string& text : {std::string("2*x+1"), longest, longest + "1", longest + " "}) {
    for (bool terminated : {false, true}) {
      std::vector<char> buffer(text.begin(), text.end());
      if (terminated) buffer.push_back('\0');
      ExpectSame(cache, buffer, 3.0, 0.0);
      ExpectSame(cache, buffer, 3.0, 0.0);
    }
  }
}

}  // namespace
