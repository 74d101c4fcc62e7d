// vortelin-render as a command: exit status, messages on standard error, which files it leaves,
// and jobs files that go on after a failing job.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(VORTELIN_SOURCE_DIR) + "/examples/";

struct CommandRun {
  int status = -1;
  std::string errors;
};

class RenderCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vortelin_render_command_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program in the test folder; `input` (if any) goes to standard input.
  CommandRun Render(const std::string& args, const std::string& input = {},
                    const std::string& program = VORTELIN_RENDER_PROGRAM) {
    std::string command = "cd '" + dir_.string() + "' && '" + program + "' " + args;
    if (!input.empty()) {
      Write("stdin.txt", input);
      command += " < stdin.txt";
    }
    command += " 2> errors.txt > /dev/null";
    const int raw = std::system(command.c_str());
    CommandRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir_ / "errors.txt");
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Contents(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
  // Files in the folder other than the ones the test wrote.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "errors.txt" && name != "stdin.txt" && name != "jobs.txt" && name != "bad.DAT" &&
          name != "bin")
        names.push_back(name);
    }
    return names;
  }

  fs::path dir_;
};

TEST_F(RenderCommand, ErrorsGiveTheProgramsMessageAndLeaveNoFile) {
  struct ErrorCase {
    std::string args;
    int status;
    std::string message;
  };
  const std::vector<ErrorCase> cases = {
      {"--graph g3d --expr 'sin(x' -o out.png", 1, "Syntax Error in G(X,Y)..."},
      {"--expr 'x+' -o out.png", 1, "Syntax Error in 2-D Expression #1"},
      {"--expr 'sqrt(x)' --expr 'log(x-100)' -o out.png", 1, "Math Error"},
      {"--expr x --points 2 -o out.png", 2, "--points takes a whole number from 3 to 250"},
      {"--expr x --points 251 -o out.png", 2, "--points takes a whole number from 3 to 250"},
      {"--expr x --points 301 -o out.png", 2, "--points takes a whole number from 3 to 250"},
      {"--expr x --range 1,1,0,1 -o out.png", 1, "Required: Final x-value > Initial x-value"},
      {"--data missing.DAT -o out.png", 1, "Unable to Open File: missing.DAT"},
      {"--graph bar --data missing.DAT -o out.png", 1, " Cannot Open File: missing.DAT"},
      {"--data bad.DAT -o out.pdf", 1, "Invalid Option [XYZ] Near Line #2"},
      {"--graph pie --data bad.DAT -o out.png", 1, "Wrong Graph Type!"},
      {"--graph xy -o out.gif", 2, "must end in .png, .pdf or .svg"},
      {"--graph xy", 2, "no output file"},
      {"--expr 1 --expr 2 --expr 3 --expr 4 --expr 5 -o out.png", 2, "at most four"},
      {"--graph g3d --expr x --expr y -o out.png", 2, "one expression"},
      {"--size 0x10 --graph xy -o out.png", 2, "--size"},
      {"--range 1,2,3 --graph xy -o out.png", 2, "--range"},
      {"--grid maybe --graph xy -o out.png", 2, "on or off"},
      {"--frobnicate -o out.png", 2, "unknown option --frobnicate"},
      {"-o out.png", 2, "nothing to draw"},
  };
  Write("bad.DAT", "#GRAPH = XY\n#OPTION = GRID^XYZ^\n1 2 *\n");
  for (const ErrorCase& c : cases) {
    const CommandRun run = Render(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.args << "\n" << run.errors;
    EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << c.args;
  }
}

// A data file is read up to the limit the window's Load data file keeps, with its message,
// from a file and from standard input alike.
TEST_F(RenderCommand, DataFilesOverTheWindowsLimitAreRefusedAsThere) {
  std::string big = "#GRAPH = XY\n1 1 *\n2 4 *\n";
  while (big.size() <= 1024 * 1024) big += "3 9 *\n";
  Write("big.DAT", big);
  const CommandRun fromFile = Render("--data big.DAT -o out.png");
  EXPECT_EQ(fromFile.status, 1);
  EXPECT_NE(fromFile.errors.find("File Too Large (over 1 MB), Not Loaded: big.DAT"),
            std::string::npos) << fromFile.errors;
  const CommandRun fromInput = Render("--data - -o out.png", big);
  EXPECT_EQ(fromInput.status, 1);
  EXPECT_NE(fromInput.errors.find("File Too Large (over 1 MB), Not Loaded: -"), std::string::npos)
      << fromInput.errors;
  EXPECT_FALSE(Exists("out.png"));
}

// The picture is saved as the program saves every file: a read-only file is refused and kept,
// a link is written through, and a render stopped by its file-size limit leaves the old file
// and nothing else.
TEST_F(RenderCommand, OutputIsSavedCarefully) {
  Write("locked.png", "old");
  fs::permissions(dir_ / "locked.png", fs::perms::owner_read | fs::perms::group_read);
  const CommandRun locked = Render("--expr x -o locked.png");
  EXPECT_EQ(locked.status, 1);
  EXPECT_NE(locked.errors.find("cannot write locked.png"), std::string::npos) << locked.errors;
  EXPECT_EQ(Contents("locked.png"), "old");

  fs::create_directory(dir_ / "real");
  fs::create_symlink("real/target.png", dir_ / "link.png");
  EXPECT_EQ(Render("--expr x -o link.png").status, 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_GT(fs::file_size(dir_ / "real" / "target.png"), 100u);

  Write("limited.png", "old");
  const std::string command = "cd '" + dir_.string() + "' && (ulimit -f 1; '" +
                              VORTELIN_RENDER_PROGRAM +
                              "' --graph g3d --expr 'sin(x)*cos(y)' --size 800x600 -o limited.png)"
                              " > /dev/null 2>&1";
  const int raw = std::system(command.c_str());
  EXPECT_NE(raw, 0);
  EXPECT_EQ(Contents("limited.png"), "old");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"errors.txt", "limited.png", "link.png",
                                              "locked.png", "real"}));
}

