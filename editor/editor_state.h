#pragma once
// What the data editor keeps between messages: whether it covers the window, whether its text
// changed since it was last loaded or saved, the selection its menu was last refreshed with,
// and the file the text belongs to. The main window holds it.

#include <cstdint>
#include <string>

#include "document/fixed_text.h"

inline constexpr int kEditorFileNameSize = 81;

struct EditorState {
  std::int16_t active = 0;     // 1 while the editor covers the client area
  std::int16_t modified = 0;   // 1 once the text changed after its last load or save
  std::int32_t selection = 0;  // start in the low half, end in the high half
  std::int16_t selectionEmpty = 0;
  FixedText<kEditorFileNameSize> fileName{};
  // Where that file is, fixed when it was opened or saved under a new name: the file dialogs
  // change the current folder, so the name alone could later point into another folder.
  std::string filePath;
};
