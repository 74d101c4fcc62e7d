/*
 * Swaps in the wait cursor when constructed and puts back the previous cursor and show count when
 * destroyed.
 */
#include "function_plots/busy_cursor.h"

#include "platform/window.h"

BusyCursorScope::BusyCursorScope() : previous_(win::SetCursor(win::LoadCursor(win::IDC_WAIT))) {
  win::ShowCursor(true);
}

BusyCursorScope::~BusyCursorScope() {
  win::ShowCursor(false);
  win::SetCursor(previous_);
}
