#pragma once
// The private, upper-cased copy of an expression text that the tokenizer reads.

#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "expression/evaluate_expression.h"

inline char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The length of the text: up to its terminator, or the whole span when it holds none.
inline std::size_t TextLength(std::span<const char> text) {
  return text.empty() ? 0 : strnlen(text.data(), text.size());
}

struct ScanCopy {
  std::array<char, kMaxExpressionLength + 1> text;  // zero-terminated; left uninitialised
  std::size_t length;
  bool lowerCase;  // whether upper-casing changed the text
};

// Copies the first `length` characters of `text` upper-cased; length is at most
// kMaxExpressionLength.
inline void MakeScanCopy(std::span<const char> text, std::size_t length, ScanCopy& copy) {
  bool lowerCase = false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = UpperCase(text[i]);
    lowerCase |= c != text[i];
    copy.text[i] = c;
  }
  copy.text[length] = '\0';
  copy.length = length;
  copy.lowerCase = lowerCase;
}
