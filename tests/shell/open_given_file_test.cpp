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
    boxesAtStart_ = backend().MessageBoxes().size();
  }
  std::size_t Boxes() { return backend().MessageBoxes().size() - boxesAtStart_; }
  std::size_t boxesAtStart_ = 0;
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

TEST_F(OpenGivenFileTest, AFileWithoutGraphLineIsXYAndDroppedFilesOpenTheSameWay) {
  std::ofstream("plain.dat") << "1 2 a\n2 4 a\n3 1 a\n";
  script().Do([&] {
    EXPECT_TRUE(win::input::DropFiles(Window(), {(fs::current_path() / "plain.dat").string()}));
  });
  script().Do([&] {
    EXPECT_EQ(doc().displayState, cmd::kDrawXYLine);
    EXPECT_EQ(doc().pointCount, 3);
  });
  std::size_t before = 0;
  script().Do([&] { before = Boxes(); });
  // A file that cannot be read gets the loader's own message and draws nothing.
  script().Do([&] { Program().OpenFile("missing.dat"); });
  script().Do([&] {
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(backend().MessageBoxes().back().text, "Unable to Open File: missing.dat");
    EXPECT_NE(doc().displayState, cmd::kDrawXYLine);
  });
  Run();
}

}  // namespace
