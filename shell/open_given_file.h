#pragma once
// A file given to the program from outside: named on its command line, dropped on its window,
// opened from a file manager.

#include <filesystem>

#include "shell/command_dispatch.h"

// A PCX picture (by its .pcx ending) shows in the image view, as Load PCX file shows it; any
// other file is loaded as a data file of the graph kind its #GRAPH line names (X/Y when it names
// none), as that kind's Load data file loads it, and drawn when it loaded. Errors are the
// loaders' own messages.
void OpenGivenFile(const CommandTarget& target, const std::filesystem::path& file);
