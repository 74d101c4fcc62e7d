#pragma once
// The command line of vortelin, read before the window system starts, so that --help and
// --version answer without a display.

#include <string>
#include <vector>

enum class ProgramAction { Run, Help, Version, UsageError };

struct ProgramOptions {
  ProgramAction action = ProgramAction::Run;
  bool smokeTest = false;  // report the first frame and the live objects (window smoke test)
  std::string usageError;  // with UsageError: what is wrong, in one line
};

// Reads `args` (without the program name). Qt's own options for the window (-platform NAME,
// -display NAME...) are let through for Qt; words that are not options are left alone.
[[nodiscard]] ProgramOptions ParseProgramArguments(const std::vector<std::string>& args);

// The text of vortelin --help.
[[nodiscard]] const char* ProgramUsage();

// The release, as "2.8".
[[nodiscard]] const char* ProgramVersion();
