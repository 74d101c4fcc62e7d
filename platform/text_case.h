#pragma once
// Names in the profile and the printer entry compare without regard to the case of their
// letters (A-Z only: the entries are plain ASCII, whatever the locale).

#include <cstddef>
#include <string_view>

namespace win {

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace win
