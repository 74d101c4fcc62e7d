#pragma once
// The running program's one document. Only the entry points reach it by this name; everything
// below them takes the document it works on as an argument.

#include "document/graph_document.h"

GraphDocument& TheDocument();
