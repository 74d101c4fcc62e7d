#pragma once
// How the face names the program asks for map to installed font families.

#include <string>
#include <string_view>

#include "platform/gdi/code_page.h"

namespace gdi {

struct FaceFamily {
  std::string family;          // fontconfig family of the glyphs
  std::string fallbackFamily;  // where characters the first family lacks come from
  CodePage codePage = CodePage::Windows1252;
  bool forceBold = false;    // "System" is always bold
  bool forceItalic = false;  // "Script" leans
};

// Names compare without regard to case or surrounding blanks; unknown names give sans.
[[nodiscard]] FaceFamily MapFaceName(std::string_view faceName);

}  // namespace gdi
