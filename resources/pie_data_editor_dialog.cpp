/*
 * Builds the pie data editor's dialog template and registers it under kPieDataDialogName. The
 * registrar at namespace scope is constructed during static initialisation and queues
 * RegisterPieDataDialog, which RegisterProgramResources later calls. The template is laid out in
 * dialog units: the main title, the column headings, one row per slice with ids from NumberId,
 * SizeId and TitleId, and then the slice count with OK and Cancel.
 */
#include "resources/pie_data_editor_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterPieDataDialog() {
  win::RegisterDialogResource(kPieDataDialogName, PieDataDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterPieDataDialog);

}  // namespace

win::DialogTemplate PieDataDialogTemplate() {
  using win::ControlKind;
  using namespace pie_data_dialog;
  constexpr std::uint32_t kTab = win::WS_TABSTOP;
  constexpr std::uint32_t kField = kTab | std::uint32_t{win::ES_AUTOHSCROLL};
  constexpr int kFirstRowY = 40;
  constexpr int kRowPitch = 14;

  // The caption starts empty. The box is placed at 20,10 and is 232 by 214 units.
  win::DialogTemplate t{"", 20, 10, 232, 214, {}};
  t.controls = {
      {-1, ControlKind::Static, "Main Title:", 8, 9, 46, 10, 0},
      {kMainTitle, ControlKind::Edit, "", 56, 7, 168, 12, kField},
      {-1, ControlKind::Static, "Item #", 8, 27, 28, 10, 0},
      {-1, ControlKind::Static, "Slice Sizes", 44, 27, 60, 10, 0},
      {-1, ControlKind::Static, "Item Titles", 116, 27, 80, 10, 0},
  };
  // Row by row, so that Tab goes from a slice's size to its title and then to the next slice.
  for (int k = 1; k <= kRows; ++k) {
    // Worked: row 1 starts at y 40 and row 10 at 40 + 9 * 14 = 166, so its 12-unit boxes end at
    // 178.
    const int y = kFirstRowY + (k - 1) * kRowPitch;
    // The number label starts empty and sits 2 units below the top of the boxes in its row.
    t.controls.push_back({NumberId(k), ControlKind::StaticCenter, "", 8, y + 2, 28, 10, 0});
    t.controls.push_back({SizeId(k), ControlKind::Edit, "", 42, y, 66, 12, kField});
    t.controls.push_back({TitleId(k), ControlKind::Edit, "", 114, y, 110, 12, kField});
  }
  // With 10 rows this is 40 + 140 + 6 = 186. The footer labels are at 186 and 196, the count edit
  // at 190, and the buttons run from 189 to 203, inside the height of 214.
  const int bottom = kFirstRowY + kRows * kRowPitch + 6;
  t.controls.push_back({-1, ControlKind::Static, "Number of", 8, bottom, 46, 10, 0});
  t.controls.push_back({-1, ControlKind::Static, "of Slices:", 8, bottom + 10, 46, 10, 0});
  t.controls.push_back({kSliceCount, ControlKind::Edit, "", 56, bottom + 4, 30, 12, kField});
  // Ids 1 and 2 are the standard IDOK and IDCANCEL, so the default dialog handling of Enter and
  // Esc applies to them.
  t.controls.push_back({1, ControlKind::DefPushButton, "OK", 114, bottom + 3, 44, 14, kTab});
  t.controls.push_back({2, ControlKind::PushButton, "Cancel", 174, bottom + 3, 44, 14, kTab});
  return t;
}
