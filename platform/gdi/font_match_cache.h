#pragma once
// fontconfig's answers kept on disk between runs. Loading fontconfig's configuration parses
// every file of it, which costs more than drawing a whole graph; the few faces the drawing
// layer asks for are remembered in $XDG_CACHE_HOME/vortelin/font-matches, keyed by a stamp of
// the font configuration (its files' and the font folders' change times, and the settings
// that steer matching). A stale, unreadable or damaged file is ignored and fontconfig is asked.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/gdi/font_files.h"

namespace gdi {

struct FontMatchKey {
  std::string family;
  bool bold = false;
  bool italic = false;
  friend auto operator<=>(const FontMatchKey&, const FontMatchKey&) = default;
};

using FontMatches = std::map<FontMatchKey, FontFile>;

// The file's text for `matches` under `stamp`, and back. Parsing gives nothing when the text
// is not such a file or was written under another stamp.
[[nodiscard]] std::string FormatFontMatches(std::string_view stamp, const FontMatches& matches);
[[nodiscard]] std::optional<FontMatches> ParseFontMatches(std::string_view text,
                                                          std::string_view stamp);

// A stamp that changes when the font configuration or the installed font folders change.
[[nodiscard]] std::string FontConfigurationStamp();

// Where the cache lives; nothing when neither XDG_CACHE_HOME nor HOME is set.
[[nodiscard]] std::optional<std::filesystem::path> DefaultFontMatchCachePath();

class FontMatchCache {
 public:
  // Reads `file` once; entries written under another stamp are dropped.
  FontMatchCache(std::optional<std::filesystem::path> file, std::string stamp);

  // A remembered answer whose font file is still there.
  [[nodiscard]] std::optional<FontFile> Find(const FontMatchKey& key) const;
  // Remembers an answer and replaces the file atomically (write aside, then rename); a cache
  // that cannot be written is only kept in memory.
  void Store(const FontMatchKey& key, const FontFile& file);

 private:
  std::optional<std::filesystem::path> file_;
  std::string stamp_;
  FontMatches matches_;
};

}  // namespace gdi
