#include "app/batch_renderer.h"

#include <stdexcept>

#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "resources/resource_registry.h"
#include "shell/win_main.h"

namespace {

constexpr const char* kErrorCaption = "Error";
constexpr int kFirstSide = 128;

}  // namespace

gdi::Size WindowSizeForClient(win::HWND window, gdi::Size clientSize) {
  const gdi::Rect frame = win::GetWindowRect(window);
  const gdi::Rect client = win::GetClientRect(window);
  return gdi::Size{frame.Width() + clientSize.width - client.Width(),
                   frame.Height() + clientSize.height - client.Height()};
}

BatchRenderer::BatchRenderer(GraphDocument& doc) {
  win::UseHeadlessBackend();
  // The steps of the program's start, without the settings file's note and the start screen.
  RegisterProgramResources();
  program_ = std::make_shared<MainWindow>(doc);
  if (!RegisterMainWindowClass(program_)) throw std::runtime_error("window class exists");
  WindowPlacement place =
      MainWindowPlacement(static_cast<std::int16_t>(win::GetSystemMetrics(win::SM_CXSCREEN)),
                          static_cast<std::int16_t>(win::GetSystemMetrics(win::SM_CYSCREEN)));
  doc.displayState = display::kBlank;
  // A small window: the first Draw gives the client area its size, so no full-size buffer is
  // made only to be replaced (the client area must not be empty, or the frame could not be
  // told from it).
  place.width = place.height = kFirstSide;
  const win::HWND window = CreateMainWindow(place);
  if (!window) throw std::runtime_error("cannot create the main window");
  win::ShowWindow(window, win::SW_SHOWNORMAL);
}

BatchRenderer::~BatchRenderer() {
  program_.reset();
  win::ShutdownBackend();
}

win::HWND BatchRenderer::Window() const {
  return program_->Window();
}

const gdi::PixelBuffer& BatchRenderer::Pixels() const {
  return *win::ClientBuffer(program_->Window());
}

std::string BatchRenderer::Draw(gdi::Size clientSize, DisplayState drawId, bool recordVectors) {
  const win::HWND window = program_->Window();
  const gdi::Rect client = win::GetClientRect(window);
  if (client.Width() != clientSize.width || client.Height() != clientSize.height) {
    const gdi::Rect frame = win::GetWindowRect(window);
    const gdi::Size size = WindowSizeForClient(window, clientSize);
    win::MoveWindow(window, frame.left, frame.top, size.width, size.height, false);
  }

  const std::size_t shown = win::headless::Headless().MessageBoxes().size();
  vectors_.reset();
  if (recordVectors) {
    vectors_ = std::make_shared<gdi::VectorRecording>(clientSize.width, clientSize.height);
    win::RecordClientDrawing(window, vectors_);
  }
  win::SendMessage(window, win::WM_COMMAND, static_cast<win::WPARAM>(drawId), 0);
  win::UpdateWindow(window);
  win::RecordClientDrawing(window, nullptr);
  const auto& boxes = win::headless::Headless().MessageBoxes();
  for (std::size_t i = shown; i < boxes.size(); ++i)
    if (boxes[i].caption == kErrorCaption) return boxes[i].text;
  return {};
}
