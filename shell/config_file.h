#pragma once
// The settings kept between runs in "vortelin.cfg" in the current directory.

#include "document/graph_document.h"

// Fills the kept settings from the file; when it cannot be opened, a note says that the
// defaults are used and nothing changes.
void ReadConfig(GraphDocument& doc);

// Saves the kept settings; false (after a note) when the file cannot be written.
bool WriteConfig(GraphDocument& doc);
