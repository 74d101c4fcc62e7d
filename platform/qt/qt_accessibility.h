#pragma once
// What a screen reader is told about the program's windows: a main window is a frame, a dialog
// a dialog, a message box an alert, and a radio button a radio button (the program keeps the
// marks itself, so Qt would take it for a check box).

namespace win::qt {

// Installs the accessibility factory for the backend's widgets (once per process).
void InstallAccessibility();

}  // namespace win::qt
