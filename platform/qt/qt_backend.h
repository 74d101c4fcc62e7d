#pragma once
// The Qt 6 backend: real windows, menus, dialogs and message boxes. The program's message loop
// (GetMessage) pumps Qt's events. Program code includes only this header, never Qt.

namespace win {

// Creates the application object (once) and makes the Qt backend the active one.
// `argc` must outlive the program's run (pass main's own).
void UseQtBackend(int& argc, char** argv);

}  // namespace win
