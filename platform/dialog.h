#pragma once
// Dialogs built from the registered templates, and their controls.

#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/messages.h"
#include "platform/resources.h"

namespace win {

// Runs the dialog modally (its own message loop, the owner disabled) and returns the value
// given to EndDialog; -1 when the template does not exist.
int DialogBox(std::string_view templateName, HWND owner, DialogProc proc);
// A modeless dialog; messages reach it through IsDialogMessage. Null when no template.
HWND CreateDialog(std::string_view templateName, HWND owner, DialogProc proc);
// Ends a modal dialog (its loop returns `result`); hides a modeless one until destroyed.
bool EndDialog(HWND dialog, int result);
// Handles keyboard navigation for `dialog` (Enter, Escape, Tab, arrows in a radio group, Alt
// plus a mnemonic letter, and the plain letter when the focused control takes no characters:
// a button, radio button or check box) and takes the messages meant for it or its controls.
// True when the message was taken.
bool IsDialogMessage(HWND dialog, const MSG& msg);

[[nodiscard]] HWND GetDlgItem(HWND dialog, int id);
[[nodiscard]] std::string GetDlgItemText(HWND dialog, int id);
// At most the first `maxCharacters` characters of the text, as a caller with a fixed buffer reads
// it.
[[nodiscard]] std::string GetDlgItemText(HWND dialog, int id, std::size_t maxCharacters);
bool SetDlgItemText(HWND dialog, int id, std::string_view text);
// The text as an integer (blanks around it allowed); 0 and `ok` false when it is not one.
[[nodiscard]] int GetDlgItemInt(HWND dialog, int id, bool* ok = nullptr, bool isSigned = true);
bool SetDlgItemInt(HWND dialog, int id, int value, bool isSigned = true);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// Checks `check` and unchecks the other buttons with ids first..last.
bool CheckRadioButton(HWND dialog, int first, int last, int check);
bool CheckDlgButton(HWND dialog, int id, int check);
[[nodiscard]] int IsDlgButtonChecked(HWND dialog, int id);

// LB_GETTEXT's text as a string (the message itself writes into a char buffer in lParam).
[[nodiscard]] std::string ListBoxText(HWND listBox, int index);

}  // namespace win
