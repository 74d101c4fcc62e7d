#pragma once
// Loading data files into the document: the point set (X/Y line, polar, log, area), the bar
// values and the pie values. Everything read is stored as it is read; an error ends the load
// and nothing is rolled back.

#include <cstddef>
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

// The largest data file the program reads, in the window and in the renderer alike: a data file
// holds one graph, at most 999 points (or 30 bar values, or 10 pie values) of a line each and a
// score of header lines, every line read in pieces of at most 79 characters. 999 full lines are
// 80 KB; 1 MB leaves room for twelve times that in comments and blank lines, and keeps a huge
// file or a device named by mistake from filling the memory.
inline constexpr std::size_t kDataFileLimit = 1024 * 1024;
// What the user is told about a larger file.
[[nodiscard]] std::string DataFileTooLargeMessage(const std::string& path);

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
