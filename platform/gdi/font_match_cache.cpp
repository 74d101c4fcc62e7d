/*
 * Keeps fontconfig's family-and-style to file answers in a small text file that counts only while
 * its stamp matches. FontConfigurationStamp hashes the fontconfig version, the variables that
 * steer matching, the configuration files and the font folder tree into a hex digest.
 * FontMatchCache reads the file once when constructed, dropping all of it when the header, stamp
 * or any line is malformed, answers Find from memory and rewrites the whole file on each Store.
 * Writes go to a temporary file renamed over the old one, and reads are capped at 64 KiB.
 */
#include "platform/gdi/font_match_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gdi {
namespace {

// ParseFontMatches rejects any file that does not begin with exactly this line.
constexpr std::string_view kHeader = "vortelin font matches 1\n";
constexpr std::string_view kStampLine = "stamp ";
// A file larger than this is treated as unreadable.
constexpr std::size_t kLargestFile = 64 * 1024;
constexpr int kMostFontFolders = 4096;

// FNV-1a over everything the stamp depends on.
class Digest {
 public:
  // The zero byte after each string keeps ("ab", "c") from hashing like ("a", "bc").
  void Add(std::string_view text) {
    for (const char c : text) Byte(static_cast<unsigned char>(c));
    Byte(0);
  }
  // Adds the eight bytes lowest first, so the digest does not depend on the host's byte order.
  void Add(std::int64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(value >> (8 * i)));
  }
  // to_chars writes lowercase hex without leading zeros or a terminator, so the stamp is 1 to 16
  // digits and the seventeenth byte goes unused.
  [[nodiscard]] std::string Hex() const {
    char text[17];
    auto [end, error] = std::to_chars(text, text + 16, hash_, 16);
    return std::string(text, end);
  }

 private:
  void Byte(unsigned char b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ULL;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A path's identity and change time (following links); a missing path counts too.
void AddPath(Digest& digest, const std::string& path) {
  digest.Add(path);
  struct stat st {};
  // A missing path still adds its name and -1, so a file appearing or vanishing changes the stamp.
  if (stat(path.c_str(), &st) != 0) {
    digest.Add(std::int64_t{-1});
    return;
  }
  // Inode, size and both change times: a file replaced by another of the same size and
  // modification time still changes the stamp through its inode or status-change time.
  digest.Add(static_cast<std::int64_t>(st.st_ino));
  digest.Add(static_cast<std::int64_t>(st.st_size));
  digest.Add(static_cast<std::int64_t>(st.st_mtim.tv_sec));
  digest.Add(static_cast<std::int64_t>(st.st_mtim.tv_nsec));
  digest.Add(static_cast<std::int64_t>(st.st_ctim.tv_sec));
  digest.Add(static_cast<std::int64_t>(st.st_ctim.tv_nsec));
}

std::vector<std::string> Entries(const std::string& folder, bool foldersOnly) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // DT_UNKNOWN is kept because some file systems report no entry types; AddFontFolder checks
    // each entry with lstat.
    if (foldersOnly && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
    names.push_back(folder + "/" + std::string(name));
  }
  closedir(dir);
  // Sorting makes the digest independent of readdir's order.
  std::sort(names.begin(), names.end());
  return names;
}

// A configuration folder and every file in it (conf.d holds links to files elsewhere).
void AddConfigFolder(Digest& digest, const std::string& folder) {
  AddPath(digest, folder);
  for (const std::string& entry : Entries(folder, false)) AddPath(digest, entry);
}

// A font folder and its subfolders: adding or removing a font changes its folder's time.
void AddFontFolder(Digest& digest, const std::string& folder, int& budget) {
  // One budget covers all roots and the whole recursion, one unit per folder; once it is spent,
  // further folders add nothing.
  if (--budget < 0) return;
  AddPath(digest, folder);
  for (const std::string& sub : Entries(folder, true)) {
    struct stat st {};
    // lstat means linked folders are not entered, so a link loop cannot recurse forever.
    if (lstat(sub.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) AddFontFolder(digest, sub, budget);
  }
}

bool IsFlag(std::string_view field) { return field == "0" || field == "1"; }

// Always yields at least one field, and empty fields are kept: "a\t\tb" gives "a", "" and "b".
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// A field with a tab or line break would break the line format, so FormatFontMatches leaves such
// entries out of the file.
bool Storable(std::string_view text) {
  return !text.empty() && text.find_first_of("\t\n\r") == std::string_view::npos;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  // Stops one buffer past the limit at most; the size check after it then rejects the file, as
  // does a read error (n < 0).
  while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kLargestFile)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  if (n < 0 || text.size() > kLargestFile) return std::nullopt;
  return text;
}

// Writes beside the file and renames over it, so a reader sees the old or the new file whole.
void ReplaceSmallFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::string temp = path.string() + ".XXXXXX";
  // mkstemp fills in the X's in place and creates the file in the same folder, so the rename stays
  // on one file system.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = close(fd) == 0 && written == text.size();
  // On a short write, a failed close or a failed rename the temporary file is removed and the old
  // file stays; nothing is reported.
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) unlink(temp.c_str());
}

}  // namespace

