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

std::string FileName(const GraphDocument& doc) {
  return std::string(TextOf(doc.editorFileName));
}

// The file's place, taken right after its dialog, while the current folder is the dialog's.
std::string PlaceOf(std::string_view name) {
  std::error_code error;
  const std::filesystem::path place = std::filesystem::absolute(name, error);
  return error ? std::string() : place.string();
}

// Modified texts are asked about first; false when the user cancelled.
bool MayReplaceText(GraphDocument& doc, const EditorHandles& handles) {
  return doc.editorModified != 1 || AskSaveChanges(doc, handles.mainWindow) != win::IDCANCEL;
}

void New(GraphDocument& doc, const EditorHandles& handles) {
  if (!MayReplaceText(doc, handles)) return;
  win::SetWindowText(handles.editWindow, "");
  ClearText(doc.editorFileName);
  doc.editorFilePath.clear();
  SetEditorCaption(doc, handles.mainWindow, "");
  doc.editorModified = 0;
}

void Open(GraphDocument& doc, const EditorHandles& handles) {
  if (!MayReplaceText(doc, handles)) return;
  FixedText<kEditorFileNameSize> name{};
  if (EditorLoadFile(doc, handles.mainWindow, handles.editWindow, name, true) == 0) return;
  StoreText(doc.editorFileName, TextOf(name));
  doc.editorFilePath = PlaceOf(TextOf(name));
  SetEditorCaption(doc, handles.mainWindow, TextOf(doc.editorFileName));
  doc.editorModified = 0;
}

std::int16_t Save(GraphDocument& doc, const EditorHandles& handles) {
  if (TextOf(doc.editorFileName).empty()) return 0;
  if (EditorSaveFile(doc, handles.mainWindow, handles.editWindow, doc.editorFileName, false,
                     doc.editorFilePath) == 0)
    return 0;
  doc.editorModified = 0;
  return 1;
}

std::int16_t SaveAs(GraphDocument& doc, const EditorHandles& handles) {
  FixedText<kEditorFileNameSize> name = doc.editorFileName;
  if (EditorSaveFile(doc, handles.mainWindow, handles.editWindow, name, true) == 0) return 0;
  StoreText(doc.editorFileName, TextOf(name));
  doc.editorFilePath = PlaceOf(TextOf(name));
  SetEditorCaption(doc, handles.mainWindow, TextOf(doc.editorFileName));
  doc.editorModified = 0;
  return 1;
}

// The editor is left whatever the answer; the text and its modified flag stay in the hidden
// control for the next time.
void Exit(GraphDocument& doc, const EditorHandles& handles) {
  win::SetWindowText(handles.mainWindow, kProgramName);
  if (doc.editorModified == 1) AskSaveChanges(doc, handles.mainWindow);
  doc.editorActive = 0;
  win::SetMenu(handles.mainWindow, handles.mainMenu);
  win::ShowWindow(handles.editWindow, win::SW_HIDE);
  win::ShowScrollBar(handles.mainWindow, win::SB_BOTH, true);
  RestoreDisplayState(doc);
}

}  // namespace

void EnterEditor(GraphDocument& doc, const EditorHandles& handles) {
  win::SetWindowText(handles.mainWindow, FormatScratchText(doc, "%s Editor", kProgramName));
  win::SetMenu(handles.mainWindow, handles.editorMenu);
  doc.editorActive = 1;
  win::SetFocus(handles.editWindow);
  win::ShowWindow(handles.editWindow, win::SW_SHOWMAXIMIZED);
  // The client area grows; its WM_SIZE sizes the control to it.
  win::ShowScrollBar(handles.mainWindow, win::SB_BOTH, false);
}

std::int16_t EditorCommand(GraphDocument& doc, const EditorHandles& handles, int id) {
  const win::HWND edit = handles.editWindow;
  switch (id) {
    case cmd::kEditorNew:
      New(doc, handles);
      return 0;
    case cmd::kEditorOpen:
      Open(doc, handles);
      return 0;
    case cmd::kEditorSave:
      return Save(doc, handles);
    case cmd::kEditorSaveAs:
      return SaveAs(doc, handles);
    case cmd::kEditorExit:
      Exit(doc, handles);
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
      win::SendMessage(edit, win::EM_SETSEL, 0, kLastPosition);
      return 0;
    default:
      return 0;
  }
}

int AskSaveChanges(GraphDocument& doc, win::HWND mainWindow) {
  const std::string name = FileName(doc);
  const std::string_view question =
      FormatScratchText(doc, "Save Current Changes: %s", name.c_str());
  int answer = win::MessageBox(mainWindow, question, kProgramName,
                               win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
  if (answer == win::IDYES &&
      win::SendMessage(mainWindow, win::WM_COMMAND, cmd::kEditorSave, 0) == 0)
    answer = win::IDCANCEL;
  return answer;
}

bool MayEndProgram(GraphDocument& doc, win::HWND mainWindow) {
  return doc.editorModified != 1 || AskSaveChanges(doc, mainWindow) != win::IDCANCEL;
}

void SetEditorCaption(GraphDocument& doc, win::HWND mainWindow, std::string_view name) {
  const std::string copy(name);
  win::SetWindowText(mainWindow,
                     FormatScratchText(doc, "%s - EDIT: %s", kProgramName, copy.c_str()));
}
