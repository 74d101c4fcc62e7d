/*
 * Loads every file in the examples folder with the loader its menu uses. It checks the note
 * returned, the graph kind recorded and that a main title was set. Files are read whole in binary
 * mode, so their line ends reach the loaders unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data_graphs/data_file_loaders.h"

namespace {

std::string ReadExample(const std::string& name) {
  // A missing file leaves the stream empty, which the assertion below reports before any loader
  // runs.
  std::ifstream in(std::string(VORTELIN_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every example file loads with the loader of its menu and says what it loaded.
TEST(ExampleFiles, EachLoadsForItsGraphKind) {
  enum class Loader { Points, Bars, Pie };
  struct Case {
    const char* file;
    Loader loader;
    DisplayState kind;
    const char* note;
  };
  const Case cases[] = {
      {"XYLINE.DAT", Loader::Points, display::kDrawXYLine, "Number of Data Points Loaded:  24"},
      {"POLAR.DAT", Loader::Points, display::kDrawPolar, "Number of Data Points Loaded:  73"},
      {"LOG.DAT", Loader::Points, display::kDrawLog, "Number of Data Points Loaded:  20"},
      {"AREA.DAT", Loader::Points, display::kDrawArea, "Number of Data Points Loaded:  18"},
      {"BAR2.DAT", Loader::Bars, display::kDrawBar, " Loaded:  2 Bar Groups, 4 Bars per Group "},
      {"BAR3.DAT", Loader::Bars, display::kDrawBar, " Loaded:  3 Bar Groups, 5 Bars per Group "},
      {"PIE.DAT", Loader::Pie, display::kDrawPie, "Loaded:  Data for 6 Pie Sections"},
  };
  for (const Case& c : cases) {
    // Each file gets a fresh document, so no load depends on the one before it.
    auto doc = std::make_unique<GraphDocument>();
    ResetDocumentDefaults(*doc);
    const std::string contents = ReadExample(c.file);
    ASSERT_FALSE(contents.empty()) << c.file;
    LoadOutcome outcome;
    switch (c.loader) {
      case Loader::Points:
        outcome = LoadPointData(*doc, contents, c.kind);
        break;
      case Loader::Bars:
        outcome = LoadBarData(*doc, contents, c.kind);
        break;
      case Loader::Pie:
        outcome = LoadPieData(*doc, contents, c.kind);
        break;
    }
    // On failure the outcome text is printed, which shows the loader's error message.
    EXPECT_EQ(outcome.result, 0) << c.file << ": " << outcome.text;
    EXPECT_EQ(outcome.text, c.note) << c.file;
    // Each successful load records the kind it was called for.
    EXPECT_EQ(doc->lastGraphKind, c.kind) << c.file;
    EXPECT_FALSE(TextOf(doc->mainTitle).empty()) << c.file;
  }
}

}  // namespace
