/*
 * Escapes and unescapes the characters listed in kEscapes in a printer port, one character at a
 * time. Encoding swaps each listed character for its three-character form. Decoding swaps back
 * only those exact forms, compared without regard to case, and copies any other text unchanged.
 */
#include "platform/printer_port.h"

#include <array>
#include <utility>

#include "platform/text_case.h"

namespace win {

namespace {

constexpr std::array<std::pair<char, std::string_view>, 4> kEscapes{{
    {'%', "%25"},
    {',', "%2C"},
    {' ', "%20"},
    {'\t', "%09"},
}};

}  // namespace

std::string EncodePrinterPort(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    std::string_view escape;
    for (const auto& [plain, written] : kEscapes)
      if (c == plain) escape = written;
    if (escape.empty())
      out += c;
    else
      out += escape;
  }
  return out;
}

std::string DecodePrinterPort(std::string_view port) {
  std::string out;
  out.reserve(port.size());
  for (std::size_t i = 0; i < port.size(); ++i) {
    char decoded = 0;
    if (port[i] == '%')
      for (const auto& [plain, written] : kEscapes)
        if (SameIgnoringCase(port.substr(i, 3), written)) decoded = plain;
    if (decoded != 0) {
      out += decoded;
      // Skips the two characters after the '%', so "a%2cb" decodes to "a,b".
      i += 2;
    } else {
      out += port[i];
    }
  }
  return out;
}

}  // namespace win
