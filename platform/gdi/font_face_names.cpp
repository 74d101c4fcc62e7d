#include "platform/gdi/font_face_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gdi {
namespace {

constexpr std::string_view kSans = "Liberation Sans";
constexpr std::string_view kSerif = "Liberation Serif";
constexpr std::string_view kMono = "Liberation Mono";

struct NameRule {
  std::string_view name;  // lower case, no blanks
  std::string_view family;
  std::string_view fallback;
  CodePage codePage;
  bool forceBold;
  bool forceItalic;
};

constexpr std::array<NameRule, 11> kRules = {{
    // Liberation Sans Bold hints to one-pixel stems at the system size; this one stays bold.
    {"system", "DejaVu Sans Condensed", "DejaVu Sans", CodePage::Windows1252, true, false},
    {"helv", kSans, "DejaVu Sans", CodePage::Windows1252, false, false},
    {"courier", kMono, "DejaVu Sans Mono", CodePage::Windows1252, false, false},
    {"modern", kMono, "DejaVu Sans Mono", CodePage::Windows1252, false, false},
    {"terminal", kMono, "DejaVu Sans Mono", CodePage::Windows1252, false, false},
    {"roman", kSerif, "DejaVu Serif", CodePage::Windows1252, false, false},
    {"tmsrmn", kSerif, "DejaVu Serif", CodePage::Windows1252, false, false},
    // A leaning serif with strokes of its own stands in for a script hand.
    {"script", "DejaVu Serif", "DejaVu Serif", CodePage::Windows1252, false, true},
    // DejaVu Serif carries the Greek letters and logic signs of the symbol positions.
    {"symbol", "DejaVu Serif", "DejaVu Sans", CodePage::Symbol, false, false},
    {"helvetica", kSans, "DejaVu Sans", CodePage::Windows1252, false, false},
    {"timesnewroman", kSerif, "DejaVu Serif", CodePage::Windows1252, false, false},
}};

std::string Normalised(std::string_view name) {
  std::string out;
  for (char c : name)
    if (!std::isspace(static_cast<unsigned char>(c)))
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace

FaceFamily MapFaceName(std::string_view faceName) {
  const std::string key = Normalised(faceName);
  const auto rule =
      std::find_if(kRules.begin(), kRules.end(), [&](const NameRule& r) { return r.name == key; });
  if (rule == kRules.end()) return FaceFamily{std::string(kSans), "DejaVu Sans"};
  return FaceFamily{std::string(rule->family), std::string(rule->fallback), rule->codePage,
                    rule->forceBold, rule->forceItalic};
}

}  // namespace gdi
