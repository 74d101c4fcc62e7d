#pragma once
// A fresh headless window system, a fresh document and a scratch current directory per test;
// the program started on it when a test asks; the check that nothing drawn was leaked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "document/graph_document.h"
#include "document/palette.h"
#include "shell/win_main.h"

namespace shell_testing {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory_ = std::filesystem::current_path();
    directory_ = std::filesystem::temp_directory_path() /
                 ("vortelin_shell_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);
    // The configuration folders of the test's own, so that no file of the machine's user or of
    // an installed package takes part.
    ::setenv("XDG_CONFIG_HOME", (directory_ / "user-config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (directory_ / "system-config").c_str(), 1);
    win::ClearResources();
    backend_ = &win::UseHeadlessBackend();
    document_ = std::make_unique<GraphDocument>();
    objectsAtStart_ = gdi::LiveObjectCount();
    contextsAtStart_ = gdi::LiveDeviceContextCount();
  }

  void TearDown() override {
    program_.reset();
    EXPECT_EQ(win::LiveWindowCount(), 0);
    EXPECT_EQ(win::LiveMenuCount(), 0);
    win::ShutdownBackend();
    std::filesystem::current_path(previousDirectory_);
    std::filesystem::remove_all(directory_);
  }

  // A new headless layer (and user script) within one test.
  void FreshBackend() { backend_ = &win::UseHeadlessBackend(); }

  GraphDocument& doc() { return *document_; }
  win::headless::HeadlessBackend& backend() { return *backend_; }
  win::headless::Script& script() { return backend_->script(); }

  // The program up to its message loop, on a screen of the given size.
  void Start(int screenWidth = 640, int screenHeight = 480) {
    script().ScreenSize(screenWidth, screenHeight);
    program_ = StartProgram(doc(), 1);
    ASSERT_NE(program_, nullptr);
  }
  // The message loop until the script is done.
  int Run() { return RunMessageLoop(*program_); }
  win::HWND Window() const { return program_->Window(); }
  MainWindow& Program() { return *program_; }
  WorkingState& working() { return program_->Working(); }

  [[nodiscard]] gdi::ColorRef Pixel(int x, int y) const {
    return win::ClientBuffer(program_->Window())->Get(x, y);
  }
  // Number of client pixels of exactly this colour.
  [[nodiscard]] int CountPixels(gdi::ColorRef color) const {
    const gdi::PixelBuffer& buffer = *win::ClientBuffer(program_->Window());
    int n = 0;
    for (int y = 0; y < buffer.Height(); ++y)
      for (gdi::ColorRef c : buffer.Row(y)) n += c == color;
    return n;
  }

  [[nodiscard]] std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : backend_->MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  int objectsAtStart_ = 0;
  int contextsAtStart_ = 0;

 private:
  std::filesystem::path previousDirectory_;
  std::filesystem::path directory_;
  win::headless::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<GraphDocument> document_;
  std::shared_ptr<MainWindow> program_;
};

}  // namespace shell_testing
