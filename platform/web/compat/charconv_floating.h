#pragma once
// Floating-point std::from_chars and std::to_chars for the browser build, whose C++ library
// (libc++ 13) has only the integer forms. Included into every C++ file of that build only;
// the desktop build uses its library's own. The fallbacks keep from_chars' contract: no
// leading blanks or '+', no hex in the general format, the value untouched on errors, and
// result_out_of_range for a value the type cannot hold.
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {
namespace vortelin_charconv {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool MatchWord(const char* first, const char* last, const char* word) {
  for (; *word; ++word, ++first) {
    if (first == last) return false;
    const char c = (*first >= 'A' && *first <= 'Z') ? char(*first - 'A' + 'a') : *first;
    if (c != *word) return false;
  }
  return true;
}

// The end of the longest number at `first`, or `first` when there is none.
inline const char* ScanNumber(const char* first, const char* last, chars_format format) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (MatchWord(p, last, "infinity")) return p + 8;
  if (MatchWord(p, last, "inf")) return p + 3;
  if (MatchWord(p, last, "nan")) {
    p += 3;
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') ||
                           *q == '_'))
        ++q;
      if (q != last && *q == ')') return q + 1;
    }
    return p;
  }
  bool digits = false;
  while (p != last && IsDigit(*p)) ++p, digits = true;
  if (p != last && *p == '.') {
    ++p;
    while (p != last && IsDigit(*p)) ++p, digits = true;
  }
  if (!digits) return first;
  if (format != chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && IsDigit(*q)) {
      while (q != last && IsDigit(*q)) ++q;
      p = q;
    } else if (format == chars_format::scientific) {
      return first;
    }
  } else if (format == chars_format::scientific) {
    return first;
  }
  return p;
}

template <class T, class Convert>
from_chars_result FromChars(const char* first, const char* last, T& value, chars_format format,
                            Convert convert) {
  const char* end = ScanNumber(first, last, format);
  if (end == first) return {first, errc::invalid_argument};
  const string text(first, end);
  errno = 0;
  char* stop = nullptr;
  const T parsed = convert(text.c_str(), &stop);
  if (errno == ERANGE && (std::isinf(parsed) || parsed == T(0) || std::fabs(parsed) < T(1)))
    return {end, errc::result_out_of_range};
  value = parsed;
  return {end, errc{}};
}

}  // namespace vortelin_charconv

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return vortelin_charconv::FromChars(first, last, value, format, ::strtod);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return vortelin_charconv::FromChars(first, last, value, format, ::strtof);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  const char* pattern = format == chars_format::fixed        ? "%.*f"
                        : format == chars_format::scientific ? "%.*e"
                                                             : "%.*g";
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  for (int i = 0; i < n; ++i) first[i] = buffer[i];
  return {first + n, errc{}};
}

}  // namespace std

#endif
