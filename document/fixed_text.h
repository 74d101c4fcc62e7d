#pragma once
// Fixed-capacity, zero-terminated single-byte texts as the document stores them.

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
using FixedText = std::array<char, N>;

// The text up to its terminator (or the whole field when a stray write left none).
template <std::size_t N>
[[nodiscard]] std::string_view TextOf(const FixedText<N>& field) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field.data(), length);
}

// Stores `text` cut to what the field holds (N - 1 characters and the terminator). A text with
// an embedded zero ends there, as it would in the C string it came from.
template <std::size_t N>
void StoreText(FixedText<N>& field, std::string_view text) {
  static_assert(N > 0);
  std::size_t length = 0;
  while (length < text.size() && length < N - 1 && text[length] != '\0') {
    field[length] = text[length];
    ++length;
  }
  field[length] = '\0';
}

template <std::size_t N>
void ClearText(FixedText<N>& field) {
  field[0] = '\0';
}
