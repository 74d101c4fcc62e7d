// A direct print of the bar graph (examples/BAR3.DAT) from the program's window on the Qt
// backend (offscreen without a display) through the pdf driver: the page is vectors with the
// texts as text, the axis numbers as large on paper as the text beside them on the screen,
// and "Convert for Blk+Wht" prints black ink only.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_graphs/data_file_loaders.h"
#include "document/fixed_text.h"
#include "document/graph_document.h"
#include "platform/backend.h"
#include "platform/profile.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "printing/print_band.h"
#include "resources/command_ids.h"
#include "shell/config_file.h"
#include "shell/win_main.h"
#include "tests/support/picture_compare.h"
#include "tests/support/program_commands.h"

namespace {

namespace fs = std::filesystem;
using picture_testing::Quoted;
using picture_testing::RunCommand;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PdfWord {
  std::string text;
  double height = 0;  // points
};

// The words `pdftotext -bbox` finds, with their heights.
std::vector<PdfWord> WordsOf(const fs::path& pdf) {
  const std::string html = RunCommand("pdftotext -bbox " + Quoted(pdf) + " - 2>&1");
  std::vector<PdfWord> words;
  for (std::size_t at = html.find("<word "); at != std::string::npos;
       at = html.find("<word ", at + 1)) {
    const auto number = [&](const char* key) {
      const std::size_t k = html.find(key, at);
      return std::stod(html.substr(k + std::strlen(key)));
    };
    const std::size_t open = html.find('>', at) + 1;
    words.push_back(PdfWord{html.substr(open, html.find('<', open) - open),
                            number("yMax=\"") - number("yMin=\"")});
  }
  return words;
}

bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789.-") == std::string::npos;
}

class VectorPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // One folder per process: ctest runs this fixture's tests side by side.
    dir_ = fs::temp_directory_path() / ("vortelin_vector_print_test-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
    win::SetProfilePath(dir_ / "win.ini");
  }
  void TearDown() override {
    fs::current_path(previous_);
    if (!HasFailure() && !std::getenv("VORTELIN_KEEP_TEST_FILES")) fs::remove_all(dir_);
  }

  // Prints the bar graph of BAR3.DAT directly to `pdf`, in black and white when `mono`.
  void PrintBarGraph(const fs::path& pdf, bool mono) {
    static int argc = 1;
    static char name[] = "vector_print_test";
    static char* argv[] = {name, nullptr};
    win::UseQtBackend(argc, argv);
    ASSERT_TRUE(shell_testing::WriteDefaultSettings());
    const auto document = std::make_unique<GraphDocument>();
    GraphDocument& doc = *document;
    {
      const std::shared_ptr<MainWindow> program = StartProgram(doc, win::SW_SHOWNORMAL);
      ASSERT_NE(program, nullptr);
      const win::HWND window = program->Window();
      LoadBarData(doc,
                  ReadAll(fs::path(VORTELIN_SOURCE_DIR) / "examples" / "BAR3.DAT"),
                  static_cast<DisplayState>(cmd::kDrawBar));
      ASSERT_TRUE(win::WriteProfileString("windows", "device", "PDF,pdf," + pdf.string()));
      doc.printType = kPrintDirect;
      doc.printMono = mono ? 1 : 0;
      shell_testing::PerformCommand(window, cmd::kDrawBar);
      shell_testing::PerformCommand(window, cmd::kDrawBar + 101);  // its Print command
    }
    win::ShutdownBackend();
    ASSERT_TRUE(fs::exists(pdf));
  }

  fs::path dir_;
  fs::path previous_;
};

TEST_F(VectorPrint, BarGraphPageIsVectorsWithTextThatReads) {
  const fs::path pdf = dir_ / "bar.pdf";
  PrintBarGraph(pdf, false);
  const std::string text = RunCommand("pdftotext " + Quoted(pdf) + " - 2>&1");
  for (const char* wanted : {"Rainfall", "Jan", "North"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;
  int numbers = 0;
  for (const PdfWord& w : WordsOf(pdf)) {
    if (!IsNumber(w.text)) continue;
    ++numbers;
    EXPECT_GE(w.height, 7.0) << w.text;
  }
  EXPECT_GE(numbers, 3) << "axis numbers";
  // No picture of the page: no image at all, or only a brush's tiny tile.
  const std::string images = RunCommand("pdfimages -list " + Quoted(pdf) + " 2>&1");
  std::istringstream lines(images);
  std::string line;
  for (int skipped = 0; skipped < 2 && std::getline(lines, line);) ++skipped;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string page, num, type;
    int width = 0, height = 0;
    if (words >> page >> num >> type >> width >> height) {
      EXPECT_LT(width, 200) << line;
      EXPECT_LT(height, 200) << line;
    }
  }
}

TEST_F(VectorPrint, BlackAndWhitePrintHasNoColour) {
  const fs::path pdf = dir_ / "mono.pdf";
  PrintBarGraph(pdf, true);
  const auto page = picture_testing::RasterisePdf(pdf, 75);
  ASSERT_TRUE(page);
  EXPECT_EQ(picture_testing::ColouredShare(*page), 0.0);
  EXPECT_GT(page->Width(), 0);
}

}  // namespace
