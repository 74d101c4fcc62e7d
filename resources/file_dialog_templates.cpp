/*
 * Builds the two dialog templates FILEOPEN and FILESAVE and registers both through the registrar
 * below. Each control row gives id, kind, text, position, size and extra style bits. Both dialogs
 * use the same file_dialog ids for the name field, the directory text and the two buttons, so code
 * that reads those ids works on either dialog. Only the open dialog has kFileList. All labels
 * share id -1, so they cannot be told apart by id.
 */
#include "resources/file_dialog_templates.h"

#include <cstdint>

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterFileDialogs() {
  win::RegisterDialogResource(kFileOpenDialogName, FileOpenDialogTemplate());
  win::RegisterDialogResource(kFileSaveDialogName, FileSaveDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterFileDialogs);

// The name field scrolls sideways, so a name longer than the box can still be typed, and it takes
// part in tab order. The cast makes the | happen in std::uint32_t.
constexpr std::uint32_t kNameFieldStyle = std::uint32_t{win::ES_AUTOHSCROLL} | win::WS_TABSTOP;

}  // namespace

// The caption is "Load A File", at 20,20 with size 177 x 115. The list box fills the lower left,
// and the buttons stand to its right, ending at 122 + 50 = 172.
win::DialogTemplate FileOpenDialogTemplate() {
  using win::ControlKind;
  using namespace file_dialog;
  return win::DialogTemplate{
      "Load A File",
      20,
      20,
      177,
      115,
      {
          {-1, ControlKind::Static, "Open File &Name:", 4, 6, 64, 10, 0},
          {kNameEdit, ControlKind::Edit, "", 68, 4, 104, 12, kNameFieldStyle},
          {-1, ControlKind::Static, "Directory:", 4, 20, 40, 10, 0},
          {kDirectoryText, ControlKind::Static, "", 46, 20, 126, 10, 0},
          {kFileList, ControlKind::ListBox, "", 4, 34, 108, 76,
           std::uint32_t{win::WS_VSCROLL} | win::WS_TABSTOP},
          {kConfirm, ControlKind::DefPushButton, "&Open", 122, 40, 50, 14, win::WS_TABSTOP},
          {kCancel, ControlKind::PushButton, "&Cancel", 122, 62, 50, 14, win::WS_TABSTOP},
      }};
}

// The caption is empty and there is no kFileList. Both buttons sit on the row of the name field.
win::DialogTemplate FileSaveDialogTemplate() {
  using win::ControlKind;
  using namespace file_dialog;
  return win::DialogTemplate{
      "",
      20,
      20,
      180,
      54,
      {
          {-1, ControlKind::Static, "Save File &Name As:", 4, 4, 90, 10, 0},
          {kDirectoryText, ControlKind::Static, "", 4, 16, 172, 10, 0},
          {kNameEdit, ControlKind::Edit, "", 4, 32, 112, 12, kNameFieldStyle},
          {kConfirm, ControlKind::DefPushButton, "&OK", 120, 31, 26, 14, win::WS_TABSTOP},
          {kCancel, ControlKind::PushButton, "Cancel", 150, 31, 26, 14, win::WS_TABSTOP},
      }};
}