TEST_F(RenderCommand, DrawsFromFilesStandardInputAndSettings) {
  struct GoodCase {
    std::string args;
    std::string input;
  };
  const std::vector<GoodCase> cases = {
      {"--data " + kExamples + "PIE.DAT -o pie.png", {}},
      {"--data - -o stdin.pdf", "#GRAPH = XY\n1 1 *\n2 4 *\n3 9 *\n"},
      {"--graph g3d --expr 'sin(x)*cos(y)' --accuracy low --size 320x200 -o surface.PNG", {}},
      {"--config settings.cfg --graph log --data " + kExamples + "LOG.DAT -o log.png", {}},
  };
  Write("settings.cfg", "0 1 2 3 4 5 6 7 8 9 10\n1102\n");
  for (const GoodCase& c : cases) {
    const CommandRun run = Render(c.args, c.input);
    EXPECT_EQ(run.status, 0) << c.args << "\n" << run.errors;
    EXPECT_EQ(run.errors, "") << c.args;
  }
  for (const char* name : {"pie.png", "stdin.pdf", "surface.PNG", "log.png"})
    EXPECT_TRUE(Exists(name)) << name;
}

// The PDF and SVG writers are a module of their own, loaded only for those files: a program
// without it still draws PNG files, and refuses vector files with the reason.
TEST_F(RenderCommand, VectorFilesNeedTheWriterModuleAndPngFilesDoNot) {
  fs::create_directory(dir_ / "bin");
  const fs::path alone = dir_ / "bin" / "vortelin-render";
  fs::copy_file(VORTELIN_RENDER_PROGRAM, alone);
  const CommandRun pdf = Render("--expr x -o out.pdf", {}, alone.string());
  EXPECT_EQ(pdf.status, 1);
  EXPECT_NE(pdf.errors.find("the PDF and SVG writers are not installed: no "), std::string::npos)
      << pdf.errors;
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  const CommandRun png = Render("--expr x -o out.png", {}, alone.string());
  EXPECT_EQ(png.status, 0) << png.errors;
  EXPECT_TRUE(Exists("out.png"));

  // Something else in the module's place is refused as well, and nothing is written.
  Write("bin/vortelin-vector.so", "not a module");
  const CommandRun wrong = Render("--expr x -o out.svg", {}, alone.string());
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.errors.find("cannot load the PDF and SVG writers: "), std::string::npos)
      << wrong.errors;
  EXPECT_FALSE(Exists("out.svg"));
}

TEST_F(RenderCommand, JobsFileReportsFailingJobsByLineAndRendersTheRest) {
  Write("jobs.txt",
        "# three pictures\n"
        "--expr 'sin(x)' -o one.png\n"
        "\n"
        "--expr 'log(x-100)' -o two.png\n"
        "--graph bar --data " + kExamples + "BAR2.DAT -o three.pdf\n"
        "--title 'unclosed -o four.png\n"
        "--graph g3d --expr 'cos(x*y)' -o five.png\n");
  const CommandRun run = Render("--size 300x200 --jobs jobs.txt");
  EXPECT_EQ(run.status, 2);  // the worst of the jobs: a usage error
  EXPECT_NE(run.errors.find("jobs.txt:4: Math Error"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("jobs.txt:6: a quote is not closed"), std::string::npos) << run.errors;
  for (const char* name : {"one.png", "three.pdf", "five.png"}) EXPECT_TRUE(Exists(name)) << name;
  for (const char* name : {"two.png", "four.png"}) EXPECT_FALSE(Exists(name)) << name;

  // A job draws the same picture after other jobs as in a process of its own.
  ASSERT_EQ(Render("--size 300x200 --graph g3d --expr 'cos(x*y)' -o alone.png").status, 0);
  EXPECT_EQ(Contents("alone.png"), Contents("five.png"));
}

}  // namespace
