#pragma once
// Message boxes and beeps: the program's entry points. The active backend shows the box
// (a real dialog, or the scripted user's answer in tests).

#include <string_view>

#include "platform/handles.h"

namespace win {

// Buttons (low nibble).
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons.
constexpr unsigned MB_ICONSTOP = 0x0010;
constexpr unsigned MB_ICONHAND = MB_ICONSTOP;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr unsigned MB_ICONMASK = 0x00F0;
// Modality.
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_MODEMASK = 0x3000;

// Answers (also the dialog command ids of the same buttons).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a message box owned by `owner` (may be the null window) and returns the button
// chosen: IDOK, IDCANCEL, IDYES or IDNO. Closing a box that has a Cancel button gives
// IDCANCEL; closing a box without one gives the box's first button (IDOK or IDNO for MB_YESNO).
int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned style);

// Sounds the beep for `type` (0xFFFFFFFF or an MB_ICON value); recorded in tests.
void MessageBeep(unsigned type);

}  // namespace win
