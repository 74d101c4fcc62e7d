#pragma once
// Each resource file registers its menus, dialog templates or texts through a registrar at
// namespace scope; RegisterProgramResources() hands them all to the window-system layer. It may
// run more than once (a test that cleared the layer's registry registers again).

namespace resources {

using RegisterFunction = void (*)();

struct ResourceRegistrar {
  explicit ResourceRegistrar(RegisterFunction function);
};

}  // namespace resources

// Registers every menu, dialog template and help text of the program.
void RegisterProgramResources();
