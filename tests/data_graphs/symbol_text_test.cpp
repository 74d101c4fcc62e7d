/*
 * Checks ParseSymbolText on these inputs: plain characters, backslash hex codes in either case,
 * bytes above 127 that come back negative, a non-hex digit, and the empty string.
 */
#include "data_graphs/symbol_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SymbolText, Codes) {
  struct Case {
    const char* text;
    std::int16_t code;
  };
  const Case cases[] = {
      {"*", 42},     {"o", 111},
      {"oops", 111}, {"\\03", 3},
      {"\\FE", 254}, {"\\fe", 254},
      {"a\\41", 65}, {"\\1", 0x10 | ((0 - 55) & 0xFF)},
      {"\xE9", -23}, {"\x80x", -128},
      {"", 0},       {"\\G0", 0},  // 'G' gives 16: (16 x 16) | 0 keeps its low 8 bits
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSymbolText(c.text), c.code) << c.text;
}

}  // namespace
