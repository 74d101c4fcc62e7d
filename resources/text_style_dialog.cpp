/*
 * Builds and registers the text style template. On the left, a tall box holds the face radio
 * group. On the right are a box of three independent check boxes and a size radio group, with OK
 * and Cancel at the far right. Ids come from the id ranges in text_style_dialog, so each label
 * array must hold exactly one entry per id in its range.
 */
#include "resources/text_style_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterTextStyleDialog() {
  win::RegisterDialogResource(kTextStyleDialogName, TextStyleDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterTextStyleDialog);

// The same pitch is used by the face, style and size columns.
constexpr int kRow = 12;  // dialog units between buttons of a group

}  // namespace

win::DialogTemplate TextStyleDialogTemplate() {
  using win::ControlKind;
  using namespace text_style_dialog;
  constexpr std::uint32_t kTab = win::WS_TABSTOP;
  win::DialogTemplate t{"", 20, 20, 212, 152, {}};

  t.controls.push_back({-1, ControlKind::GroupBox, " Font: ", 6, 6, 72, 140, 0});
  // Nine faces for ids 97..105; face k gets id kFirstFace + k.
  const char* faces[] = {"System", "Courier", "Helv",     "Modern", "Roman",
                         "Script", "Symbol",  "Terminal", "TmsRmn"};
  // Only the first face carries WS_GROUP, which starts the radio group. Worked: the last face, k =
  // 8, sits at 18 + 96 = 114 and ends at 125, within the box that ends at 146.
  for (int k = 0; k <= kLastFace - kFirstFace; ++k)
    t.controls.push_back({kFirstFace + k, ControlKind::RadioButton, faces[k], 12, 18 + kRow * k, 60,
                          11, kTab | (k == 0 ? std::uint32_t{win::WS_GROUP} : 0u)});

  t.controls.push_back({-1, ControlKind::GroupBox, " Text Style: ", 86, 6, 72, 50, 0});
  // WS_GROUP on Italic ends the face group. The three check boxes are independent of each other.
  t.controls.push_back({kItalic, ControlKind::CheckBox, "Italic", 92, 18, 60, 11,
                        kTab | std::uint32_t{win::WS_GROUP}});
  t.controls.push_back(
      {kUnderline, ControlKind::CheckBox, "Underline", 92, 18 + kRow, 60, 11, kTab});
  t.controls.push_back({kBold, ControlKind::CheckBox, "Bold", 92, 18 + 2 * kRow, 60, 11, kTab});

  t.controls.push_back({-1, ControlKind::GroupBox, " Text Size: ", 86, 60, 72, 86, 0});
  // Six sizes for ids 81..86. Worked: the last one, k = 5, is at 72 + 60 = 132 and ends at 143,
  // inside the box that runs from 60 to 146.
  const char* sizes[] = {"Tiny ", "Small", "Medium", "Big", "Very Big", "Huge"};
  for (int k = 0; k <= kLastSize - kFirstSize; ++k)
    t.controls.push_back({kFirstSize + k, ControlKind::RadioButton, sizes[k], 92, 72 + kRow * k, 60,
                          11, kTab | (k == 0 ? std::uint32_t{win::WS_GROUP} : 0u)});

  // WS_GROUP on OK closes the size group, so arrow keys in the size group do not move onto the
  // buttons.
  t.controls.push_back(
      {1, ControlKind::DefPushButton, "OK", 166, 12, 40, 14, kTab | std::uint32_t{win::WS_GROUP}});
  t.controls.push_back({2, ControlKind::PushButton, "Cancel", 166, 32, 40, 14, kTab});
  return t;
}
