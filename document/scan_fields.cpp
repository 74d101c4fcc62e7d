/*
 * Reads numbers and words from a string_view at a cursor, without depending on the locale, and
 * formats reals with six decimals. Each scanner works on a copy of pos and writes back pos and the
 * output only on Ok. After End or Mismatch, the cursor and the target are untouched, so a caller
 * can retry with another reading.
 */
#include "document/scan_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

// The value from_chars could not represent: an overflow goes to infinity, an underflow to zero.
double OutOfRangeValue(std::string_view token) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::size_t e = token.find_first_of("eE");
  // A '-' right after e or E, as in 1e-400, marks a value too small for double. Any other
  // out-of-range token, as in 1e400, is too large.
  const bool tiny = e != std::string_view::npos && e + 1 < token.size() && token[e + 1] == '-';
  const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  return negative ? -magnitude : magnitude;
}

}  // namespace

ScanStatus ScanInt16(std::string_view text, std::size_t& pos, std::int16_t& value) {
  std::size_t p = pos;
  SkipBlanks(text, p);
  if (p >= text.size()) return ScanStatus::End;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') {
    negative = text[p] == '-';
    ++p;
  }
  if (p >= text.size() || !IsDigit(text[p])) return ScanStatus::Mismatch;
  long long magnitude = 0;
  // Digits stop adding once the magnitude reaches 2^31, which is enough for the clamp below and
  // keeps long long from overflowing on long digit strings. The remaining digits are still
  // consumed.
  constexpr long long kCap = 1LL << 31;
  while (p < text.size() && IsDigit(text[p])) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (text[p] - '0');
    ++p;
  }
  long long v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) v = std::numeric_limits<std::int32_t>::min();
  // Going through uint32 and uint16 keeps the low 16 bits without signed overflow. For example,
  // 70000 becomes 4464, and a clamped 2147483647 becomes -1.
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v)));
  pos = p;
  return ScanStatus::Ok;
}

ScanStatus ScanReal(std::string_view text, std::size_t& pos, double& value) {
  std::size_t p = pos;
  SkipBlanks(text, p);
  if (p >= text.size()) return ScanStatus::End;
  std::size_t start = p;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') {
    negative = text[p] == '-';
    ++p;
    // A second sign is refused here because from_chars itself accepts '-', so "--5" would
    // otherwise scan.
    if (p >= text.size() || text[p] == '+' || text[p] == '-') return ScanStatus::Mismatch;
    start = p;
  }
  double parsed = 0.0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (error == std::errc::invalid_argument) return ScanStatus::Mismatch;
  if (error == std::errc::result_out_of_range) {
    parsed = OutOfRangeValue(std::string_view(first, static_cast<std::size_t>(end - first)));
  }
  value = negative ? -parsed : parsed;
  // pos moves past the longest prefix that from_chars accepted, so "1.5x" leaves pos at 'x'.
  pos = static_cast<std::size_t>(end - text.data());
  return ScanStatus::Ok;
}

ScanStatus ScanWord(std::string_view text, std::size_t& pos, std::size_t maxLength,
                    std::string& word) {
  std::size_t p = pos;
  SkipBlanks(text, p);
  if (p >= text.size()) return ScanStatus::End;
  word.clear();
  while (p < text.size() && !IsBlank(text[p]) && word.size() < maxLength) word += text[p++];
  pos = p;
  return ScanStatus::Ok;
}

ScanStatus ScanUpToCaret(std::string_view text, std::size_t& pos, std::size_t maxLength,
                         std::string& field) {
  std::size_t p = pos;
  if (p >= text.size()) return ScanStatus::End;
  // An empty field is a Mismatch, so a '^' at pos or a maxLength of 0 consumes nothing.
  if (text[p] == '^' || maxLength == 0) return ScanStatus::Mismatch;
  field.clear();
  while (p < text.size() && text[p] != '^' && field.size() < maxLength) field += text[p++];
  pos = p;
  return ScanStatus::Ok;
}

std::string FormatFixed6(double value) {
  // 400 characters hold any finite double in fixed notation: the largest has 309 integer digits,
  // plus a sign, the point and six decimals.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  if (error != std::errc{}) return "0.000000";
  return std::string(buffer, end);
}
