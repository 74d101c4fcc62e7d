#pragma once
// Loading data files into the document: the point set (X/Y line, polar, log, area), the bar
// values and the pie values. Everything read is stored as it is read; an error ends the load
// and nothing is rolled back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "document/graph_document.h"

// What the user is told at the end of a load: an error, or the note of a successful load.
struct LoadOutcome {
  enum class Message { Error, Note };
  std::int16_t result = 0;  // 0 loaded, -1 failed
  Message message = Message::Note;
  std::string caption;  // of the note (errors have their own)
  std::string text;
};

// The loaders over a file's contents; `kind` is the Draw id of the graph the menu loads for.
LoadOutcome LoadPointData(GraphDocument& doc, std::string_view contents, DisplayState kind);
LoadOutcome LoadBarData(GraphDocument& doc, std::string_view contents, DisplayState kind);
LoadOutcome LoadPieData(GraphDocument& doc, std::string_view contents, DisplayState kind);

// The menu commands' loaders: open `file` (the name the open dialog chose), load, tell the
// user. Return 0 or -1.
std::int16_t LoadPointFile(GraphDocument& doc, DisplayState kind,
                           const std::filesystem::path& file);
std::int16_t LoadBarFile(GraphDocument& doc, DisplayState kind, const std::filesystem::path& file);
std::int16_t LoadPieFile(GraphDocument& doc, DisplayState kind, const std::filesystem::path& file);
