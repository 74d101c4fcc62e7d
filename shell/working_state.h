#pragma once
// The program's working state: what the main window and its dialogs keep between messages that
// is neither a saved setting nor data. The main window object owns it and hands each part to
// the code that uses it.

#include "data_entry/data_editor_page.h"
#include "editor/editor_state.h"
#include "shell/color_picker.h"
#include "shell/view_control.h"

struct WorkingState {
  ColorPickerState picker;
  ScrollPositions scroll;
  EditorState editor;
  DataEditorPage xyEditor;
  DataEditorPage barEditor;
  // Below 1 while a click on the graph may be the one that placed a text string, which must
  // not paint (text/annotation_placement.h); 1 otherwise.
  std::int16_t clickGuard = 1;
};
