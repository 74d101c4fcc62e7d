#pragma once
// Where a data editor dialog stands while it is open: the row with the focus (1..10), its box
// (always the x value, or bar group 1) and the point or sample shown in row 1. Set at each start
// of the dialog. The main window keeps one per editor.

#include <cstdint>

struct DataEditorPage {
  std::int16_t row = 1;
  std::int16_t column = 1;
  std::int16_t first = 1;  // the first point (X/Y) or sample (bar) on the page
};
