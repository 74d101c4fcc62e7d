#pragma once
// Single-byte character sets of the program's text, mapped to Unicode for the font rasteriser.

#include <cstdint>

namespace gdi {

enum class CodePage {
  Windows1252,  // the system font and logical fonts
  Oem437,       // the OEM font: graphic symbols for control codes, box lines, Greek
  Symbol,       // the "Symbol" face: Greek letters at the Latin letter positions
};

// The Unicode character shown for a code; 0 when the code shows nothing (code 0, or a
// position the code page leaves undefined).
[[nodiscard]] char32_t ToUnicode(CodePage page, std::uint8_t code);

}  // namespace gdi
