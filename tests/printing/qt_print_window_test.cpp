// Every graph kind printed from the program's window on the Qt backend (a real window under
// a display, offscreen without one) to PDF files through the pdf driver: a direct print and a
// screen-print of each, one page per file. The files stay in $VORTELIN_PRINT_OUT when set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>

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
#include "tests/support/program_commands.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(QtPrintWindow, EachGraphKindPrintsToOnePdfPageDirectAndAsScreenPrint) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path directory = fs::temp_directory_path() / "vortelin_qt_print_test";
  fs::remove_all(directory);
  fs::create_directories(directory);
  const fs::path out = std::getenv("VORTELIN_PRINT_OUT") ? fs::path(std::getenv("VORTELIN_PRINT_OUT"))
                                                           : directory / "out";
  fs::create_directories(out);
  const auto previous = fs::current_path();
  fs::current_path(directory);
  win::SetProfilePath(directory / "win.ini");

  static int argc = 1;
  static char name[] = "qt_print_window_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  ASSERT_TRUE(shell_testing::WriteDefaultSettings());
  const auto document = std::make_unique<GraphDocument>();
  GraphDocument& doc = *document;
  {
    const std::shared_ptr<MainWindow> program = StartProgram(doc, win::SW_SHOWNORMAL);
    ASSERT_NE(program, nullptr);
    const win::HWND window = program->Window();
    struct Kind {
      const char* name;
      int draw;
      const char* file;
      LoadOutcome (*load)(GraphDocument&, std::string_view, DisplayState);
    };
    const Kind kinds[] = {
        {"area", cmd::kDrawArea, "AREA.DAT", LoadPointData},
        {"f2d", cmd::kDrawF2D, nullptr, nullptr},
        {"xy", cmd::kDrawXYLine, "XYLINE.DAT", LoadPointData},
        {"polar", cmd::kDrawPolar, "POLAR.DAT", LoadPointData},
        {"pie", cmd::kDrawPie, "PIE.DAT", LoadPieData},
        {"log", cmd::kDrawLog, "LOG.DAT", LoadPointData},
        {"g3d", cmd::kDrawG3D, nullptr, nullptr},
        {"bar", cmd::kDrawBar, "BAR3.DAT", LoadBarData},
    };
    // The note before a direct G-3D print is answered as the user would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answer.start(200);
    doc.printMono = 0;
    StoreText(doc.expressions[0], "SIN(X)*COS(Y)");
    StoreText(doc.expressions[1], "SIN(X)*X");
    for (const Kind& k : kinds) {
      SCOPED_TRACE(k.name);
      if (k.file) {
        // Loaded without the loader's note, which would wait for an answer.
        k.load(doc, ReadAll(fs::path(VORTELIN_SOURCE_DIR) / "examples" / k.file),
               static_cast<DisplayState>(k.draw));
      }
      for (const int type : {kPrintDirect, kPrintBestFit}) {
        const fs::path pdf =
            out / (std::string(k.name) + (type == kPrintDirect ? "-direct" : "-screen") + ".pdf");
        fs::remove(pdf);
        ASSERT_TRUE(win::WriteProfileString("windows", "device", "PDF,pdf," + pdf.string()));
        doc.printType = static_cast<std::int16_t>(type);
        shell_testing::PerformCommand(window, k.draw);  // the window shows the graph first
        shell_testing::PerformCommand(window, k.draw + 101);
        const std::string bytes = ReadAll(pdf);
        EXPECT_TRUE(bytes.starts_with("%PDF-")) << pdf;
        EXPECT_NE(bytes.find("/Count 1\n"), std::string::npos) << pdf;
      }
    }
  }
  win::ShutdownBackend();
  fs::current_path(previous);
  fs::remove_all(directory);
}

}  // namespace
