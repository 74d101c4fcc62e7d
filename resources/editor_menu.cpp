/*
 * Builds the template of the editor's menu bar and registers it under kEditorMenuName. The
 * template has one popup, " &Edit Options ", whose commands fall into four groups split by
 * separators: file commands, Undo and Select All, clipboard commands, and Exit.
 */
#include "resources/editor_menu.h"

#include "resources/command_ids.h"
#include "resources/resource_registry.h"

namespace {

void RegisterEditorMenu() {
  // A new template is built each time this runs; EditorMenuTemplate keeps no state.
  win::RegisterMenuResource(kEditorMenuName, EditorMenuTemplate());
}

// This registrar object is the only reference to RegisterEditorMenu in this file.
const resources::ResourceRegistrar registrar(RegisterEditorMenu);

}  // namespace

// In each label, & marks the mnemonic letter, and the text after the tab is the shortcut shown
// beside the item.
win::MenuTemplate EditorMenuTemplate() {
  using win::MenuCommand;
  using win::MenuSeparator;
  return win::MenuTemplate{{win::MenuPopup(
      " &Edit Options ",
      {MenuCommand(" &New", cmd::kEditorNew), MenuCommand(" &Open", cmd::kEditorOpen),
       MenuCommand(" &Save", cmd::kEditorSave), MenuCommand(" Save &As", cmd::kEditorSaveAs),
       MenuSeparator(), MenuCommand(" &Undo\tAlt+BkSp", cmd::kEditorUndo),
       MenuCommand(" Se&lect All", cmd::kEditorSelectAll), MenuSeparator(),
       MenuCommand(" Cu&t\tShift+Del", cmd::kEditorCut),
       MenuCommand(" &Copy\tCtrl+Ins", cmd::kEditorCopy),
       MenuCommand(" &Paste\tShift+Ins", cmd::kEditorPaste),
       MenuCommand(" Clea&r\tDel", cmd::kEditorClear), MenuSeparator(),
       MenuCommand(" E&xit Editor", cmd::kEditorExit)})}};
}
