// Where the configuration file is looked for and saved (XDG base directories).
#include "shell/config_location.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

EnvironmentLookup Env(std::map<std::string, std::string> values) {
  // Lookups go through a map, so each case sets its own environment without changing the
  // process's; an absent name gives nullopt.
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

std::vector<std::string> Files(const std::vector<ConfigPlace>& places) {
  std::vector<std::string> out;
  // The prefix "system " marks places in system folders, so one string comparison checks both path
  // and kind.
  for (const ConfigPlace& p : places) out.push_back((p.system ? "system " : "") + p.file.string());
  return out;
}

// Order: the bare name in the current folder, then the user folder (XDG_CONFIG_HOME, else
// HOME/.config), then each XDG_CONFIG_DIRS entry, else /etc/xdg. Relative and empty entries are
// dropped: "rel::/etc/xdg" yields only /etc/xdg. With neither HOME nor XDG_CONFIG_HOME there is no
// user place.
TEST(ConfigPlaces, CurrentFolderThenUserThenEachSystemFolder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {{{"HOME", "/home/me"}},
       {"v.cfg", "/home/me/.config/vortelin/v.cfg", "system /etc/xdg/vortelin/v.cfg"}},
      {{{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_CONFIG_DIRS", "/a:/b/c"}},
       {"v.cfg", "/cfg/vortelin/v.cfg", "system /a/vortelin/v.cfg",
        "system /b/c/vortelin/v.cfg"}},
      // Relative folders are not to be trusted (they would follow the current folder).
      {{{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_CONFIG_DIRS", "rel::/etc/xdg"}},
       {"v.cfg", "/home/me/.config/vortelin/v.cfg", "system /etc/xdg/vortelin/v.cfg"}},
      {{{"XDG_CONFIG_DIRS", ""}}, {"v.cfg", "system /etc/xdg/vortelin/v.cfg"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Files(ConfigPlaces("v.cfg", Env(c.env))), c.places);
}

TEST(ConfigPlaces, TheFirstExistingFileIsReadAndSavesGoWhereTheUserMayWrite) {
  // The process id keeps concurrent runs from sharing this temporary root.
  const fs::path root = fs::temp_directory_path() /
                        ("vortelin_config_places_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto env = Env({{"XDG_CONFIG_HOME", (root / "user").string()},
                        {"XDG_CONFIG_DIRS", (root / "sys1").string() + ":" +
                                                (root / "sys2").string()}});
  const fs::path here = root / "here" / "v.cfg";
  std::vector<ConfigPlace> places = ConfigPlaces("v.cfg", env);
  // Pointing the first place into the temporary root tests the current-folder case without
  // changing the working directory.
  places[0].file = here;  // the current folder, without changing it
  const auto touch = [](const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x\n";
  };
  const fs::path user = root / "user" / "vortelin" / "v.cfg";
  // When no file exists anywhere, nothing is found and the save target is the bare name in the
  // current folder.
  EXPECT_FALSE(FindConfigFile(places));
  EXPECT_EQ(ConfigSaveFile(std::nullopt, "v.cfg", env), "v.cfg") << "as always";
  touch(root / "sys2" / "vortelin" / "v.cfg");
  // sys1 holds a directory by that name, so the search skips it and finds sys2.
  fs::create_directories(root / "sys1" / "vortelin" / "v.cfg");  // a folder is not a file
  auto found = FindConfigFile(places);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, root / "sys2" / "vortelin" / "v.cfg");
  // A file found in a system folder is read, but the save goes to the user's file.
  EXPECT_EQ(ConfigSaveFile(found, "v.cfg", env), user) << "never into a system folder";
  touch(user);
  found = FindConfigFile(places);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, user);
  EXPECT_EQ(ConfigSaveFile(found, "v.cfg", env), user);
  touch(here);
  found = FindConfigFile(places);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, here);
  // Once the current-folder file exists it is found first and saved in place.
  EXPECT_EQ(ConfigSaveFile(found, "v.cfg", env), here);
  fs::remove_all(root);
}

}  // namespace
