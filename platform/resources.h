#pragma once
// Menus and dialog templates as data, and the registry the program fills at start-up.
// Names are looked up without regard to case ("MenuEdit" finds "MENUEDIT").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/pixel_buffer.h"

namespace win {

// ---- Menus -------------------------------------------------------------------------------

struct MenuItemTemplate {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  std::string text;  // '&' marks the mnemonic, '\t' separates the key text
  int id = 0;
  bool checked = false;
  bool grayed = false;
  std::vector<MenuItemTemplate> items;  // popups only
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;  // the bar: usually popups
};

struct MenuItemOptions {
  bool checked = false;
  bool grayed = false;
};

inline MenuItemTemplate MenuCommand(std::string text, int id, MenuItemOptions options = {}) {
  return MenuItemTemplate{
      MenuItemTemplate::Kind::Command, std::move(text), id, options.checked, options.grayed, {}};
}
inline MenuItemTemplate MenuSeparator() {
  return MenuItemTemplate{MenuItemTemplate::Kind::Separator, {}, 0, false, false, {}};
}
inline MenuItemTemplate MenuPopup(std::string text, std::vector<MenuItemTemplate> items) {
  return MenuItemTemplate{
      MenuItemTemplate::Kind::Popup, std::move(text), 0, false, false, std::move(items)};
}

// ---- Dialog templates ----------------------------------------------------------------------

enum class ControlKind {
  Static,        // left-aligned text
  StaticCenter,  // centred text
  StaticRight,   // right-aligned text
  Edit,          // single line unless style has ES_MULTILINE
  PushButton,
  DefPushButton,  // answers Enter
  RadioButton,
  CheckBox,
  GroupBox,
  ListBox,
  UserPaint,  // a surface the program paints itself through GetDC
};

// Position and size in dialog units: one unit is 2 pixels across and 2 pixels down.
struct ControlTemplate {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  std::string text;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::uint32_t style = 0;  // extra styles: ES_MULTILINE, WS_GROUP, WS_TABSTOP, WS_DISABLED...
};

struct DialogTemplate {
  std::string caption;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::vector<ControlTemplate> controls;
};

constexpr int kDialogUnitPixels = 2;

// ---- Registry ------------------------------------------------------------------------------

void RegisterMenuResource(std::string_view name, MenuTemplate menu);
// An icon: its pixels at the size it was drawn.
void RegisterIconResource(std::string_view name, gdi::PixelBuffer icon);
[[nodiscard]] const gdi::PixelBuffer* FindIconResource(std::string_view name);
void RegisterDialogResource(std::string_view name, DialogTemplate dialog);
[[nodiscard]] const MenuTemplate* FindMenuResource(std::string_view name);
[[nodiscard]] const DialogTemplate* FindDialogResource(std::string_view name);
// Forgets every registered resource (tests start clean).
void ClearResources();

}  // namespace win
