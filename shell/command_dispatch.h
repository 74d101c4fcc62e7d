#pragma once
// Every menu command of the main menu and the editor menu.

#include <cstdint>

#include "document/graph_document.h"
#include "editor/editor_window.h"
#include "platform/handles.h"
#include "platform/messages.h"

// The procedure instances of the program's dialogs, made when the main window is created. An
// empty procedure means that dialog is not part of this build; its commands then do nothing.
struct DialogProcedures {
  win::DialogProc prompt;         // "Aboutbox"
  win::DialogProc colorPicker;    // "Aboutbox2"
  win::DialogProc barData;        // "Aboutbox4"
  win::DialogProc textStyle;      // "Aboutbox5"
  win::DialogProc printSettings;  // "Aboutbox6"
  win::DialogProc ranges;         // "Aboutbox7"
  win::DialogProc xyData;         // "Aboutbox8"
  win::DialogProc pieData;        // "Aboutbox9"
};

struct CommandTarget {
  GraphDocument& doc;
  win::HWND window;
  const DialogProcedures& dialogs;
  EditorHandles editor{};  // the data editor's control and the two menus
};

// Records the command as the display state, takes the editor's notifications while the editor
// is open, then performs command `id`. Returns what the editor's Save and Save As report (1
// saved, 0 not); every other command returns 0.
std::int16_t CommandDispatch(const CommandTarget& target, int id, win::HWND control,
                             unsigned notification);

// The one-line text of the About box.
inline constexpr const char* kAboutText =
    "VORTELIN 2.8 for Linux - graphs of functions and data, 2026";
