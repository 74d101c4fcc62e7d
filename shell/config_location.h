#pragma once
// Where the configuration file is looked for and saved: the current folder first (as it always
// was, so files kept beside the data keep working), then the user's configuration folder
// ($XDG_CONFIG_HOME/vortelin/, ~/.config/vortelin/ by default), then each system configuration
// folder ($XDG_CONFIG_DIRS, /etc/xdg by default, where the package puts the defaults).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An environment variable's value, or none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

struct ConfigPlace {
  std::filesystem::path file;
  bool system = false;  // a system folder: read only, saves go to the user's folder
};

// The places in the order they are searched. Relative folders in the variables are ignored, as
// the XDG base directory rules ask.
[[nodiscard]] std::vector<ConfigPlace> ConfigPlaces(const std::string& fileName,
                                                    const EnvironmentLookup& environment);

// The user's own file ($XDG_CONFIG_HOME/vortelin/NAME); empty when neither XDG_CONFIG_HOME nor
// HOME gives an absolute folder.
[[nodiscard]] std::filesystem::path UserConfigFile(const std::string& fileName,
                                                   const EnvironmentLookup& environment);

// The first place that holds a regular file, if any.
[[nodiscard]] std::optional<ConfigPlace> FindConfigFile(const std::vector<ConfigPlace>& places);

// Where Save Configuration writes: where the settings were read from, the user's folder when
// they came from a system folder, the current folder (as always) when no file was found.
[[nodiscard]] std::filesystem::path ConfigSaveFile(const std::optional<ConfigPlace>& readFrom,
                                                   const std::string& fileName,
                                                   const EnvironmentLookup& environment);

// The process's environment.
[[nodiscard]] EnvironmentLookup ProcessEnvironment();
