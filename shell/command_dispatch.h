#pragma once
// Every menu command of the main menu and the editor menu.

#include <cstdint>

#include "document/graph_document.h"
#include "editor/editor_window.h"
#include "platform/handles.h"
#include "platform/messages.h"
#include "shell/dialog_request.h"
#include "shell/working_state.h"

class PcxImage;
class ImageView;

// The procedure instances of the program's dialogs, made when the main window is created. An
// empty procedure means that dialog is not part of this build; its commands then do nothing.
// Each runs the template of the same name in resources/ (kPromptDialogName, ...).
// The prompt and the colour picker are handed the request they were opened for.
struct DialogProcedures {
  RequestDialogProc prompt;
  RequestDialogProc colorPicker;
  win::DialogProc barData;
  win::DialogProc textStyle;
  win::DialogProc printSettings;
  win::DialogProc ranges;
  win::DialogProc xyData;
  win::DialogProc pieData;
};

struct CommandTarget {
  GraphDocument& doc;
  win::HWND window;
  const DialogProcedures& dialogs;
  WorkingState& working;   // the main window's working state
  EditorHandles editor{};  // the data editor's control and the two menus
  // The main window's picture and image view; without them the image commands load nothing.
  PcxImage* imageReader = nullptr;
  ImageView* imageView = nullptr;
};

// Records the command as the display state, takes the editor's notifications while the editor
// is open, then performs command `id`. Returns what the editor's Save and Save As report (1
// saved, 0 not); every other command returns 0.
std::int16_t CommandDispatch(const CommandTarget& target, int id, win::HWND control,
                             unsigned notification);

// The one-line text of the About box.
inline constexpr const char* kAboutText =
    "VORTELIN 2.8 for Linux - graphs of functions and data, 2026";
