/*
 * Runs table-driven checks of ToUnicode across three code pages and of MapFaceName, which turns a
 * requested face name into a family plus flags for forced bold, forced italic and the code page.
 */
#include "platform/gdi/code_page.h"

#include <gtest/gtest.h>

#include "platform/gdi/font_face_names.h"

namespace gdi {
namespace {

TEST(CodePage, MapsCodesToUnicode) {
  struct Case {
    CodePage page;
    int code;
    char32_t expected;
  };
  // Codes a page leaves without a character are expected to give 0, as 0x81 in Windows1252 and 0
  // in Oem437; ASCII letters and digits pass through unchanged, except that the Symbol page maps
  // letters to other code points.
  const Case cases[] = {
      {CodePage::Windows1252, 'A', U'A'},
      {CodePage::Windows1252, 0x80, 0x20AC},
      {CodePage::Windows1252, 0x81, 0},
      {CodePage::Windows1252, 0x9F, 0x0178},
      {CodePage::Windows1252, 0xE9, 0x00E9},
      {CodePage::Windows1252, 0xFF, 0x00FF},
      {CodePage::Oem437, 0, 0},
      {CodePage::Oem437, 3, 0x2665},
      {CodePage::Oem437, 30, 0x25B2},
      {CodePage::Oem437, 31, 0x25BC},
      {CodePage::Oem437, 'z', U'z'},
      {CodePage::Oem437, 0x7F, 0x2302},
      {CodePage::Oem437, 0x80, 0x00C7},
      {CodePage::Oem437, 179, 0x2502},
      {CodePage::Oem437, 196, 0x2500},
      {CodePage::Oem437, 219, 0x2588},
      {CodePage::Oem437, 0xE0, 0x03B1},
      {CodePage::Oem437, 0xFF, 0x00A0},
      {CodePage::Symbol, 'p', 0x03C0},
      {CodePage::Symbol, 'W', 0x03A9},
      {CodePage::Symbol, '1', U'1'},
      {CodePage::Symbol, 0x22, 0x2200},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUnicode(c.page, static_cast<std::uint8_t>(c.code)), c.expected)
        << "page " << static_cast<int>(c.page) << " code " << c.code;
}

TEST(FaceNames, MapToFamilies) {
  // The expected families show that matching ignores case ("terminal") and surrounding spaces ("
  // Tms Rmn "), accepts the name with or without its inner space, and that unknown or empty names
  // fall back to Liberation Sans.
  const std::pair<const char*, const char*> cases[] = {
      {"System", "DejaVu Sans Condensed"}, {"Helv", "Liberation Sans"},
      {"Courier", "Liberation Mono"},      {"Modern", "Liberation Mono"},
      {"terminal", "Liberation Mono"},     {"Roman", "Liberation Serif"},
      {" Tms Rmn ", "Liberation Serif"},   {"TmsRmn", "Liberation Serif"},
      {"Script", "DejaVu Serif"},          {"Symbol", "DejaVu Serif"},
      {"No Such Face", "Liberation Sans"}, {"", "Liberation Sans"},
  };
  for (const auto& [name, family] : cases) EXPECT_EQ(MapFaceName(name).family, family) << name;
  // Only these three names have their flags checked: System must force bold, Script must force
  // italic, and Symbol must switch to the Symbol code page.
  EXPECT_TRUE(MapFaceName("System").forceBold);
  EXPECT_TRUE(MapFaceName("Script").forceItalic);
  EXPECT_EQ(MapFaceName("Symbol").codePage, CodePage::Symbol);
}

}  // namespace
}  // namespace gdi
