// Profile strings in a small ini file. Reading tolerates any content but reads only a regular
// file of bounded size; writing replaces the file through a temporary so that a failed write
// never leaves half a file, and never replaces a file it could not read.
#include "platform/profile.h"

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/text_case.h"

namespace win {

namespace {

std::optional<std::filesystem::path>& ConfiguredPath() {
  static std::optional<std::filesystem::path> path;
  return path;
}

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// The profile holds a few entries of the program (the printer) and perhaps some of other
// programs: a few kilobytes. 256 KB is thousands of lines; a larger file, or one that is not a
// regular file, is not read into memory.
constexpr std::size_t kProfileLimit = 256 * 1024;

// The lines of the profile; nothing when there is no profile yet or it cannot be read.
struct ProfileLines {
  std::vector<std::string> lines;
  bool readable = true;  // false: the file exists but was refused or could not be read
};

ProfileLines ReadLines(const std::filesystem::path& path) {
  ProfileLines result;
  const FileContents file = ReadRegularFile(path, kProfileLimit);
  if (file.error != FileError::None) {
    std::error_code ec;
    result.readable = !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    return result;
  }
  std::string_view rest = file.bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    result.lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return result;
}

// The section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = Trimmed(line);
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
    return Trimmed(std::string_view(t).substr(1, t.size() - 2));
  return std::nullopt;
}

// Key and value of a "key=value" line.
std::optional<std::pair<std::string, std::string>> EntryOf(const std::string& line) {
  const std::string t = Trimmed(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return std::make_pair(Trimmed(std::string_view(t).substr(0, eq)),
                        Trimmed(std::string_view(t).substr(eq + 1)));
}

}  // namespace

void SetProfilePath(std::filesystem::path path) {
  ConfiguredPath() = std::move(path);
}

std::filesystem::path ProfilePath() {
  if (ConfiguredPath()) return *ConfiguredPath();
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vortelin" / "win.ini";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "vortelin" / "win.ini";
  return "win.ini";
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view fallback) {
  bool inSection = false;
  for (const std::string& line : ReadLines(ProfilePath()).lines) {
    if (auto s = SectionOf(line)) {
      inSection = SameIgnoringCase(*s, section);
      continue;
    }
    if (!inSection) continue;
    if (auto e = EntryOf(line); e && SameIgnoringCase(e->first, key)) return e->second;
  }
  return std::string(fallback);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  const std::filesystem::path path = ProfilePath();
  ProfileLines read = ReadLines(path);
  // Writing over a profile that could not be read would lose all its other entries.
  if (!read.readable) return false;
  std::vector<std::string>& lines = read.lines;
  const std::string entry = std::string(key) + "=" + std::string(value);
  bool inSection = false;
  std::optional<std::size_t> sectionEnd;
  bool written = false;
  for (std::size_t i = 0; i < lines.size() && !written; ++i) {
    if (auto s = SectionOf(lines[i])) {
      if (inSection) break;
      inSection = SameIgnoringCase(*s, section);
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    if (auto e = EntryOf(lines[i]); e && SameIgnoringCase(e->first, key)) {
      lines[i] = entry;
      written = true;
    } else if (!Trimmed(lines[i]).empty()) {
      sectionEnd = i + 1;
    }
  }
  if (!written) {
    if (sectionEnd) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
    } else {
      if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.emplace_back();
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(entry);
    }
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  return ReplaceFile(path, bytes);
}

}  // namespace win
