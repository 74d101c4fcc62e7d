// Font files as fontconfig finds them among the installed fonts (the desktop build).
#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

#include "platform/gdi/font_files.h"

namespace gdi {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// A configuration of our own, released at exit, so nothing else's use of fontconfig meets
// ours.
FcConfig* Config() {
  static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  return config.get();
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic) {
  static std::mutex fc_lock;
  std::lock_guard guard(fc_lock);
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  const std::string name(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return std::nullopt;
  FontFile found;
  found.path = reinterpret_cast<const char*>(file);
  int value = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &value) == FcResultMatch) found.index = value;
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &value) == FcResultMatch)
    found.bold = value >= FC_WEIGHT_DEMIBOLD;
  if (FcPatternGetInteger(match.get(), FC_SLANT, 0, &value) == FcResultMatch)
    found.italic = value != FC_SLANT_ROMAN;
  return found;
}

}  // namespace gdi
