/*
 * Keeps the registration functions that each resource file's static registrar adds, and calls all
 * of them when asked.
 */
#include "resources/resource_registry.h"

#include <vector>

namespace resources {
namespace {

std::vector<RegisterFunction>& Registrars() {
  // This is a function-local static, so it exists before the first registrar's constructor pushes
  // to it, whatever order the files' statics are initialised in.
  static std::vector<RegisterFunction> registrars;
  return registrars;
}

}  // namespace

ResourceRegistrar::ResourceRegistrar(RegisterFunction function) {
  Registrars().push_back(function);
}

}  // namespace resources

void RegisterProgramResources() {
  // The functions run in the order they were registered. Calling this again runs each of them
  // again.
  for (resources::RegisterFunction function : resources::Registrars()) function();
}
