/*
 * Builds and registers the XY data editor template. It holds the title edits, the column headings,
 * and ten rows of point number, X, Y and symbol boxes. A right-hand column holds the Up, Down and
 * page buttons, the point count, OK and Cancel. The row ids come from the xy_data_dialog helpers.
 * X, Y and symbol ids step by three per row, so they interleave: row 1 uses 50, 51 and 52, and row
 * 10 uses 77, 78 and 79. These stay clear of the point numbers 121..130 and the other fixed ids.
 */
#include "resources/xy_data_editor_dialog.h"

#include <iterator>

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterXYDataDialog() {
  win::RegisterDialogResource(kXYDataDialogName, XYDataDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterXYDataDialog);

}  // namespace

win::DialogTemplate XYDataDialogTemplate() {
  using win::ControlKind;
  using namespace xy_data_dialog;
  constexpr std::uint32_t kTab = win::WS_TABSTOP;
  constexpr std::uint32_t kEditStyle = kTab | std::uint32_t{win::ES_AUTOHSCROLL};
  // Empty caption, placed at 10,10 with a size of 254 by 214 units.
  win::DialogTemplate t{"", 10, 10, 254, 214, {}};
  t.controls = {
      {-1, ControlKind::Static, "Main Title:", 6, 7, 50, 10, 0},
      {kMainTitle, ControlKind::Edit, "", 60, 5, 184, 12, kEditStyle},
      {-1, ControlKind::Static, "Axis Titles:", 6, 23, 50, 10, 0},
      {kHorizontalTitle, ControlKind::Edit, "", 60, 21, 90, 12, kEditStyle},
      {kVerticalTitle, ControlKind::Edit, "", 154, 21, 90, 12, kEditStyle},
      {-1, ControlKind::StaticCenter, "Item #", 4, 40, 30, 10, 0},
      {-1, ControlKind::StaticCenter, "X-values", 36, 40, 66, 10, 0},
      {-1, ControlKind::StaticCenter, "Y-values", 106, 40, 66, 10, 0},
      {-1, ControlKind::StaticCenter, "Symbols", 174, 40, 34, 10, 0},
  };
  for (int row = 1; row <= kRows; ++row) {
    // Worked: row 1 is at y 52 and row 10 at 52 + 126 = 178, so its boxes end at 190, inside the
    // height of 214.
    const int y = 52 + 14 * (row - 1);
    // The point number label starts empty and sits 2 units below the top of the row's boxes.
    t.controls.push_back({PointNumber(row), ControlKind::StaticCenter, "", 4, y + 2, 30, 10, 0});
    t.controls.push_back({XBox(row), ControlKind::Edit, "", 36, y, 66, 12, kEditStyle});
    t.controls.push_back({YBox(row), ControlKind::Edit, "", 106, y, 66, 12, kEditStyle});
    t.controls.push_back({SymbolBox(row), ControlKind::Edit, "", 176, y, 30, 12, kEditStyle});
  }
  // These controls are appended after all rows, so tabbing passes through every row before
  // reaching Up, Down, the count and the buttons. Their order in this array is their tab order.
  const win::ControlTemplate tail[] = {
      {kUp, ControlKind::PushButton, "Up", 214, 52, 34, 14, kTab},
      {kDown, ControlKind::PushButton, "Down", 214, 70, 34, 14, kTab},
      {kPageUp, ControlKind::PushButton, "Pg Up", 214, 88, 34, 14, kTab},
      {kPageDown, ControlKind::PushButton, "Pg Dn", 214, 106, 34, 14, kTab},
      {-1, ControlKind::Static, "Number of", 212, 128, 40, 10, 0},
      {-1, ControlKind::Static, "of Points:", 212, 138, 40, 10, 0},
      {kPointCount, ControlKind::Edit, "", 214, 150, 34, 12, kEditStyle},
      {1, ControlKind::DefPushButton, "OK", 214, 172, 34, 14, kTab},
      {2, ControlKind::PushButton, "Cancel", 214, 190, 34, 14, kTab},
  };
  // insert appends the whole array at the end, in array order.
  t.controls.insert(t.controls.end(), std::begin(tail), std::end(tail));
  return t;
}
