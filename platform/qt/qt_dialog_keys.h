#pragma once
// The keyboard of dialogs: Tab, Enter, Escape, Alt plus a letter and, on buttons, the arrow
// keys and plain letters go to the window layer, which moves the focus and presses buttons as
// the program expects, instead of Qt's own focus chain and shortcuts.

#include <QWidget>

#include "platform/handles.h"

namespace win::qt {

// Watches the keys of `widget`, which presents `window` (a dialog's control or the dialog's own
// surface).
void WatchDialogKeys(QWidget* widget, HWND window);

}  // namespace win::qt
