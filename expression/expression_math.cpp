#include "expression/expression_math.h"

#include <cmath>
#include <cstdint>

#include "document/recovery.h"

namespace {

// With finite arguments, a library function gives NaN only for a domain error and an infinity
// only for a pole or an overflow: exactly the errors the library would report, underflow aside.
double CheckedLibraryResult(double result) {
  if (!std::isfinite(result)) ThrowMathError();
  return result;
}

// v truncated toward zero and wrapped to a signed 16-bit integer, as TRUNC gives it: the low 16
// bits of the truncated value, so 40000 gives -25536. From 2^63 on, where a 64-bit integer can no
// longer hold the value, the same wrap continues exactly (the truncated value modulo 65536).
std::int16_t WrapToInt16(double v) {
  if (!std::isfinite(v)) ThrowMathError();
  const double truncated = std::trunc(v);
  constexpr double kTwoTo63 = 9223372036854775808.0;
  std::int64_t whole = 0;
  if (std::fabs(truncated) < kTwoTo63) {
    whole = static_cast<std::int64_t>(truncated);
  } else {
    whole = static_cast<std::int64_t>(std::fmod(truncated, 65536.0));  // exact
  }
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF));
}

}  // namespace

double RaisePower(double base, double exponent) {
  return CheckedLibraryResult(std::pow(base, exponent));
}

double ApplyFunction(FunctionId function, double v) {
  switch (function) {
    case FunctionId::Abs:
      return CheckedLibraryResult(std::fabs(v));
    case FunctionId::Acos:
      return CheckedLibraryResult(std::acos(v));
    case FunctionId::Asin:
      return CheckedLibraryResult(std::asin(v));
    case FunctionId::Atan:
      return CheckedLibraryResult(std::atan(v));
    case FunctionId::Cosh:
      return CheckedLibraryResult(std::cosh(v));
    case FunctionId::Cos:
      return CheckedLibraryResult(std::cos(v));
    case FunctionId::Exp:
      return CheckedLibraryResult(std::exp(v));
    case FunctionId::Log10:
      return CheckedLibraryResult(std::log10(v));
    case FunctionId::Log:
      return CheckedLibraryResult(std::log(v));
    case FunctionId::Pow10:
      return CheckedLibraryResult(std::pow(10.0, WrapToInt16(v)));
    case FunctionId::Round:
      return WrapToInt16(v + 0.5);
    case FunctionId::Sinh:
      return CheckedLibraryResult(std::sinh(v));
    case FunctionId::Sin:
      return CheckedLibraryResult(std::sin(v));
    case FunctionId::Sqrt:
      return CheckedLibraryResult(std::sqrt(v));
    case FunctionId::Sqr:
      return CheckedArithmetic(v * v);
    case FunctionId::Tanh:
      return CheckedLibraryResult(std::tanh(v));
    case FunctionId::Tan:
      return CheckedLibraryResult(std::tan(v));
    case FunctionId::Trunc:
      return WrapToInt16(v);
  }
  ThrowMathError();  // not reached: every FunctionId is handled above
}
