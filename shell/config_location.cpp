/*
 * Builds the ordered list of places a configuration file may be, picks the first that exists, and
 * decides where saves go. Every environment variable is read through an EnvironmentLookup, so the
 * process environment from ProcessEnvironment can be replaced by a fixed table. A variable that is
 * unset, empty or relative counts as absent.
 */
#include "shell/config_location.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Empty or relative values give no folder, so a relative XDG variable falls back exactly as if it
// were unset.
std::optional<fs::path> AbsoluteFolder(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  fs::path folder(*value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<fs::path> UserConfigFolder(const EnvironmentLookup& environment) {
  // XDG_CONFIG_HOME wins; otherwise HOME plus .config, e.g. HOME=/home/u gives /home/u/.config.
  if (auto folder = AbsoluteFolder(environment("XDG_CONFIG_HOME"))) return folder;
  if (auto home = AbsoluteFolder(environment("HOME"))) return *home / ".config";
  return std::nullopt;
}

}  // namespace

fs::path UserConfigFile(const std::string& fileName, const EnvironmentLookup& environment) {
  const std::optional<fs::path> folder = UserConfigFolder(environment);
  return folder ? *folder / "vortelin" / fileName : fs::path();
}

std::vector<ConfigPlace> ConfigPlaces(const std::string& fileName,
                                      const EnvironmentLookup& environment) {
  // The bare file name, relative to the current folder, is always searched first and is not a
  // system place.
  std::vector<ConfigPlace> places{{fs::path(fileName), false}};
  if (fs::path user = UserConfigFile(fileName, environment); !user.empty())
    places.push_back({std::move(user), false});
  const std::optional<std::string> dirs = environment("XDG_CONFIG_DIRS");
  // An unset or empty XDG_CONFIG_DIRS means /etc/xdg.
  const std::string list = dirs && !dirs->empty() ? *dirs : "/etc/xdg";
  std::size_t start = 0;
  // Using <= with end clamped to the size lets the last entry count; empty entries are dropped by
  // AbsoluteFolder. E.g. "/a::/b" gives /a/vortelin/NAME and /b/vortelin/NAME, and the loop ends
  // with start at 7.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (auto folder = AbsoluteFolder(list.substr(start, end - start)))
      places.push_back({*folder / "vortelin" / fileName, true});
    start = end + 1;
  }
  return places;
}

std::optional<ConfigPlace> FindConfigFile(const std::vector<ConfigPlace>& places) {
  for (const ConfigPlace& place : places) {
    std::error_code error;
    // A filesystem error counts as not found, so an unreadable folder is skipped instead of
    // throwing.
    if (fs::is_regular_file(place.file, error)) return place;
  }
  return std::nullopt;
}

fs::path ConfigSaveFile(const std::optional<ConfigPlace>& readFrom, const std::string& fileName,
                        const EnvironmentLookup& environment) {
  if (!readFrom) return fs::path(fileName);
  // A user or current-folder file is rewritten in place; a system file is not written, the user's
  // file is used instead, and without a usable HOME the current folder is the fallback.
  if (!readFrom->system) return readFrom->file;
  fs::path user = UserConfigFile(fileName, environment);
  return user.empty() ? fs::path(fileName) : user;
}

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
}
