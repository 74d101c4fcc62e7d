#pragma once
// The computations behind the grammar's rules, with the checks that take a failed computation
// to the program's recovery point (document/recovery.h):
// - a math-library error (a domain error, a pole, an overflowing result) throws the math error;
// - an overflow of plain arithmetic throws the floating-point error.
// A result that underflows to zero or to a subnormal is not an error, and the trigonometric
// functions accept any finite argument.

#include <cmath>

#include "document/recovery.h"
#include "expression/token.h"

// The value 1/0, 0/0 and -1/0 give: the largest double, whatever the sign of the dividend.
inline constexpr double kDivisionByZeroValue = 1.7976931348623157E308;

// With finite operands, plain arithmetic gives a non-finite result only by overflowing.
[[nodiscard]] inline double CheckedArithmetic(double result) {
  if (!std::isfinite(result)) ThrowFloatingPointError();
  return result;
}

// Inline: they run for every operator of every evaluation.
[[nodiscard]] inline double Add(double left, double right) {
  return CheckedArithmetic(left + right);
}
[[nodiscard]] inline double Subtract(double left, double right) {
  return CheckedArithmetic(left - right);
}
[[nodiscard]] inline double Multiply(double left, double right) {
  return CheckedArithmetic(left * right);
}
[[nodiscard]] inline double Divide(double left, double right) {
  if (right == 0.0) return kDivisionByZeroValue;
  return CheckedArithmetic(left / right);
}

[[nodiscard]] double RaisePower(double base, double exponent);
[[nodiscard]] double ApplyFunction(FunctionId function, double argument);
