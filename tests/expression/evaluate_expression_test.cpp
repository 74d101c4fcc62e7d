/*
 * Exercises EvaluateExpression, which reads a caller's char buffer as an expression in X and Y. On
 * success it sets status to 1, returns the value and upper-cases the buffer in place. On a syntax
 * error it sets status 0, returns 0 and leaves the buffer alone. A math or floating-point failure
 * throws CalculationError with its kind, again leaving the buffer unchanged. The suites pin
 * precedence, unary minus, division by zero, the integer wrapping of some functions, and the
 * nesting and length limits.
 */
#include "expression/evaluate_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/recovery.h"

namespace {

// The largest finite double: every division by zero, whatever the signs, returns it instead of
// failing.
constexpr double kLargest = 1.7976931348623157E308;

// Starting at -1 makes an untouched status or value stand out from both real outcomes.
struct Outcome {
  std::int16_t status = -1;
  double value = -1.0;
  std::string text;  // the caller's buffer afterwards
};

// Copies the text into a terminated vector because the evaluator writes to the buffer; `text` is
// read back up to the terminator to show that rewrite.
Outcome Evaluate(const std::string& text, double x = 0.0, double y = 0.0) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Outcome out;
  out.value = EvaluateExpression(buffer, out.status, x, y);
  out.text = buffer.data();
  return out;
}

