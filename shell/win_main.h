#pragma once
// The program's start: resources, the window class, the document's defaults, the main window
// at its place on the screen, and the message loop.

#include <memory>

#include "document/graph_document.h"
#include "shell/main_window.h"

// Main window position and size from the screen size: 5 % in from the top-left corner, 90 % of
// the width and height (each a 16-bit integer times a real, truncated toward zero).
struct WindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
[[nodiscard]] WindowPlacement MainWindowPlacement(std::int16_t screenWidth,
                                                  std::int16_t screenHeight);

// The main window of class "VORTELIN" at `place` (hidden until shown), or null.
[[nodiscard]] win::HWND CreateMainWindow(const WindowPlacement& place);

// Steps before the message loop: registers the resources and the class (null when the class
// cannot be registered), resets the document (reading the configuration file), creates, shows
// and updates the main window. The first paint shows the start screen.
[[nodiscard]] std::shared_ptr<MainWindow> StartProgram(GraphDocument& doc, int showCommand);

// The message loop; returns the quit message's code.
int RunMessageLoop(const MainWindow& mainWindow);

// The whole run: StartProgram, then the message loop; 0 when the class cannot be registered.
int WinMain(GraphDocument& doc, int showCommand);
