#pragma once
// The hourglass for the length of a computation: shown when the scope starts, the previous
// cursor and show count restored when it ends, also when a calculation error unwinds it.

#include "platform/handles.h"

class BusyCursorScope {
 public:
  BusyCursorScope();
  ~BusyCursorScope();
  BusyCursorScope(const BusyCursorScope&) = delete;
  BusyCursorScope& operator=(const BusyCursorScope&) = delete;

 private:
  win::HCURSOR previous_;
};