std::string Repeat(const std::string& part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

struct ValueCase {
  std::string text;
  double expected;
  double x = 0.0;
  double y = 0.0;
};

class Values : public testing::TestWithParam<ValueCase> {};

TEST_P(Values, Evaluates) {
  const ValueCase& c = GetParam();
  const Outcome out = Evaluate(c.text, c.x, c.y);
  EXPECT_EQ(out.status, 1) << c.text;
  EXPECT_EQ(out.value, c.expected) << c.text;
}

// -2^2 = 4 shows that unary minus binds tighter than ^, 2^3^2 = 2^9 = 512 that ^ groups to the
// right, and 2^-2^2 = 2^((-2)^2) = 16 shows both together; / and - group to the left.
INSTANTIATE_TEST_SUITE_P(
    PrecedenceAndAssociativity, Values,
    testing::Values(ValueCase{"-2^2", 4}, ValueCase{"-X^2", 9, 3}, ValueCase{"2^3^2", 512},
                    ValueCase{"8/2/2", 2}, ValueCase{"2-3-4", -5}, ValueCase{"2*3^2", 18},
                    ValueCase{"2+3*4", 14}, ValueCase{"(2+3)*4", 20}, ValueCase{"2^2*3", 12},
                    ValueCase{"2^-2^2", 16}, ValueCase{"X*Y-Y/X", 2 * 5 - 5 / 2.0, 2, 5},
                    ValueCase{"  1 +  2 ", 3}, ValueCase{"1E2", 100}, ValueCase{"x*2", 6, 3}));

// -SQR(2) = -4: the minus negates the function's result, unlike -X^2, where it negates X before
// the power.
INSTANTIATE_TEST_SUITE_P(UnaryMinus, Values,
                         testing::Values(ValueCase{"2^-2", 0.25}, ValueCase{"2*-3", -6},
                                         ValueCase{"2--3", 5}, ValueCase{"-(-2)", 2},
                                         ValueCase{"-SQR(2)", -4}, ValueCase{"-X", 0.5, -0.5}));

INSTANTIATE_TEST_SUITE_P(DivisionByZero, Values,
                         testing::Values(ValueCase{"1/0", kLargest}, ValueCase{"0/0", kLargest},
                                         ValueCase{"-1/0", kLargest}, ValueCase{"1/-0", kLargest},
                                         ValueCase{"X/Y", kLargest, -3, 0}));

// The ROUND cases fit truncating X+0.5 (-2.7 gives -2.2, then -2). TRUNC, ROUND and the POW10
// exponent wrap into 16 bits: 40000 - 65536 = -25536, 32767.6 + 0.5 truncates to 32768, which
// wraps to -32768, and POW10(65538) uses exponent 2.
INSTANTIATE_TEST_SUITE_P(
    Functions, Values,
    testing::Values(ValueCase{"ROUND(2.5)", 3}, ValueCase{"ROUND(-2.5)", -2},
                    ValueCase{"ROUND(-2.7)", -2}, ValueCase{"TRUNC(-2.7)", -2},
                    ValueCase{"POW10(2.9)", 100}, ValueCase{"SQR(-3)", 9},
                    ValueCase{"TRUNC(40000)", -25536}, ValueCase{"ROUND(32767.6)", -32768},
                    ValueCase{"POW10(65538)", 100}, ValueCase{"TRUNC(-32769)", 32767},
                    ValueCase{"POW10(-2)", 0.01}, ValueCase{"ABS(-4)", 4},
                    // From 2^63 on the wrap continues exactly: 2^63 + 2048 wraps to 2048.
                    ValueCase{"TRUNC(9223372036854777856)", 2048},
                    ValueCase{"TRUNC(-9223372036854777856)", -2048}, ValueCase{"TRUNC(1E300)", 0},
                    ValueCase{"ROUND(9223372036854775807)", 0},
                    // Underflow is not an error.
                    ValueCase{"EXP(-1000)", 0}, ValueCase{"2^-2000", 0},
                    ValueCase{"POW10(-400)", 0}, ValueCase{"SQRT(-0)", 0},
                    ValueCase{"SIN(X)*COS(Y)+X^2/10",
                              std::sin(1.5) * std::cos(-2.0) + std::pow(1.5, 2) / 10, 1.5, -2.0},
                    ValueCase{"LOG10(1000)+LOG(EXP(2))+ATAN(1)+ASIN(1)+ACOS(1)",
                              std::log10(1000.0) + std::log(std::exp(2.0)) + std::atan(1.0) +
                                  std::asin(1.0)},
                    ValueCase{"COSH(1)-SINH(1)+TANH(1)+TAN(1)",
                              std::cosh(1.0) - std::sinh(1.0) + std::tanh(1.0) + std::tan(1.0)}));

// Only spaces count as blanks, so a tab is an error. 1E999 fails as syntax rather than overflow,
// and an unclosed SQRT(-1 is refused before the square root is taken.
TEST(EvaluateExpression, SyntaxErrorsGiveStatusZeroAndKeepTheText) {
  for (const std::string text :
       {"",      "   ",     "2+",    "--X",   "+X",      "SIN X", "2X",  "X Y",
        "sin(x", "SQRT(-1", "1.2.3", "1E999", "1E1234",  "COSX",  "2:3", "5%",
        "()",    "(1",      "1)",    "\tx",   "LOG2(X)", "2^^3",  "*2"}) {
    const Outcome out = Evaluate(text, 1.0, 1.0);
    EXPECT_EQ(out.status, 0) << text;
    EXPECT_EQ(out.value, 0.0) << text;
    EXPECT_EQ(out.text, text);
  }
}

TEST(EvaluateExpression, SuccessUpperCasesTheCallersText) {
  // Upper-casing happens only on success: the é makes the whole text fail, so even sin and x stay
  // lower-case.
  const Outcome out = Evaluate("sin(x) + 1e1*é", 2.0);
  EXPECT_EQ(out.status, 0);  // the é is outside the language
  EXPECT_EQ(out.text, "sin(x) + 1e1*é");

  const Outcome ok = Evaluate("sin(x) + 1e1*y", 2.0, 3.0);
  EXPECT_EQ(ok.status, 1);
  EXPECT_EQ(ok.value, std::sin(2.0) + 30.0);
  EXPECT_EQ(ok.text, "SIN(X) + 1E1*Y");
}

// The 20-entry parse stack bounds the nesting.
TEST(EvaluateExpression, NestingLimits) {
  // Each construct uses a different share of the stack per level: plain parentheses allow 17
  // levels, function calls and negated parentheses 8, and a chain of ^ 9.
  struct Limit {
    std::string open, inner, close;
    int accepted;  // the deepest nesting accepted; one more is refused
  };
  for (const Limit& l : {Limit{"(", "X", ")", 17}, Limit{"SIN(", "X", ")", 8},
                         Limit{"X^", "X", "", 9}, Limit{"-(", "X", ")", 8}}) {
    for (int depth : {l.accepted, l.accepted + 1}) {
      const std::string text = Repeat(l.open, depth) + l.inner + Repeat(l.close, depth);
      EXPECT_EQ(Evaluate(text, 1.0).status, depth == l.accepted ? 1 : 0) << text;
    }
  }
  // At the deepest accepted nesting the value is still computed correctly, not merely accepted.
  EXPECT_EQ(Evaluate(Repeat("(", 17) + "2" + Repeat(")", 17)).value, 2.0);
  EXPECT_EQ(Evaluate(Repeat("SIN(", 8) + "X" + Repeat(")", 8), 0.5).value,
            std::sin(std::sin(std::sin(std::sin(std::sin(std::sin(std::sin(std::sin(0.5)))))))));
}

TEST(EvaluateExpression, TextLengthLimit) {
  // One X plus 89 pairs "+X" is 179 characters, and the space makes 180; at X = 1 it sums to 90.
  const std::string longest = "X" + Repeat("+X", 89) + " ";  // 180 characters
  ASSERT_EQ(longest.size(), 180u);
  const Outcome fits = Evaluate(longest, 1.0);
  EXPECT_EQ(fits.status, 1);
  EXPECT_EQ(fits.value, 90.0);
  // One character more is refused with status 0 and the text untouched.
  const Outcome tooLong = Evaluate(longest + "x", 1.0);
  EXPECT_EQ(tooLong.status, 0);
  EXPECT_EQ(tooLong.text, longest + "x");

  // A buffer filled to its end without a terminator ends there.
  char buffer[5] = {'2', '*', 'x', '+', '1'};
  std::int16_t status = -1;
  // The span's size bounds the read: 2*4+1 = 9, and the five bytes are upper-cased in place.
  EXPECT_EQ(EvaluateExpression(buffer, status, 4.0, 0.0), 9.0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(std::string(buffer, 5), "2*X+1");
}

struct ErrorCase {
  std::string text;
  CalculationErrorKind kind;
};

class Errors : public testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, ReachTheRecoveryPointWithTheirKindAndKeepTheText) {
  const ErrorCase& c = GetParam();
  std::vector<char> buffer(c.text.begin(), c.text.end());
  buffer.push_back('\0');
  std::int16_t status = -1;
  try {
    EvaluateExpression(buffer, status, -1.0, 0.0);
    // Reaching this line means nothing was thrown; X = -1 turns sqrt(x) and X^0.5 into square
    // roots of -1.
    ADD_FAILURE() << c.text << " returned with status " << status;
  } catch (const CalculationError& e) {
    EXPECT_EQ(e.Kind(), c.kind) << c.text;
  }
  // The buffer keeps its original case, since upper-casing is done only on success.
  EXPECT_EQ(std::string(buffer.data()), c.text);
}

// Math covers failures inside library functions and powers, including overflow of EXP, COSH, SINH,
// POW10 and ^. FloatingPoint covers overflow of the four arithmetic operators and SQR.
constexpr auto kMath = CalculationErrorKind::Math;
constexpr auto kFloat = CalculationErrorKind::FloatingPoint;

INSTANTIATE_TEST_SUITE_P(
    MathLibrary, Errors,
    testing::Values(ErrorCase{"SQRT(-1)", kMath}, ErrorCase{"sqrt(x)", kMath},
                    ErrorCase{"LOG(0)", kMath}, ErrorCase{"LOG(-0)", kMath},
                    ErrorCase{"LOG10(-2)", kMath}, ErrorCase{"ACOS(1.5)", kMath},
                    ErrorCase{"ASIN(-2)", kMath}, ErrorCase{"(-8)^(1/3)", kMath},
                    ErrorCase{"X^0.5", kMath}, ErrorCase{"0^-1", kMath},
                    ErrorCase{"EXP(710)", kMath}, ErrorCase{"COSH(-711)", kMath},
                    ErrorCase{"SINH(-711)", kMath}, ErrorCase{"POW10(309)", kMath},
                    ErrorCase{"10^400", kMath}, ErrorCase{"(-10)^401", kMath}));

// In 1/0*10, 1/0 gives the largest double, and multiplying by 10 passes it, so the error is
// FloatingPoint.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Errors,
    testing::Values(ErrorCase{"1E308+1E308", kFloat}, ErrorCase{"-1E308-1E308", kFloat},
                    ErrorCase{"1E200*1E200", kFloat}, ErrorCase{"1E308/1E-10", kFloat},
                    ErrorCase{"SQR(1E200)", kFloat}, ErrorCase{"1/0*10", kFloat}));

// Operations are computed as soon as their operands are complete, from left to right, so a
// failure in a finished part comes before a syntax error further right.
INSTANTIATE_TEST_SUITE_P(BeforeSyntaxErrors, Errors,
                         testing::Values(ErrorCase{"SQRT(-1)2", kMath}, ErrorCase{"LOG(0)+", kMath},
                                         ErrorCase{"SQRT(-1):", kMath},
                                         ErrorCase{"1E308*10 )", kFloat},
                                         ErrorCase{"SQRT(-1)+1E308*10", kMath},
                                         ErrorCase{"1E308*10+SQRT(-1)", kFloat}));

}  // namespace
