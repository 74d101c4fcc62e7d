// Files given from outside: on the command line (MainWindow::OpenFile) or dropped on the window.
#include <filesystem>
#include <fstream>

#include "platform/backend.h"
#include "resources/command_ids.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

class OpenGivenFileTest : public shell_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
  }
};

// The kind comes from the #GRAPH line; each file is loaded and then drawn.
TEST_F(OpenGivenFileTest, ADataFileLoadsForTheKindItNamesAndIsDrawn) {
  struct Case {
    const char* file;
    int draw;
  };
  const Case cases[] = {{"BAR3.DAT", cmd::kDrawBar},     {"PIE.DAT", cmd::kDrawPie},
                        {"POLAR.DAT", cmd::kDrawPolar},  {"LOG.DAT", cmd::kDrawLog},
                        {"AREA.DAT", cmd::kDrawArea},    {"XYLINE.DAT", cmd::kDrawXYLine}};
  for (const Case& c : cases) {
    script().Do([&] {
      Program().OpenFile(fs::path(VORTELIN_SOURCE_DIR) / "examples" / c.file);
    });
    script().Do([&] {
      // Drawn only when the load succeeded.
      EXPECT_EQ(doc().displayState, c.draw) << c.file << ": " << (BoxTexts().empty() ? "" : BoxTexts().back());
    });
  }
  Run();
}

// A dropped file opens the same way. A file without a #GRAPH line goes to the X/Y loader, and
// what the loaders refuse gets their own messages and draws nothing.
TEST_F(OpenGivenFileTest, DroppedFilesOpenTheSameWayAndRefusalsAreTheLoadersMessages) {
  std::ofstream("pie.txt") << "#GRAPH = PIE\n10\n20\n30\n";
  std::ofstream("plain.dat") << "1 2 a\n2 4 a\n";
  script().Do([&] {
    EXPECT_TRUE(win::input::DropFiles(Window(), {(fs::current_path() / "pie.txt").string()}));
  });
  script().Do([&] { EXPECT_EQ(doc().displayState, cmd::kDrawPie); });
  struct Refusal {
    const char* file;
    const char* message;
  };
  for (const Refusal r : {Refusal{"plain.dat", "Graph Type Not Specified!"},
                          Refusal{"missing.dat", "Unable to Open File: missing.dat"}}) {
    script().Do([&, r] { Program().OpenFile(r.file); });
    script().Do([&, r] {
      ASSERT_FALSE(BoxTexts().empty());
      EXPECT_EQ(BoxTexts().back(), r.message);
      EXPECT_EQ(doc().displayState, cmd::kLoadXYFile) << "loaded as X/Y, not drawn";
    });
  }
  Run();
}

}  // namespace
