#include "expression/tokenizer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::array<std::string_view, kFunctionCount> kFunctionNames = {
    "ABS",   "ACOS",  "ASIN", "ATAN", "COSH", "COS", "EXP",  "LOG10", "LOG",
    "POW10", "ROUND", "SINH", "SIN",  "SQRT", "SQR", "TANH", "TAN",   "TRUNC"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when text begins with name. Compares one character at a time so that it stops at the
// terminator and never reads past the end of the text.
bool StartsWith(const char* text, std::string_view name) {
  for (char c : name) {
    if (*text++ != c) return false;
  }
  return true;
}

// Exact powers of ten: every one up to 1E22 is a double.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,  1E8,  1E9,  1E10, 1E11,
    1E12, 1E13, 1E14, 1E15, 1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};

}  // namespace

namespace tokenizer_detail {

TokenKind ScanNumber(ScanState& scan) {
  const char* start = scan.text + scan.position;
  const char* p = start;
  bool dot = false;
  std::uint64_t digitsValue = 0;  // the digits as an integer, while there are at most 15
  int digitCount = 0;
  int fractionDigits = 0;
  while (IsDigit(*p) || (*p == '.' && !dot)) {
    if (*p == '.') {
      dot = true;
    } else {
      if (++digitCount <= 15) digitsValue = digitsValue * 10 + static_cast<unsigned>(*p - '0');
      fractionDigits += dot ? 1 : 0;
    }
    ++p;
  }
  if (digitCount == 0) {  // a lone dot
    scan.position += 1;
    return scan.token.kind = TokenKind::Invalid;
  }
  if (*p != 'E' && digitCount <= 15) {
    // Both operands are exact doubles, so the one rounding of the division gives the correctly
    // rounded value of the literal, as the full conversion below would.
    scan.position = static_cast<std::int16_t>(scan.position + (p - start));
    scan.token.value = static_cast<double>(digitsValue) /
                       kExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    return scan.token.kind = TokenKind::Number;
  }

  bool negativeExponent = false;
  if (*p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') negativeExponent = *p++ == '-';
    for (int digits = 0; digits < 3 && IsDigit(*p); ++digits) ++p;
  }
  scan.position = static_cast<std::int16_t>(scan.position + (p - start));

  // from_chars reads the longest prefix that is a number, as atof does ("2E+" reads as 2).
  double value = 0.0;
  const auto result = std::from_chars(start, p, value);
  if (result.ec == std::errc::result_out_of_range) {
    // The mantissa holds at most 180 characters, so only a negative exponent can underflow.
    if (!negativeExponent) return scan.token.kind = TokenKind::Invalid;
    value = 0.0;
  }
  scan.token.value = value;
  return scan.token.kind = TokenKind::Number;
}

TokenKind ScanName(ScanState& scan) {
  const char* at = scan.text + scan.position;
  for (int i = 0; i < kFunctionCount; ++i) {
    const std::string_view name = kFunctionNames[static_cast<std::size_t>(i)];
    if (name[0] == *at && StartsWith(at, name)) {
      scan.position = static_cast<std::int16_t>(scan.position + name.size());
      scan.token.function = static_cast<FunctionId>(i);
      return scan.token.kind = TokenKind::Function;
    }
  }
  return scan.token.kind = TokenKind::Invalid;  // nothing consumed
}

TokenKind SingleCharacter(char c) {
  switch (c) {
    case '+':
      return TokenKind::Plus;
    case '-':
      return TokenKind::Minus;
    case '*':
      return TokenKind::Times;
    case '/':
      return TokenKind::Divide;
    case '^':
      return TokenKind::Power;
    case '(':
      return TokenKind::LeftParen;
    case ')':
      return TokenKind::RightParen;
    default:
      return TokenKind::Invalid;
  }
}

}  // namespace tokenizer_detail
