#pragma once
// Single-byte character sets of the program's text, mapped to Unicode for the font rasteriser.

#include <cstdint>
#include <optional>

namespace gdi {

enum class CodePage {
  Windows1252,  // the system font and logical fonts
  Oem437,       // the OEM font: graphic symbols for control codes, box lines, Greek
  Symbol,       // the "Symbol" face: Greek letters at the Latin letter positions
};

// The Unicode character shown for a code; 0 when the code shows nothing (code 0, or a
// position the code page leaves undefined).
[[nodiscard]] char32_t ToUnicode(CodePage page, std::uint8_t code);

// The program's text as it crosses to and from the desktop (dialogs, menus, captions, message
// boxes, the clipboard, typed keys): Windows-1252, with the five codes it leaves undefined
// standing for the control characters of the same number, so that every byte survives a
// round trip.
[[nodiscard]] char32_t TextToUnicode(std::uint8_t code);
// The code of a Unicode character, if the program's text can hold it.
[[nodiscard]] std::optional<std::uint8_t> TextFromUnicode(char32_t c);

}  // namespace gdi
