/*
 * Builds and registers the ranges and scaling template. A two-button scaling radio group sits on
 * the left with OK and Cancel below it. Six labelled bound edits are on the right, with ids
 * kXMin..kZMax.
 */
#include "resources/ranges_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterRangesDialog() {
  win::RegisterDialogResource(kRangesDialogName, RangesDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterRangesDialog);

}  // namespace

win::DialogTemplate RangesDialogTemplate() {
  using win::ControlKind;
  using namespace ranges_dialog;
  constexpr std::uint32_t kTab = win::WS_TABSTOP;
  win::DialogTemplate t{"Data Variable Ranges/Scaling", 5, 16, 216, 116, {}};
  t.controls = {
      {-1, ControlKind::GroupBox, " Type of Scaling: ", 6, 11, 72, 44, 0},
      {kManualScaling, ControlKind::RadioButton, "Manual-Scaling", 11, 22, 63, 12,
       kTab | win::WS_GROUP},
      {kAutoScaling, ControlKind::RadioButton, "Auto-Scaling", 11, 37, 63, 12, kTab},
  };
  // labels[k] is paired with the edit id kXMin + k, so the order here must match the header's ids
  // 213..218: X min, X max, Y min, Y max, Z min, Z max.
  const char* labels[] = {
      "X-Minimum:", "X-Maximum:", "Y-Minimum:", "Y-Maximum:", "Z-Minimum:", "Z-Maximum:"};
  for (int k = 0; k < 6; ++k) {
    // Each label is 2 units below its edit. Worked: k = 0 puts the label at 14 and the edit at 12;
    // k = 5 puts them at 94 and 92, and that box ends at 104, within the height of 116.
    t.controls.push_back({-1, ControlKind::Static, labels[k], 93, 14 + 16 * k, 42, 12, 0});
    t.controls.push_back({kXMin + k, ControlKind::Edit, "", 150, 12 + 16 * k, 42, 12,
                          kTab | std::uint32_t{win::ES_AUTOHSCROLL}});
  }
  // OK and Cancel come after the edits, so tabbing goes through all six bounds before reaching the
  // buttons.
  t.controls.push_back({1, ControlKind::DefPushButton, "OK", 21, 66, 41, 14, kTab});
  t.controls.push_back({2, ControlKind::PushButton, "Cancel", 21, 88, 41, 14, kTab});
  return t;
}
