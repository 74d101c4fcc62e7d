#pragma once
// The data editor that takes over the main window: a multi-line edit control covers the client
// area and the editor menu replaces the main menu until the user leaves it. Entering and
// leaving, the editor menu's file and edit commands, the question about unsaved changes and
// the editor's caption.

#include <cstdint>
#include <string_view>

#include "document/graph_document.h"
#include "editor/editor_state.h"
#include "platform/handles.h"

// The windows and menus the editor works with; the main window owns them.
struct EditorHandles {
  win::HWND mainWindow;
  win::HWND editWindow;   // the multi-line edit child
  win::HMENU mainMenu;    // put back when the editor is left
  win::HMENU editorMenu;  // MENUEDIT
};

// "&Editor ": the editor covers the client area, its menu on the main window.
void EnterEditor(GraphDocument& doc, EditorState& editor, const EditorHandles& handles);

// The editor menu's commands (New, Open, Save, Save As, Exit Editor, Undo, Cut, Copy, Paste,
// Clear, Select All). Save and Save As report 1 when they saved; every other command 0.
std::int16_t EditorCommand(GraphDocument& doc, EditorState& editor, const EditorHandles& handles,
                           int id);

// Asks whether to save the changes (Yes, No, Cancel); Yes saves through the main window's Save
// command, and a save that did not happen (an unnamed text) counts as Cancel.
int AskSaveChanges(GraphDocument& doc, const EditorState& editor, win::HWND mainWindow);
// Before the program ends (Exit Program, the window's close box, the desktop session's end):
// changed editor text is asked about first. False when the user cancelled.
[[nodiscard]] bool MayEndProgram(GraphDocument& doc, const EditorState& editor,
                                 win::HWND mainWindow);

// The main window's caption while a text is edited: the program's name and the file's.
void SetEditorCaption(GraphDocument& doc, win::HWND mainWindow, std::string_view name);
