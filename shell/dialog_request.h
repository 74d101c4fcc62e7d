#pragma once
// What the prompt or the colour picker is opened for, fixed by the command that opens it: the
// command names the field edited, and `item` the entry of a repeated round (the expression,
// title or colour slot number; 0 for a single dialog).

#include <functional>

#include "platform/handles.h"
#include "platform/messages.h"

struct DialogRequest {
  int command = 0;
  int item = 0;
};

// A dialog procedure that is handed its request with every message.
using RequestDialogProc = std::function<win::BOOL(const DialogRequest& request, win::HWND dialog,
                                                  win::UINT message, win::WPARAM wParam,
                                                  win::LPARAM lParam)>;
