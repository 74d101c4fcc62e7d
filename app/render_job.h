#pragma once
// One picture of vortelin-render: where its document comes from, the settings the menus would
// make, the size of the client area and the output file. Read from a command line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_document.h"
#include "platform/gdi/geometry.h"

// The client area of the main window on a 1024 x 768 screen (90 % of the screen, less the
// frame, menu bar and scroll bars of the real window as measured under Xvfb).
inline constexpr gdi::Size kDefaultRenderSize{897, 647};
inline constexpr int kLargestRenderSide = 8000;
inline constexpr int kMostF2DExpressions = 4;
inline constexpr std::size_t kLongestExpression = 130;  // what the prompt lets the user type

struct RenderJob {
  std::optional<std::string> configPath;  // none: ./vortelin.cfg when present, else defaults
  std::optional<std::string> dataPath;    // "-" is standard input
  DisplayState graph = 0;                 // a Draw id; 0: from the data file or the expressions
  std::vector<std::string> expressions;
  // What the menus set, in the order of the command line, applied after the data file.
  std::vector<std::function<void(GraphDocument&)>> settings;
  gdi::Size size = kDefaultRenderSize;
  std::string output;
};

struct ParsedCommandLine {
  RenderJob job;
  std::optional<std::string> jobsPath;
  bool help = false;
  bool version = false;
  std::string usageError;  // non-empty: the command line cannot be used
};

// Reads the options of `args` (without the program name). With `jobLine`, --jobs, --help and
// --version are not allowed and -o is required; otherwise -o is required unless one of them is
// given.
[[nodiscard]] ParsedCommandLine ParseRenderArguments(const std::vector<std::string>& args,
                                                     bool jobLine = false);

// The words of one line of a jobs file: blanks separate words, single and double quotes group
// them, a backslash outside single quotes takes the next character as it is. Nothing when a
// quote is left open.
[[nodiscard]] std::optional<std::vector<std::string>> SplitJobLine(std::string_view line);

// The text of --help.
[[nodiscard]] const char* RenderUsage();
