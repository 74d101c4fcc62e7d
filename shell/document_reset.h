#pragma once
// The program's reset of its document: the defaults, then the configuration file.

#include "document/graph_document.h"

// Defaults, cleared data sets, titles, expressions and annotations, then the configuration file
// (which shows a note when it is missing).
void ResetDocument(GraphDocument& doc);
