/*
 * Tests MatchesPattern, a wildcard match that ignores letter case, where * stands for any run of
 * characters and ? for exactly one, and DirectoryEntries, which lists the current directory. The
 * listing starts with "[..]", then bracketed subdirectories, then the files the pattern matches,
 * each group sorted without regard to case. TempTree builds the files for the listing tests.
 */
#include "file_dialogs/directory_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_tree.h"

namespace {

TEST(MatchesPatternTest, WildcardsIgnoreLetterCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // "*.*" also matches names with no dot, such as "README", so it stands for any name.
  const Case cases[] = {
      {"*.DAT", "a.dat", true},
      {"*.dat", "B.DAT", true},
      {"*.DAT", "c.Dat", true},
      {"*.DAT", "a.dat.bak", false},
      {"*.DAT", "dat", false},
      {"?.DAT", "ab.dat", false},
      {"?.DAT", "x.DAT", true},
      {"a*b?c", "AxxBzc", true},
      {"a*b?c", "Axxbc", false},
      {"*.*", "README", true},
      {"*.*", "x.pcx", true},
      {"READ*.*", "readme", true},
      {"*a*a*", "banana", true},
      {"*a*a*a*a", "banana", false},
      {"growth.dat", "GROWTH.DAT", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

TEST(DirectoryEntriesTest, ParentSubdirectoriesThenMatchingFilesSorted) {
  TempTree tree({"zeta/", "Alpha/", ".git/", "b.DAT", "A.dat", "c.txt", ".hidden.dat", "d.dat/"});
  // d.dat is a directory, so it appears in brackets and not among the files. .git is left out, a
  // dot file shows only for a pattern that starts with a dot, and an empty pattern lists every
  // ordinary file.
  const std::vector<std::string> withDirs = {"[..]",   "[Alpha]", "[d.dat]",
                                             "[zeta]", "A.dat",   "b.DAT"};
  EXPECT_EQ(DirectoryEntries("*.DAT", true), withDirs);
  const std::vector<std::string> filesOnly = {"A.dat", "b.DAT"};
  EXPECT_EQ(DirectoryEntries("*.dat", false), filesOnly);
  const std::vector<std::string> hidden = {".hidden.dat"};
  EXPECT_EQ(DirectoryEntries(".*", false), hidden);
  const std::vector<std::string> every = {"A.dat", "b.DAT", "c.txt"};
  EXPECT_EQ(DirectoryEntries("", false), every);
}

TEST(DirectoryEntriesTest, RootHasNoParentEntry) {
  TempTree tree({});
  // At the filesystem root there is no parent, so "[..]" must not be listed.
  std::filesystem::current_path("/");
  const auto entries = DirectoryEntries("*.DAT", true);
  EXPECT_TRUE(std::find(entries.begin(), entries.end(), "[..]") == entries.end());
}

}  // namespace
