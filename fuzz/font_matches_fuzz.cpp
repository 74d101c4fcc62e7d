// Any bytes as the font-match cache file: reading must not crash, and what it accepts must
// come out of writing it again unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gdi/font_match_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<gdi::FontMatches> matches = gdi::ParseFontMatches(text, "stamp");
  if (matches) {
    const std::string again = gdi::FormatFontMatches("stamp", *matches);
    const std::optional<gdi::FontMatches> back = gdi::ParseFontMatches(again, "stamp");
    if (!back || gdi::FormatFontMatches("stamp", *back) != again) __builtin_trap();
  }
  return 0;
}
