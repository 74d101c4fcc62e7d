#pragma once
// The settings kept between runs in "vortelin.cfg": read from the current folder, else from
// $XDG_CONFIG_HOME/vortelin/, else from each folder of $XDG_CONFIG_DIRS (the package's defaults
// in /etc/xdg/vortelin/); saved where they were read from, or in $XDG_CONFIG_HOME/vortelin/ when
// they came from a system folder, or in the current folder when there was no file.

#include "document/graph_document.h"

// Fills the kept settings from the file; when it cannot be opened, a note says that the
// defaults are used and nothing changes.
void ReadConfig(GraphDocument& doc);

// Saves the kept settings; false (after a note) when the file cannot be written.
bool WriteConfig(GraphDocument& doc);
