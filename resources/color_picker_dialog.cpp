#include "resources/color_picker_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterColorPickerDialog() {
  win::RegisterDialogResource(kColorPickerDialogName, ColorPickerDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterColorPickerDialog);

}  // namespace

win::DialogTemplate ColorPickerDialogTemplate() {
  using win::ControlKind;
  // The grid and the preview are empty centred statics in the original layout; here they are
  // surfaces the program paints, which let clicks through to the dialog just the same.
  return win::DialogTemplate{
      "",
      20,
      20,
      140,
      205,
      {
          {-1, ControlKind::GroupBox, " Select a Color: ", 5, 5, 130, 125},
          {color_picker_dialog::kGrid, ControlKind::UserPaint, "", 20, 20, 100, 100},
          {-1, ControlKind::GroupBox, " Appearance: ", 5, 135, 130, 34},
          {color_picker_dialog::kPreview, ControlKind::UserPaint, "", 20, 145, 100, 20},
          {1, ControlKind::DefPushButton, "OK", 24, 181, 40, 14, win::WS_TABSTOP},
          {2, ControlKind::PushButton, "Cancel", 74, 181, 40, 14, win::WS_TABSTOP},
      }};
}