// Each line holds, tab-separated: the family, the requested bold and italic flags, the face index,
// the file's own bold and italic flags, then the path, e.g. "Liberation
// Sans\t1\t0\t0\t1\t0\t/usr/share/fonts/LiberationSans-Bold.ttf".
std::string FormatFontMatches(std::string_view stamp, const FontMatches& matches) {
  std::string text(kHeader);
  text.append(kStampLine).append(stamp).append("\n");
  for (const auto& [key, file] : matches) {
    if (!Storable(key.family) || !Storable(file.path)) continue;
    text.append(key.family)
        .append(key.bold ? "\t1" : "\t0")
        .append(key.italic ? "\t1" : "\t0")
        .append("\t" + std::to_string(file.index))
        .append(file.bold ? "\t1" : "\t0")
        .append(file.italic ? "\t1" : "\t0")
        .append("\t" + file.path + "\n");
  }
  return text;
}

std::optional<FontMatches> ParseFontMatches(std::string_view text, std::string_view stamp) {
  // Any mismatch or malformed line rejects the whole file, so the cache starts empty rather than
  // partly filled.
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  // The stamp line must be "stamp " followed by exactly the current stamp and a newline.
  const std::size_t stampEnd = text.find('\n');
  if (stampEnd == std::string_view::npos || !text.starts_with(kStampLine) ||
      text.substr(kStampLine.size(), stampEnd - kStampLine.size()) != stamp)
    return std::nullopt;
  text.remove_prefix(stampEnd + 1);
  FontMatches matches;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a cut-off file
    const std::vector<std::string_view> f = SplitTabs(text.substr(0, end));
    text.remove_prefix(end + 1);
    if (f.size() != 7 || f[0].empty() || !IsFlag(f[1]) || !IsFlag(f[2]) || !IsFlag(f[4]) ||
        !IsFlag(f[5]) || !f[6].starts_with('/'))
      return std::nullopt;
    FontFile file;
    const auto [last, error] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), file.index);
    // The index must be all digits with nothing after them.
    if (error != std::errc{} || last != f[3].data() + f[3].size() || file.index < 0)
      return std::nullopt;
    file.bold = f[4] == "1";
    file.italic = f[5] == "1";
    file.path = std::string(f[6]);
    // A repeated key keeps the later line's file.
    matches[FontMatchKey{std::string(f[0]), f[1] == "1", f[2] == "1"}] = std::move(file);
  }
  return matches;
}

std::string FontConfigurationStamp() {
  Digest digest;
  digest.Add(std::int64_t{FcGetVersion()});
  // What steers matching besides the files: fontconfig's own variables and the language.
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                           "LC_ALL", "LC_CTYPE", "LANG", "HOME", "XDG_CONFIG_HOME",
                           "XDG_DATA_HOME"})
    digest.Add(Env(name));
  const std::string home = Env("HOME");
  const std::string configHome =
      Env("XDG_CONFIG_HOME").empty() ? home + "/.config" : Env("XDG_CONFIG_HOME");
  const std::string dataHome =
      Env("XDG_DATA_HOME").empty() ? home + "/.local/share" : Env("XDG_DATA_HOME");
  // Without FONTCONFIG_FILE the system configuration at /etc/fonts/fonts.conf is hashed.
  AddPath(digest, Env("FONTCONFIG_FILE").empty() ? "/etc/fonts/fonts.conf"
                                                 : Env("FONTCONFIG_FILE"));
  AddConfigFolder(digest, "/etc/fonts/conf.d");
  if (!Env("FONTCONFIG_PATH").empty()) AddConfigFolder(digest, Env("FONTCONFIG_PATH"));
  AddPath(digest, configHome + "/fontconfig/fonts.conf");
  AddConfigFolder(digest, configHome + "/fontconfig/conf.d");
  AddPath(digest, home + "/.fonts.conf");
  AddConfigFolder(digest, home + "/.fonts.conf.d");
  int budget = kMostFontFolders;
  for (const std::string& folder :
       {std::string("/usr/share/fonts"), std::string("/usr/local/share/fonts"),
        dataHome + "/fonts", home + "/.fonts"})
    AddFontFolder(digest, folder, budget);
  return digest.Hex();
}

// Gives nullopt when neither XDG_CACHE_HOME nor HOME holds an absolute path; relative values are
// ignored.
std::optional<std::filesystem::path> DefaultFontMatchCachePath() {
  std::filesystem::path base;
  if (const std::string cache = Env("XDG_CACHE_HOME"); cache.starts_with('/'))
    base = cache;
  else if (const std::string home = Env("HOME"); home.starts_with('/'))
    base = std::filesystem::path(home) / ".cache";
  else
    return std::nullopt;
  return base / "vortelin" / "font-matches";
}

FontMatchCache::FontMatchCache(std::optional<std::filesystem::path> file, std::string stamp)
    : file_(std::move(file)), stamp_(std::move(stamp)) {
  // Without a path the cache lives in memory only and Store writes nothing.
  if (!file_) return;
  // An unreadable, stale or malformed file leaves the cache empty; the next Store overwrites it.
  if (const std::optional<std::string> text = ReadSmallFile(*file_))
    matches_ = ParseFontMatches(*text, stamp_).value_or(FontMatches{});
}

std::optional<FontFile> FontMatchCache::Find(const FontMatchKey& key) const {
  const auto found = matches_.find(key);
  // An entry whose file is no longer a regular file counts as a miss but stays stored until Store
  // replaces it.
  if (found == matches_.end() || !IsRegularFile(found->second.path)) return std::nullopt;
  return found->second;
}

void FontMatchCache::Store(const FontMatchKey& key, const FontFile& file) {
  matches_[key] = file;
  // Every Store rewrites the whole file from the in-memory map.
  if (file_) ReplaceSmallFile(*file_, FormatFontMatches(stamp_, matches_));
}

}  // namespace gdi
