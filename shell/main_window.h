#pragma once
// The program's one top-level window: its window procedure WNDPROC, the handles it owns (the
// two menus, the hidden edit child, the dialog procedure instances) and the recovery point
// around message handling.

#include <filesystem>
#include <memory>

#include "platform/handles.h"
#include "platform/messages.h"
#include "shell/command_dispatch.h"
#include "shell/working_state.h"
#include "document/graph_document.h"
#include "image/image_view.h"
#include "image/pcx_image.h"

inline constexpr const char* kMainWindowClass = "VORTELIN";
inline constexpr int kEditorWindowId = 8;
inline constexpr int kEditorTextLimit = 32000;

class MainWindow {
 public:
  explicit MainWindow(GraphDocument& doc);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The window procedure of the class.
  win::LRESULT WNDPROC(win::HWND window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  // WNDPROC behind the recovery point: a calculation error abandons the message's work, its
  // message is shown, and the program carries on with the next message.
  win::LRESULT HandleMessage(win::HWND window, win::UINT message, win::WPARAM wParam,
                             win::LPARAM lParam);

  // Opens a file given from outside (the command line, a drop on the window): a data file is
  // loaded for the kind it names and drawn, a PCX picture shown (shell/open_given_file.h).
  void OpenFile(const std::filesystem::path& file);

  [[nodiscard]] GraphDocument& Document() { return doc_; }
  [[nodiscard]] WorkingState& Working() { return working_; }
  [[nodiscard]] win::HWND Window() const { return window_; }
  [[nodiscard]] win::HMENU MainMenu() const { return mainMenu_; }
  [[nodiscard]] win::HMENU EditorMenu() const { return editorMenu_; }
  [[nodiscard]] win::HWND EditorWindow() const { return editorWindow_; }
  // Tests and later builds may put other procedures in.
  [[nodiscard]] DialogProcedures& DialogProcs() { return dialogProcs_; }
  [[nodiscard]] const PcxImage& ImageReader() const { return imageReader_; }
  [[nodiscard]] const ImageView& View() const { return imageView_; }

 private:
  win::LRESULT OnCreate(win::HWND window);
  void OnDestroy();
  void OnSize(win::LPARAM lParam);
  win::LRESULT OnKeyDown(win::HWND window, win::UINT message, win::WPARAM wParam,
                         win::LPARAM lParam);
  win::LRESULT OnLeftButtonDown(win::HWND window, win::UINT message, win::WPARAM wParam,
                                win::LPARAM lParam);
  void OnInitMenuPopup(win::HMENU popup, win::LPARAM lParam);
  void RefreshEditorItems();
  void RefreshCheckMarks(int popupPosition);
  void ReleaseDetachedMenus();

  GraphDocument& doc_;
  WorkingState working_;  // before the dialog procedures, which keep references into it
  win::HWND window_;
  win::HMENU mainMenu_;
  win::HMENU editorMenu_;
  win::HWND editorWindow_;
  DialogProcedures dialogProcs_;
  // The picture of the image view and the view's scroll state, for the window's whole life.
  PcxImage imageReader_;
  ImageView imageView_;
};

// Registers the window class "VORTELIN" with `mainWindow`'s procedure; false when a class of
// that name exists already. The class holds the object only weakly: after the object is gone
// its windows get the default procedure.
bool RegisterMainWindowClass(const std::shared_ptr<MainWindow>& mainWindow);
