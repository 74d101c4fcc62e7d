// Font files shipped with the program in one folder (the browser build, which has no
// fontconfig). The table gives for each family the files fontconfig picks on the desktop, so
// both builds draw the same glyphs; a style whose file was not shipped falls back to the
// family's regular file, and the text engine synthesises the style.
#include <sys/stat.h>

#include <array>
#include <string>

#include "platform/gdi/font_files.h"

namespace gdi {
namespace {

constexpr const char* kFontFolder = "/fonts/";

struct FamilyFiles {
  std::string_view family;
  // regular, bold, italic, bold italic
  std::array<std::string_view, 4> files;
};

constexpr std::array<FamilyFiles, 7> kFamilies = {{
    {"Liberation Sans",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Serif",
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"Liberation Mono",
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"DejaVu Sans Condensed",
     {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
      "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed-BoldOblique.ttf"}},
    {"DejaVu Sans",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
      "DejaVuSans-BoldOblique.ttf"}},
    {"DejaVu Sans Mono",
     {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
      "DejaVuSansMono-BoldOblique.ttf"}},
    {"DejaVu Serif",
     {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
      "DejaVuSerif-BoldItalic.ttf"}},
}};

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic) {
  const FamilyFiles* entry = &kFamilies[4];  // fontconfig's default sans
  for (const FamilyFiles& f : kFamilies)
    if (f.family == family) entry = &f;
  const int style = (bold ? 1 : 0) + (italic ? 2 : 0);
  FontFile found{std::string(kFontFolder) + std::string(entry->files[style]), 0, bold, italic};
  if (Exists(found.path)) return found;
  found = FontFile{std::string(kFontFolder) + std::string(entry->files[0]), 0, false, false};
  if (Exists(found.path)) return found;
  return std::nullopt;
}

}  // namespace gdi
