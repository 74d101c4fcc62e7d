/*
 * Starts the program and runs it: StartProgram registers the resources and the window class for a
 * new MainWindow, resets the document, then creates the main window at a place derived from the
 * screen size and shows it. RunMessageLoop then dispatches messages until GetMessage returns
 * false. The MainWindow is shared with the class registration, and the pointer StartProgram
 * returns keeps it alive for the loop.
 */
#include "shell/win_main.h"

#include "platform/window.h"
#include "shell/document_reset.h"
#include "resources/resource_registry.h"

WindowPlacement MainWindowPlacement(std::int16_t screenWidth, std::int16_t screenHeight) {
  // For a 1920x1080 screen this gives left 96, top 54, width 1728 and height 972.
  return WindowPlacement{static_cast<int>(screenWidth * 0.05),
                         static_cast<int>(screenHeight * 0.05), static_cast<int>(screenWidth * 0.9),
                         static_cast<int>(screenHeight * 0.9)};
}

win::HWND CreateMainWindow(const WindowPlacement& place) {
  return win::CreateWindow(kMainWindowClass, "VORTELIN",
                           win::WS_OVERLAPPEDWINDOW | win::WS_VSCROLL | win::WS_HSCROLL, place.left,
                           place.top, place.width, place.height);
}

std::shared_ptr<MainWindow> StartProgram(GraphDocument& doc, int showCommand) {
  RegisterProgramResources();
  auto mainWindow = std::make_shared<MainWindow>(doc);
  // A failed class registration returns before the document is touched or any window exists.
  if (!RegisterMainWindowClass(mainWindow)) return nullptr;
  // The document is reset before the window is created, so the first paint already sees the
  // defaults.
  ResetDocument(doc);
  const WindowPlacement place =
      MainWindowPlacement(static_cast<std::int16_t>(win::GetSystemMetrics(win::SM_CXSCREEN)),
                          static_cast<std::int16_t>(win::GetSystemMetrics(win::SM_CYSCREEN)));
  const win::HWND window = CreateMainWindow(place);
  if (!window) return nullptr;
  win::ShowWindow(window, showCommand);
  win::UpdateWindow(window);
  return mainWindow;
}

int RunMessageLoop(const MainWindow& mainWindow) {
  // The program has no accelerator table; the calls stay so that one could be added.
  const win::HACCEL accelerators = win::LoadAccelerators("VORTELIN");
  win::MSG msg;
  while (win::GetMessage(msg)) {
    if (!win::TranslateAccelerator(mainWindow.Window(), accelerators, msg)) {
      win::TranslateMessage(msg);
      win::DispatchMessage(msg);
    }
  }
  // GetMessage has returned false, so msg holds the quit message and wParam carries its exit code.
  return static_cast<int>(msg.wParam);
}

int WinMain(GraphDocument& doc, int showCommand) {
  const std::shared_ptr<MainWindow> mainWindow = StartProgram(doc, showCommand);
  if (!mainWindow) return 0;
  return RunMessageLoop(*mainWindow);
}
