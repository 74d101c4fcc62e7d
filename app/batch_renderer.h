#pragma once
// The program's main window on the headless backend, drawing graphs the way the window does
// after a Draw command: the same window procedure, paint dispatch and renderers, into a client
// area of the size asked for.

#include <memory>
#include <string>

#include "document/graph_document.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/vector_recording.h"
#include "platform/handles.h"
#include "shell/main_window.h"

class BatchRenderer {
 public:
  // Installs the headless backend and creates the main window for `doc`.
  explicit BatchRenderer(GraphDocument& doc);
  // Destroys the window and removes the backend.
  ~BatchRenderer();
  BatchRenderer(const BatchRenderer&) = delete;
  BatchRenderer& operator=(const BatchRenderer&) = delete;

  // Sizes the client area, then Draw (command `drawId`) and the paint that follows. Returns the
  // text of the first error message the program showed, or nothing when the graph was drawn.
  // With `recordVectors` the drawing is also kept as vectors (Vectors()).
  [[nodiscard]] std::string Draw(gdi::Size clientSize, DisplayState drawId,
                                 bool recordVectors = false);

  [[nodiscard]] const gdi::PixelBuffer& Pixels() const;
  // What the last Draw that recorded vectors drew; null before one.
  [[nodiscard]] const gdi::VectorRecording* Vectors() const { return vectors_.get(); }
  [[nodiscard]] win::HWND Window() const;

 private:
  std::shared_ptr<MainWindow> program_;
  std::shared_ptr<gdi::VectorRecording> vectors_;
};

// The window's size that gives `window` a client area of `clientSize`, from its present frame.
[[nodiscard]] gdi::Size WindowSizeForClient(win::HWND window, gdi::Size clientSize);
