// Font files as fontconfig finds them among the installed fonts (the desktop build).
#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

#include "platform/gdi/font_files.h"
#include "platform/gdi/font_match_cache.h"

namespace gdi {
namespace {

// Lets unique_ptr release a configuration with fontconfig's own destroy call.
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// A configuration of our own, released at exit, so nothing else's use of fontconfig meets
// ours.
FcConfig* Config() {
  // The function-local static is built once on the first call and destroyed at exit;
  // FcInitLoadConfigAndFonts can yield null, which AskFontconfig checks before each use.
  static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  return config.get();
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<FontFile> AskFontconfig(std::string_view family, bool bold, bool italic) {
  FcConfig* config = Config();
  if (config == nullptr) return std::nullopt;
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  const std::string name(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Configuration substitution and then default substitution fill in the settings that FcFontMatch
  // expects a pattern to carry before matching.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return std::nullopt;
  FcChar8* file = nullptr;
  // A match that names no file gives no answer, so nothing is cached for it.
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return std::nullopt;
  FontFile found;
  found.path = reinterpret_cast<const char*>(file);
  int value = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &value) == FcResultMatch) found.index = value;
  // The returned style says what the file itself provides, and OpenSources compares it with the
  // request to choose synthetic styling; for example, a match at FC_WEIGHT_MEDIUM is below
  // demibold and so counts as not bold.
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &value) == FcResultMatch)
    found.bold = value >= FC_WEIGHT_DEMIBOLD;
  if (FcPatternGetInteger(match.get(), FC_SLANT, 0, &value) == FcResultMatch)
    found.italic = value != FC_SLANT_ROMAN;
  return found;
}

}  // namespace

// Fontconfig's answers are kept between runs (font_match_cache.h): starting fontconfig costs
// more than everything else a small drawing does.
std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic) {
  // One lock covers the cache's first construction, which reads the file, and every later Find and
  // Store, so no caller reads the map while another stores into it.
  static std::mutex lock;
  std::lock_guard guard(lock);
  static FontMatchCache cache(DefaultFontMatchCachePath(), FontConfigurationStamp());
  const FontMatchKey key{std::string(family), bold, italic};
  if (std::optional<FontFile> known = cache.Find(key)) return known;
  std::optional<FontFile> found = AskFontconfig(family, bold, italic);
  // Only successful answers are remembered; a failed lookup asks fontconfig again on the next
  // call.
  if (found) cache.Store(key, *found);
  return found;
}

}  // namespace gdi
