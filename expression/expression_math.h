#pragma once
// The computations behind the grammar's rules, with the checks that take a failed computation
// to the program's recovery point (shell/recovery.h):
// - a math-library error (a domain error, a pole, an overflowing result) throws the math error;
// - an overflow of plain arithmetic throws the floating-point error.
// A result that underflows to zero or to a subnormal is not an error, and the trigonometric
// functions accept any finite argument.

#include "expression/token.h"

// The value 1/0, 0/0 and -1/0 give: the largest double, whatever the sign of the dividend.
inline constexpr double kDivisionByZeroValue = 1.7976931348623157E308;

[[nodiscard]] double Add(double left, double right);
[[nodiscard]] double Subtract(double left, double right);
[[nodiscard]] double Multiply(double left, double right);
[[nodiscard]] double Divide(double left, double right);
[[nodiscard]] double RaisePower(double base, double exponent);
[[nodiscard]] double ApplyFunction(FunctionId function, double argument);
