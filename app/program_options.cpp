/*
 * Reads the program's command line before Qt starts. The program's own flags (--help/-h,
 * --version, --smoke-test) are recognised, and other words beginning with a dash must be one of
 * Qt's options. Options that need a value also consume the next argument unless the value is
 * attached with =. Parsing stops at "--" and at the first error, and help takes precedence over
 * version.
 */
#include "app/program_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options QGuiApplication and QApplication read themselves (Qt's documentation of both
// classes), with and without a value. Qt also takes them with two dashes.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-session", "-display", "-geometry", "-style",
    "-stylesheet"};
// Switches take no value, so a switch written with =value is refused.
constexpr std::array<std::string_view, 5> kQtSwitches = {"-reverse", "-nograb", "-dograb",
                                                         "-sync", "-widgetcount"};

bool Contains(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ProgramOptions ParseProgramArguments(const std::vector<std::string>& args) {
  ProgramOptions options;
  // Returns at once, so options later on the line, --help included, are not read.
  auto fail = [&options](std::string message) {
    options.action = ProgramAction::UsageError;
    options.usageError = std::move(message);
    return options;
  };
  bool help = false, version = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") break;  // what follows is not an option
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--smoke-test") {
      options.smokeTest = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::string_view qt = arg.starts_with("--") ? arg.substr(1) : arg;
      const std::size_t equals = qt.find('=');
      const bool valueAttached = equals != std::string_view::npos;
      if (valueAttached) qt = qt.substr(0, equals);
      if (Contains(kQtOptionsWithValue, qt)) {
        // The separate value is skipped by advancing i; when the option is the last argument there
        // is no value to take.
        if (!valueAttached && ++i == args.size())
          return fail("option " + std::string(arg) + " needs a value");
      } else if (!(Contains(kQtSwitches, qt) && !valueAttached) && qt != "-qmljsdebugger") {
        return fail("unknown option " + std::string(arg) + " (--help lists them)");
      }
    }
    // Other words are left for the program (a file to open).
  }
  if (help) options.action = ProgramAction::Help;
  else if (version) options.action = ProgramAction::Version;
  return options;
}

const char* ProgramUsage() {
  return R"(Usage: vortelin [OPTIONS]

Starts VORTELIN, the interactive graphing program, in a window. Its settings file
vortelin.cfg is kept in the folder it is started from.

Options:
  -h, --help           this text
  --version            the version
  -platform NAME       Qt's window system plugin (xcb, wayland...)
  -display DISPLAY     the X display to use

The other options Qt documents for its applications are accepted too.
vortelin-render draws the same graphs without a window (vortelin-render --help).
)";
}

const char* ProgramVersion() { return VORTELIN_VERSION; }
