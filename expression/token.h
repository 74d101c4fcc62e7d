#pragma once
// The tokens of the expression language: the parser's terminal symbols and the named functions.

#include <cstdint>

enum class TokenKind : std::uint8_t {
  Plus,
  Minus,
  Times,
  Divide,
  Power,
  LeftParen,
  RightParen,
  Number,  // a literal, or the letter X or Y
  Function,
  End,
  Invalid,
};
inline constexpr int kTokenKindCount = 11;

// In the order the names are tried: a longer name stands before its prefix (COSH before COS).
enum class FunctionId : std::uint8_t {
  Abs,
  Acos,
  Asin,
  Atan,
  Cosh,
  Cos,
  Exp,
  Log10,
  Log,
  Pow10,
  Round,
  Sinh,
  Sin,
  Sqrt,
  Sqr,
  Tanh,
  Tan,
  Trunc,
};
inline constexpr int kFunctionCount = 18;

struct Token {
  TokenKind kind = TokenKind::End;
  double value = 0.0;                     // for Number
  FunctionId function = FunctionId::Abs;  // for Function
};
