/*
 * Runs the data editor on the main window. EnterEditor gives the client area and editor menu to
 * the edit control, EditorCommand dispatches the editor menu's commands, and Exit puts the main
 * menu, scroll bars and display back. New, Open and leaving ask about a modified text through
 * AskSaveChanges. A Yes answer there sends the main window's Save command, and a result of 0
 * counts as Cancel. Open and SaveAs set fileName and filePath together, and New clears both.
 */
#include "editor/editor_window.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "document/format_text.h"
#include "editor/editor_files.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "resources/command_ids.h"

namespace {

constexpr const char* kProgramName = "VORTELIN";
// Select All: the whole text, whatever its length.
constexpr win::LPARAM kLastPosition = 32767;

// The file's place, taken right after its dialog, while the current folder is the dialog's.
std::string PlaceOf(std::string_view name) {
  std::error_code error;
  // The error_code form does not throw. A name that cannot be made absolute gives an empty string
  // instead.
  const std::filesystem::path place = std::filesystem::absolute(name, error);
  return error ? std::string() : place.string();
}

// Modified texts are asked about first; false when the user cancelled.
bool MayReplaceText(GraphDocument& doc, const EditorState& editor, const EditorHandles& handles) {
  // An unmodified text is replaced without asking. Only Cancel stops the caller, and that includes
  // a Yes whose save did not happen.
  return editor.modified != 1 || AskSaveChanges(doc, editor, handles.mainWindow) != win::IDCANCEL;
}

void New(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  if (!MayReplaceText(doc, editor, handles)) return;
  win::SetWindowText(handles.editWindow, "");
  ClearText(editor.fileName);
  editor.filePath.clear();
  SetEditorCaption(doc, handles.mainWindow, "");
  editor.modified = 0;
}

void Open(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  if (!MayReplaceText(doc, editor, handles)) return;
  FixedText<kEditorFileNameSize> name{};
  // A zero result leaves the name, path, caption and modified flag as they were.
  if (EditorLoadFile(doc, handles.mainWindow, handles.editWindow, name, true) == 0) return;
  StoreText(editor.fileName, TextOf(name));
  // This runs right after the dialog, while the current folder is still the one the dialog chose.
  editor.filePath = PlaceOf(TextOf(name));
  SetEditorCaption(doc, handles.mainWindow, TextOf(editor.fileName));
  editor.modified = 0;
}

std::int16_t Save(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  // An unnamed text cannot be saved in place. This 0 is what turns a Yes in AskSaveChanges into
  // Cancel.
  if (TextOf(editor.fileName).empty()) return 0;
  if (EditorSaveFile(doc, handles.mainWindow, handles.editWindow, editor.fileName, false,
                     editor.filePath) == 0)
    return 0;
  editor.modified = 0;
  return 1;
}

std::int16_t SaveAs(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  // The dialog works on a copy, so a cancelled Save As keeps the old name.
  FixedText<kEditorFileNameSize> name = editor.fileName;
  if (EditorSaveFile(doc, handles.mainWindow, handles.editWindow, name, true) == 0) return 0;
  StoreText(editor.fileName, TextOf(name));
  editor.filePath = PlaceOf(TextOf(name));
  SetEditorCaption(doc, handles.mainWindow, TextOf(editor.fileName));
  editor.modified = 0;
  return 1;
}

// The editor is left whatever the answer; the text and its modified flag stay in the hidden
// control for the next time.
void Exit(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  // The answer is ignored: the editor is left even after Cancel.
  win::SetWindowText(handles.mainWindow, kProgramName);
  if (editor.modified == 1) AskSaveChanges(doc, editor, handles.mainWindow);
  editor.active = 0;
  win::SetMenu(handles.mainWindow, handles.mainMenu);
  win::ShowWindow(handles.editWindow, win::SW_HIDE);
  win::ShowScrollBar(handles.mainWindow, win::SB_BOTH, true);
  RestoreDisplayState(doc);
}

}  // namespace

void EnterEditor(GraphDocument& doc, EditorState& editor, const EditorHandles& handles) {
  win::SetWindowText(handles.mainWindow, FormatScratchText(doc, "%s Editor", kProgramName));
  win::SetMenu(handles.mainWindow, handles.editorMenu);
  editor.active = 1;
  win::SetFocus(handles.editWindow);
  win::ShowWindow(handles.editWindow, win::SW_SHOWMAXIMIZED);
  // The client area grows; its WM_SIZE sizes the control to it.
  win::ShowScrollBar(handles.mainWindow, win::SB_BOTH, false);
}

std::int16_t EditorCommand(GraphDocument& doc, EditorState& editor, const EditorHandles& handles,
                           int id) {
  const win::HWND edit = handles.editWindow;
  switch (id) {
    case cmd::kEditorNew:
      New(doc, editor, handles);
      return 0;
    case cmd::kEditorOpen:
      Open(doc, editor, handles);
      return 0;
    case cmd::kEditorSave:
      return Save(doc, editor, handles);
    case cmd::kEditorSaveAs:
      return SaveAs(doc, editor, handles);
    case cmd::kEditorExit:
      Exit(doc, editor, handles);
      return 0;
    case cmd::kEditorUndo:
      win::SendMessage(edit, win::WM_UNDO, 0, 0);
      return 0;
    case cmd::kEditorCut:
      win::SendMessage(edit, win::WM_CUT, 0, 0);
      return 0;
    case cmd::kEditorCopy:
      win::SendMessage(edit, win::WM_COPY, 0, 0);
      return 0;
    case cmd::kEditorPaste:
      win::SendMessage(edit, win::WM_PASTE, 0, 0);
      return 0;
    case cmd::kEditorClear:
      win::SendMessage(edit, win::WM_CLEAR, 0, 0);
      return 0;
    case cmd::kEditorSelectAll:
      // Selects from position 0 to kLastPosition, the whole text.
      win::SendMessage(edit, win::EM_SETSEL, 0, kLastPosition);
      return 0;
    default:
      return 0;
  }
}

int AskSaveChanges(GraphDocument& doc, const EditorState& editor, win::HWND mainWindow) {
  // Copied into a std::string so that %s gets a terminated string, which a view need not be.
  const std::string name(TextOf(editor.fileName));
  const std::string_view question =
      FormatScratchText(doc, "Save Current Changes: %s", name.c_str());
  int answer = win::MessageBox(mainWindow, question, kProgramName,
                               win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
  // Sending the command reaches Save through the window's command handling. Save's 0 means nothing
  // was written, so Yes becomes IDCANCEL.
  if (answer == win::IDYES &&
      win::SendMessage(mainWindow, win::WM_COMMAND, cmd::kEditorSave, 0) == 0)
    answer = win::IDCANCEL;
  return answer;
}

bool MayEndProgram(GraphDocument& doc, const EditorState& editor, win::HWND mainWindow) {
  // Uses the same test as MayReplaceText, but takes only the main window's handle.
  return editor.modified != 1 || AskSaveChanges(doc, editor, mainWindow) != win::IDCANCEL;
}

void SetEditorCaption(GraphDocument& doc, win::HWND mainWindow, std::string_view name) {
  // The copy gives %s a terminated string.
  const std::string copy(name);
  win::SetWindowText(mainWindow,
                     FormatScratchText(doc, "%s - EDIT: %s", kProgramName, copy.c_str()));
}
