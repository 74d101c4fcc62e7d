#pragma once
// Reading numbers and words out of text the way the C formatted-input conversions do ("%d",
// "%lf", "%Ns", "%N[^^]"), independent of the process locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class ScanStatus {
  End,       // only blanks (or nothing) before the end of the text: no field at all
  Mismatch,  // something that is not the field; nothing is consumed
  Ok,
};

// "%d": leading blanks skipped, optional sign, decimal digits. The value is held within the
// 32-bit range and then kept to its low 16 bits, as a 16-bit field receives it.
ScanStatus ScanInt16(std::string_view text, std::size_t& pos, std::int16_t& value);

// "%lf": leading blanks skipped, a decimal real (with exponent, inf or nan).
ScanStatus ScanReal(std::string_view text, std::size_t& pos, double& value);

// "%Ns": leading blanks skipped, then up to `maxLength` characters that are not blanks.
ScanStatus ScanWord(std::string_view text, std::size_t& pos, std::size_t maxLength,
                    std::string& word);

// "%N[^^]": no blanks skipped; up to `maxLength` characters that are not '^' (at least one).
ScanStatus ScanUpToCaret(std::string_view text, std::size_t& pos, std::size_t maxLength,
                         std::string& field);

// True for the characters C's isspace() accepts in the "C" locale.
[[nodiscard]] constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%lf" of printf: fixed notation with six decimals, with a '.' whatever the locale.
[[nodiscard]] std::string FormatFixed6(double value);

// Reads fields one after the other and stops for good at the first one that fails, like a
// sequence of fscanf calls whose results are not checked.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text) : text_(text) {}
  bool Int16(std::int16_t& value) {
    return ok_ && (ok_ = ScanInt16(text_, pos_, value) == ScanStatus::Ok);
  }
  bool Real(double& value) { return ok_ && (ok_ = ScanReal(text_, pos_, value) == ScanStatus::Ok); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};
