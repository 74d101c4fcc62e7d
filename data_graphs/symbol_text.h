#pragma once
// The symbol code of a data point from the text written for it.

#include <cstdint>
#include <string_view>

// A text holding a backslash gives the two characters after the first backslash read as a
// hexadecimal byte ("\03" -> 3, "\FE" -> 254); any other text gives its first character as a
// signed 8-bit value (so characters 128..255 give negative, unjoined points). Empty gives 0.
[[nodiscard]] std::int16_t ParseSymbolText(std::string_view text);
