/*
 * Builds the one-line prompt template, an edit box with OK and Cancel, and registers it under
 * kPromptDialogName through a namespace-scope registrar.
 */
#include "resources/prompt_dialog.h"

#include "platform/messages.h"
#include "resources/resource_registry.h"

namespace {

void RegisterPromptDialog() {
  win::RegisterDialogResource(kPromptDialogName, PromptDialogTemplate());
}

const resources::ResourceRegistrar registrar(RegisterPromptDialog);

}  // namespace

win::DialogTemplate PromptDialogTemplate() {
  using win::ControlKind;
  // Empty caption. The controls are listed in tab order: the edit box, OK (id 1, default) and
  // Cancel (id 2). ES_AUTOHSCROLL lets text run past the 140-unit width of the box.
  return win::DialogTemplate{
      "",
      20,
      20,
      160,
      70,
      {
          {prompt_dialog::kEdit, ControlKind::Edit, "", 10, 18, 140, 12,
           std::uint32_t{win::ES_AUTOHSCROLL} | win::WS_TABSTOP},
          {1, ControlKind::DefPushButton, "OK", 32, 50, 32, 14, win::WS_TABSTOP},
          {2, ControlKind::PushButton, "Cancel", 96, 50, 32, 14, win::WS_TABSTOP},
      }};
}
