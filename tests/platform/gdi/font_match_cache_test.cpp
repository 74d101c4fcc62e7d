/*
 * Tests FontMatchCache, which keeps font lookup answers in a text file keyed by family, bold and
 * italic and reuses them only while the file's stamp equals the one given. The fixture creates a
 * fresh directory with a file at the font path, because an answer whose file is gone is rejected.
 * FormatFontMatches, ParseFontMatches and FontConfigurationStamp are checked directly as well.
 */
#include "platform/gdi/font_match_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace gdi {
namespace {

namespace fs = std::filesystem;

class FontMatchCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "font-match-cache.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and returns null on failure, so on success the pattern
    // string is the new directory's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    font_ = dir_ / "Face-Bold.ttf";
    std::ofstream(font_) << "not really a font";
  }
  void TearDown() override { fs::remove_all(dir_); }

  [[nodiscard]] fs::path CacheFile() const { return dir_ / "cache" / "font-matches"; }
  // Path, index 2, bold and not italic, which the first test reads back field by field.
  [[nodiscard]] FontFile Font() const { return FontFile{font_.string(), 2, true, false}; }
  [[nodiscard]] std::string Read() const {
    std::ostringstream text;
    text << std::ifstream(CacheFile()).rdbuf();
    return text.str();
  }

  fs::path dir_;
  fs::path font_;
};

const FontMatchKey kKey{"DejaVu Sans", true, false};

TEST_F(FontMatchCacheTest, AnswersAreKeptAcrossRunsOfTheSameConfiguration) {
  // A new cache object is made for each step, so an answer can only come back through the file.
  FontMatchCache(CacheFile(), "stamp-a").Store(kKey, Font());

  const std::optional<FontFile> found = FontMatchCache(CacheFile(), "stamp-a").Find(kKey);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, font_.string());
  EXPECT_EQ(found->index, 2);
  EXPECT_TRUE(found->bold);
  EXPECT_FALSE(found->italic);
  // Another style of the family is another question.
  EXPECT_FALSE(FontMatchCache(CacheFile(), "stamp-a").Find({"DejaVu Sans", false, false}));
  // Nothing is left beside the file from writing it.
  EXPECT_EQ(std::distance(fs::directory_iterator(CacheFile().parent_path()), {}), 1);
}

TEST_F(FontMatchCacheTest, StaleDamagedOrDanglingAnswersAreNotUsed) {
  FontMatchCache(CacheFile(), "stamp-a").Store(kKey, Font());
  const std::string good = Read();
  // A changed font configuration.
  EXPECT_FALSE(FontMatchCache(CacheFile(), "stamp-b").Find(kKey));

  // head is everything before the entry line, so each damaged text below keeps the header and
  // alters the entry.
  const std::string line = good.substr(good.find("DejaVu"));
  const std::string head = good.substr(0, good.size() - line.size());
  // The variants are empty, missing the last character, a replaced first line, a relative path, a
  // negative index, a 2 where the second field held 1, a non-numeric index and a missing field;
  // none may produce an answer.
  const std::string damaged[] = {
      "",
      good.substr(0, good.size() - 1),          // cut off
      "other file\n" + good.substr(good.find('\n') + 1),
      head + "DejaVu Sans\t1\t0\t2\t1\t0\trelative/path.ttf\n",
      head + "DejaVu Sans\t1\t0\t-1\t1\t0\t" + font_.string() + "\n",
      head + "DejaVu Sans\t2\t0\t2\t1\t0\t" + font_.string() + "\n",
      head + "DejaVu Sans\t1\t0\tx\t1\t0\t" + font_.string() + "\n",
      head + "DejaVu Sans\t1\t0\t2\t1\t" + font_.string() + "\n",
  };
  for (const std::string& text : damaged) {
    std::ofstream(CacheFile(), std::ios::trunc) << text;
    EXPECT_FALSE(FontMatchCache(CacheFile(), "stamp-a").Find(kKey)) << text;
  }

  // The answer's font file went away.
  std::ofstream(CacheFile(), std::ios::trunc) << good;
  ASSERT_TRUE(FontMatchCache(CacheFile(), "stamp-a").Find(kKey));
  fs::remove(font_);
  EXPECT_FALSE(FontMatchCache(CacheFile(), "stamp-a").Find(kKey));
}

TEST_F(FontMatchCacheTest, ADamagedFileIsReplacedWhole) {
  fs::create_directories(CacheFile().parent_path());
  // A header followed by a broken line.
  std::ofstream(CacheFile()) << "vortelin font matches 1\nstamp stamp-a\ngarbage";
  FontMatchCache cache(CacheFile(), "stamp-a");
  cache.Store(kKey, Font());
  // The file must equal the formatted text of the single new entry, so the broken part is dropped
  // rather than carried over.
  EXPECT_EQ(Read(), FormatFontMatches("stamp-a", {{kKey, Font()}}));
}

TEST(FontMatches, NamesThatCannotBeStoredAreLeftOut) {
  // A tab in a name or a newline in a path would break the tab- and line-separated text, so only
  // the "Fine" entry may survive a format and parse.
  const FontMatches matches = {{{"Bad\tName", false, false}, FontFile{"/a.ttf"}},
                               {{"Good", false, true}, FontFile{"/b\nc.ttf"}},
                               {{"Fine", false, false}, FontFile{"/d.ttf"}}};
  const std::optional<FontMatches> back = ParseFontMatches(FormatFontMatches("s", matches), "s");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ(back->begin()->second.path, "/d.ttf");
}

TEST(FontMatches, TheStampFollowsTheFontFolders) {
  EXPECT_EQ(FontConfigurationStamp(), FontConfigurationStamp());
  std::string pattern = (fs::temp_directory_path() / "font-stamp.XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path home = pattern;
  // HOME points at an empty temporary folder and is restored before the assertion; the stamp must
  // change once a folder appears under .fonts there.
  const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  const std::string before = FontConfigurationStamp();
  fs::create_directories(home / ".fonts" / "new");
  const std::string after = FontConfigurationStamp();
  setenv("HOME", oldHome.c_str(), 1);
  fs::remove_all(home);
  EXPECT_NE(before, after);
}

}  // namespace
}  // namespace gdi
