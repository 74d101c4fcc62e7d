#include "data_graphs/symbol_text.h"

namespace {

// A digit gives its value, anything else the code of its upper-case form minus 55, so that
// A..F and a..f give 10..15 (other characters give whatever that arithmetic yields).
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  int code = static_cast<unsigned char>(c);
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  return code - 55;
}

}  // namespace

std::int16_t ParseSymbolText(std::string_view text) {
  const std::size_t end = text.find('\0');
  if (end != std::string_view::npos) text = text.substr(0, end);
  const std::size_t backslash = text.find('\\');
  if (backslash != std::string_view::npos) {
    // A missing character reads as the terminator, as it would in the C string.
    const char high = backslash + 1 < text.size() ? text[backslash + 1] : '\0';
    const char low = backslash + 2 < text.size() ? text[backslash + 2] : '\0';
    return static_cast<std::int16_t>(((16 * HexDigitValue(high)) | HexDigitValue(low)) & 0xFF);
  }
  if (text.empty()) return 0;
  return static_cast<std::int16_t>(static_cast<std::int8_t>(text[0]));
}
