// The command line of vortelin: what it answers itself, what it leaves to Qt and to the program,
// and what it refuses.

#include "app/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> args;
  ProgramAction action;
  bool smokeTest = false;
  std::string error = {};
};

TEST(ProgramOptions, ReadsTheCommandLine) {
  const Case cases[] = {
      {{}, ProgramAction::Run},
      {{"--help"}, ProgramAction::Help},
      {{"-h"}, ProgramAction::Help},
      {{"--version"}, ProgramAction::Version},
      {{"--version", "--help"}, ProgramAction::Help},
      {{"--smoke-test"}, ProgramAction::Run, true},
      {{"-platform", "offscreen", "--smoke-test"}, ProgramAction::Run, true},
      // Qt's options, with their values, with two dashes and with '='.
      {{"-platform", "--help"}, ProgramAction::Run},
      {{"--platform", "xcb", "-display", ":1", "-reverse"}, ProgramAction::Run},
      {{"-style=fusion", "-qwindowgeometry", "640x480+0+0"}, ProgramAction::Run},
      {{"-qmljsdebugger=port:1234"}, ProgramAction::Run},
      // A file to open is not an option; neither is what follows "--".
      {{"graph.DAT"}, ProgramAction::Run},
      {{"-"}, ProgramAction::Run},
      {{"--", "--nonsense"}, ProgramAction::Run},
      {{"--nonsense"}, ProgramAction::UsageError, false,
       "unknown option --nonsense (--help lists them)"},
      {{"-x", "--help"}, ProgramAction::UsageError, false, "unknown option -x (--help lists them)"},
      {{"--help=yes"}, ProgramAction::UsageError, false,
       "unknown option --help=yes (--help lists them)"},
      {{"-reverse=1"}, ProgramAction::UsageError, false,
       "unknown option -reverse=1 (--help lists them)"},
      {{"-platform"}, ProgramAction::UsageError, false, "option -platform needs a value"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    const ProgramOptions options = ParseProgramArguments(c.args);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.smokeTest, c.smokeTest);
    EXPECT_EQ(options.usageError, c.error);
  }
}

}  // namespace
