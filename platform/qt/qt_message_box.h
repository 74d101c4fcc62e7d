#pragma once
// Message boxes as Qt dialogs, with the buttons and keys the program's users knew.

#include "platform/backend.h"

namespace win::qt {

// Shows the box application-modal and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
int RunMessageBox(const MessageBoxRequest& request);

}  // namespace win::qt
