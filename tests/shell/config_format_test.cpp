/*
 * Tests the settings file's text format and its disk round trip. FormatConfig renders a document
 * as eighteen lines: two rows of eleven numbers, each number followed by a space, then a radius
 * with six decimals, then fifteen single values. ParseConfig reads such text into a document that
 * already holds the defaults, keeps what it read up to the first bad token, and leaves the
 * remaining fields as they were. WriteConfigFile and ReadConfigFile move that text to and from a
 * path and report a SaveError or FileError. The ConfigDirectory fixture gives each test its own
 * empty temporary folder and removes it afterwards.
 */
#include "shell/config_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "document/graph_document.h"

namespace fs = std::filesystem;

namespace {

// Each parse case starts from a fresh document holding the defaults, so fields the text does not
// reach can be checked against them.
std::unique_ptr<GraphDocument> DefaultDocument() {
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  return doc;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as written, so the comparison with FormatConfig is exact.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ConfigDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep each test's folder apart, and remove_all clears
    // leftovers before the folder is created again.
    dir_ = fs::temp_directory_path() /
           ("vortelin-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(ConfigFormat, DefaultsGiveTheEighteenLines) {
  EXPECT_EQ(FormatConfig(*DefaultDocument()),
            "0 14 13 12 11 10 9 8 7 6 5 \n"
            "1101 1 1 1 1 1 1 1 1 1 1 \n"
            "5.000000\n"
            "15\n1\n15\n1\n1\n1\n1\n1\n1\n531\n2\n4\n1\n1\n0\n");
}

// Each case starts from the defaults and reads `text`.
TEST(ConfigFormat, PartialAndDamagedFiles) {
  struct Case {
    const char* name;
    const char* text;
    std::int16_t colorSlot3;
    std::int16_t fillStyle;
    double pieRadius;
    std::int16_t backgroundColor;
    std::int16_t paintMode;
  };
  const Case cases[] = {
      {"only line 1", "1 2 3 4 5 6 7 8 9 10 11 \n", 4, 1101, 5.0, 15, 0},
      {"letter in line 2", "1 2 3 4 5 6 7 8 9 10 11 \nx1102 1 1\n7.5\n3\n", 4, 1101, 5.0, 15, 0},
      {"real radius", "0 0 0 0 0 0 0 0 0 0 0\n1102 2 2 2 2 2 2 2 2 2 2\n7.5\n3\n", 0, 1102, 7.5, 3,
       0},
      {"integer radius", "0 0 0 0 0 0 0 0 0 0 0\n1103 2 2 2 2 2 2 2 2 2 2\n7\n", 0, 1103, 7.0, 15,
       0},
      {"all on one line",
       "0 1 2 3 4 5 6 7 8 9 10 1102 1 1 1 1 1 1 1 1 1 1 2.25 8 1 15 1 1 1 1 1 1 531 2 4 1 1 1", 3,
       1102, 2.25, 8, 1},
      {"carriage returns",
       "0 1 2 3 4 5 6 7 8 9 10 \r\n1102 1 1 1 1 1 1 1 1 1 1 \r\n2.25\r\n8\r\n1\r\n15\r\n1\r\n1\r\n"
       "1\r\n1\r\n1\r\n1\r\n531\r\n2\r\n4\r\n1\r\n1\r\n1\r\n",
       3, 1102, 2.25, 8, 1},
      {"values out of range are kept", "0 0 0 70 0 0 0 0 0 0 0\n999\n", 70, 999, 5.0, 15, 0},
      {"empty file", "", 12, 1101, 5.0, 15, 0},
  };
  for (const Case& c : cases) {
    auto doc = DefaultDocument();
    ParseConfig(*doc, c.text);
    EXPECT_EQ(doc->colorSlots[3], c.colorSlot3) << c.name;
    EXPECT_EQ(doc->fillStyle, c.fillStyle) << c.name;
    EXPECT_DOUBLE_EQ(doc->pieRadius, c.pieRadius) << c.name;
    EXPECT_EQ(doc->backgroundColor, c.backgroundColor) << c.name;
    EXPECT_EQ(doc->paintMode, c.paintMode) << c.name;
  }
}

TEST(ConfigFormat, LetterInLineTwoKeepsLineOneOnly) {
  auto doc = DefaultDocument();
  ParseConfig(*doc, "9 8 7 6 5 4 3 2 1 0 63 \nA1102\n7.5\n3\n");
  EXPECT_EQ(doc->colorSlots[0], 9);
  EXPECT_EQ(doc->colorSlots[10], 63);
  const std::string read = FormatConfig(*doc);
  const std::string defaults = FormatConfig(*DefaultDocument());
  EXPECT_EQ(read.substr(read.find('\n')), defaults.substr(defaults.find('\n')));
}

// The radius is written with six decimals, so 1.23456789 comes back as 1.234568. paintColor is not
// written, so the loaded document keeps its default 15.
TEST_F(ConfigDirectory, SavedSettingsReadBackExactly) {
  auto saved = DefaultDocument();
  for (int k = 0; k <= 10; ++k) saved->colorSlots[k] = static_cast<std::int16_t>(60 - k);
  saved->fillStyle = kFillMonoPattern;
  for (int k = 1; k <= 10; ++k) saved->fillPatterns[k] = static_cast<std::int16_t>(k);
  saved->pieRadius = 1.23456789;
  saved->backgroundColor = 2;
  saved->textForegroundColor = 3;
  saved->textBackgroundColor = 4;
  saved->style3D = 0;
  saved->connectLines = 0;
  saved->showSymbols = 5;  // a switch value the file keeps as it is
  saved->showGrid = 0;
  saved->autoScaling = 0;
  saved->bandColoring = 0;
  saved->g3dAccuracy = kAccuracyLow;
  saved->printArea = 1;
  saved->printType = 3;
  saved->printMono = 0;
  saved->showPercentages = 0;
  saved->paintMode = 1;
  saved->paintColor = 33;  // not kept
  const fs::path file = dir_ / kConfigFileName;
  ASSERT_EQ(WriteConfigFile(*saved, file), win::SaveError::None);

  auto loaded = DefaultDocument();
  ASSERT_EQ(ReadConfigFile(*loaded, file), win::FileError::None);
  EXPECT_EQ(FormatConfig(*loaded), FormatConfig(*saved));
  EXPECT_DOUBLE_EQ(loaded->pieRadius, 1.234568);
  EXPECT_EQ(loaded->showSymbols, 5);
  EXPECT_EQ(loaded->paintColor, 15);
}

TEST_F(ConfigDirectory, SavingReplacesTheFileWholeAndLeavesNothingElse) {
  const fs::path file = dir_ / kConfigFileName;
  { std::ofstream(file) << "an older, longer file that must not survive in part\n"; }
  ASSERT_EQ(WriteConfigFile(*DefaultDocument(), file), win::SaveError::None);
  EXPECT_EQ(ReadFile(file), FormatConfig(*DefaultDocument()));
  // A single entry in the folder means no temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ConfigDirectory, FailedSaveKeepsTheOldTargetAndRemovesItsTemporaryFile) {
  // A directory where the file should go: the final rename fails.
  const fs::path blocked = dir_ / kConfigFileName;
  fs::create_directory(blocked);
  // With a directory in place of the file, the save fails with CannotCreate and leaves the
  // directory and no other entry.
  EXPECT_EQ(WriteConfigFile(*DefaultDocument(), blocked), win::SaveError::CannotCreate);
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  // A directory that does not exist: nothing can be created.
  EXPECT_EQ(WriteConfigFile(*DefaultDocument(), dir_ / "missing" / kConfigFileName),
            win::SaveError::CannotCreate);
}

TEST_F(ConfigDirectory, MissingFileChangesNothing) {
  auto doc = DefaultDocument();
  doc->colorSlots[0] = 9;
  EXPECT_EQ(ReadConfigFile(*doc, dir_ / kConfigFileName), win::FileError::CannotOpen);
  EXPECT_EQ(doc->colorSlots[0], 9);
  // The first number's text is "9 " against "0 " in the defaults, so dropping two characters
  // compares the rest of the text.
  EXPECT_EQ(FormatConfig(*doc).substr(2), FormatConfig(*DefaultDocument()).substr(2));
}

}  // namespace
