// vortelin-render draws what the window draws: every graph kind is drawn by the batch renderer
// on the headless backend and by the program's main window on the Qt backend (offscreen when
// there is no display), with the same document and client size, and the two client buffers
// must match byte for byte. The PNG files the renderer program writes must hold the window's
// pixels too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/batch_renderer.h"
#include "app/render_document.h"
#include "app/render_job.h"
#include "platform/backend.h"
#include "platform/gdi/png_writer.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "shell/config_file.h"
#include "shell/win_main.h"
#include "tests/support/png_file.h"

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(VORTELIN_SOURCE_DIR) + "/examples/";

struct Case {
  const char* name;
  std::vector<std::string> args;
};

// One case per graph kind, and the fill styles and switches that change the most pixels.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"f2d_explicit", {"--expr", "sin(x)*3", "--expr", "x^2/10-5", "--points", "250",
                        "--title", "Two curves"}},
      {"f2d_implicit", {"--expr", "x^2+y^2-25", "--points", "120", "--manual"}},
      {"g3d", {"--graph", "g3d", "--expr", "sin(x)*cos(y)", "--accuracy", "low",
               "--range", "-5,5,-5,5,-1,1"}},
      {"xy", {"--data", kExamples + "XYLINE.DAT"}},
      {"polar", {"--data", kExamples + "POLAR.DAT", "--grid", "off"}},
      {"log", {"--data", kExamples + "LOG.DAT"}},
      {"area", {"--data", kExamples + "AREA.DAT", "--fill", "hatch"}},
      {"bar", {"--data", kExamples + "BAR3.DAT", "--fill", "pattern"}},
      {"pie", {"--data", kExamples + "PIE.DAT", "--background", "7"}},
  };
  return cases;
}

constexpr gdi::Size kSize{640, 480};

struct Rendered {
  GraphDocument document;  // as it stood before Draw
  DisplayState graph = 0;
  gdi::PixelBuffer pixels;
};

RenderJob JobOf(const Case& c) {
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"-o", "unused.png"});
  const ParsedCommandLine parsed = ParseRenderArguments(args);
  EXPECT_EQ(parsed.usageError, "") << c.name;
  RenderJob job = parsed.job;
  job.size = kSize;
  return job;
}

std::vector<Rendered> RenderAllHeadless() {
  std::vector<Rendered> out;
  const auto document = std::make_unique<GraphDocument>();
  BatchRenderer renderer(*document);
  StandardInput input;
  for (const Case& c : Cases()) {
    const PreparedDocument prepared = PrepareDocument(*document, JobOf(c), input);
    EXPECT_EQ(prepared.error, "") << c.name;
    Rendered r{*document, prepared.graph, {}};
    EXPECT_EQ(renderer.Draw(kSize, prepared.graph), "") << c.name;
    r.pixels = renderer.Pixels();
    out.push_back(std::move(r));
  }
  return out;
}

// Draw in the program's window, as the Draw command of the menu does.
const gdi::PixelBuffer& DrawInWindow(win::HWND window, GraphDocument& windowDocument,
                                     const Rendered& r) {
  windowDocument = r.document;
  const gdi::Rect frame = win::GetWindowRect(window);
  const gdi::Size size = WindowSizeForClient(window, kSize);
  win::MoveWindow(window, frame.left, frame.top, size.width, size.height, true);
  win::SendMessage(window, win::WM_COMMAND, static_cast<win::WPARAM>(r.graph), 0);
  win::UpdateWindow(window);
  return *win::ClientBuffer(window);
}

// Where two pictures differ, for the failure message; both are kept as PNG files.
std::string Difference(const std::string& name, const gdi::PixelBuffer& a,
                       const gdi::PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return "sizes " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " and " +
           std::to_string(b.Width()) + "x" + std::to_string(b.Height());
  int count = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y) && count++ == 0) firstX = x, firstY = y;
  if (count == 0) return {};
  (void)gdi::WritePng(a, name + "_renderer.png");
  (void)gdi::WritePng(b, name + "_window.png");
  return std::to_string(count) + " pixels differ, the first at " + std::to_string(firstX) + "," +
         std::to_string(firstY);
}

// A PNG file decoded to pixels; an empty picture when it cannot be read.
gdi::PixelBuffer ReadPng(const std::string& path) {
  return picture_testing::ReadPngFile(path).value_or(gdi::PixelBuffer{});
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST(RenderIdentity, RendererDrawsExactlyWhatTheQtWindowDraws) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path directory = fs::temp_directory_path() / "vortelin_render_identity_test";
  fs::remove_all(directory);
  fs::create_directories(directory);
  const fs::path previous = fs::current_path();
  fs::current_path(directory);

  const std::vector<Rendered> headless = RenderAllHeadless();
  ASSERT_EQ(headless.size(), Cases().size());

  // The renderer program writes the same cases as PNG files (this folder has no settings file
  // yet, so it starts from the defaults as the renderer library did).
  for (const Case& c : Cases()) {
    std::string command = Quoted(VORTELIN_RENDER_PROGRAM);
    for (const std::string& arg : c.args) command += " " + Quoted(arg);
    command += " --size 640x480 -o " + std::string(c.name) + ".png";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  static int argc = 1;
  static char name[] = "render_identity_test";
  static char* argv[] = {name, nullptr};
  win::UseQtBackend(argc, argv);
  const auto document = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*document);
  ASSERT_TRUE(WriteConfig(*document));  // so that no note waits at start-up
  {
    const std::shared_ptr<MainWindow> program = StartProgram(*document, win::SW_SHOWNORMAL);
    ASSERT_NE(program, nullptr);
    for (std::size_t i = 0; i < Cases().size(); ++i) {
      const std::string caseName = Cases()[i].name;
      const gdi::PixelBuffer& window = DrawInWindow(program->Window(), *document, headless[i]);
      EXPECT_EQ(win::GetClientRect(program->Window()), (gdi::Rect{0, 0, kSize.width, kSize.height}))
          << caseName;
      EXPECT_EQ(Difference(caseName, headless[i].pixels, window), "") << caseName;
      EXPECT_EQ(Difference(caseName + "_file", ReadPng(caseName + ".png"), window), "")
          << caseName << " (the PNG file)";
    }
  }
  win::ShutdownBackend();
  fs::current_path(previous);
  if (!HasFailure()) fs::remove_all(directory);
}

}  // namespace
