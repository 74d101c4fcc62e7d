/*
 * Keeps help texts in the shared window system, keyed by file name without regard to case, and
 * drives the backend's help window. SetHelpText stores a text, WinHelp shows or closes the window,
 * and IsHelpShown reports it. The shown flag is kept here, so HELP_QUIT only asks the backend to
 * close a window this code opened.
 */
#include "platform/help.h"

#include <cctype>

#include "platform/window_system.h"

namespace win {
using namespace detail;

namespace {

// Upper-cases each byte, so "vortelin.hlp" and "VORTELIN.HLP" find the same text.
std::string Key(std::string_view file) {
  std::string key(file);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void SetHelpText(std::string_view file, std::string text) {
  System().helpTexts[Key(file)] = std::move(text);
}

bool WinHelp(HWND, std::string_view file, unsigned command, unsigned long) {
  auto& sys = System();
  if (command == HELP_QUIT) {
    if (sys.helpShown) sys.backend().CloseHelp();
    sys.helpShown = false;
    return true;
  }
  // Every command other than HELP_QUIT shows the window, HELP_CONTEXT included.
  auto it = sys.helpTexts.find(Key(file));
  const bool found = it != sys.helpTexts.end();
  // Without a text the window still opens and says so, rather than nothing happening.
  sys.backend().ShowHelp(found ? it->second
                               : "Help for " + std::string(file) + " is not available.");
  sys.helpShown = true;
  return found;
}

bool IsHelpShown() {
  return HasSystem() && System().helpShown;
}

}  // namespace win
