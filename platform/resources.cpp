/*
 * Keeps menus, dialog templates and icons in three maps of one static registry, keyed by the name
 * folded to upper case, so registering and finding agree whatever case either side uses.
 * Registering a name again overwrites the earlier entry. Finding returns a pointer to the stored
 * entry, or null for an unknown name. A later registration of the same name changes what that
 * pointer sees, and ClearResources destroys it.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace win {
namespace {

// Folds byte by byte with toupper, casting through unsigned char so bytes above 127 are not passed
// as negative values: "MenuEdit" becomes "MENUEDIT".
std::string Folded(std::string_view name) {
  std::string s(name);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

struct Registry {
  std::map<std::string, MenuTemplate> menus;
  std::map<std::string, DialogTemplate> dialogs;
  std::map<std::string, gdi::PixelBuffer> icons;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterMenuResource(std::string_view name, MenuTemplate menu) {
  TheRegistry().menus[Folded(name)] = std::move(menu);
}
void RegisterDialogResource(std::string_view name, DialogTemplate dialog) {
  TheRegistry().dialogs[Folded(name)] = std::move(dialog);
}
void RegisterIconResource(std::string_view name, gdi::PixelBuffer icon) {
  TheRegistry().icons.insert_or_assign(Folded(name), std::move(icon));
}
const gdi::PixelBuffer* FindIconResource(std::string_view name) {
  auto& icons = TheRegistry().icons;
  auto it = icons.find(Folded(name));
  return it == icons.end() ? nullptr : &it->second;
}
const MenuTemplate* FindMenuResource(std::string_view name) {
  auto& menus = TheRegistry().menus;
  auto it = menus.find(Folded(name));
  return it == menus.end() ? nullptr : &it->second;
}
const DialogTemplate* FindDialogResource(std::string_view name) {
  auto& dialogs = TheRegistry().dialogs;
  auto it = dialogs.find(Folded(name));
  return it == dialogs.end() ? nullptr : &it->second;
}
void ClearResources() {
  TheRegistry().menus.clear();
  TheRegistry().dialogs.clear();
  TheRegistry().icons.clear();
}

}  // namespace win
