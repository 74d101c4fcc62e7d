// The loaders as the menu commands run them: open the file named by filePath, load it and show
// the outcome in a message box.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "document/message_boxes.h"

namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::int16_t Tell(GraphDocument& doc, const LoadOutcome& outcome) {
  if (outcome.message == LoadOutcome::Message::Error) {
    ReportError(doc, "%s", outcome.text.c_str());
  } else {
    ShowNote(doc, outcome.caption, outcome.text);
  }
  return outcome.result;
}

template <typename Load>
std::int16_t LoadFile(GraphDocument& doc, DisplayState kind, const char* openError, Load load) {
  doc.lastGraphKind = static_cast<std::int16_t>(-kind);
  const std::string path(TextOf(doc.filePath));
  const std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) {
    ReportError(doc, openError, path.c_str());
    return -1;
  }
  return Tell(doc, load(doc, *contents, kind));
}

}  // namespace

std::int16_t ParseHeaderLine(GraphDocument& doc, std::string_view line, int lineNumber) {
  const HeaderLineResult result = ApplyHeaderLine(doc, line, lineNumber);
  if (result.status != kHeaderAccepted) ReportError(doc, "%s", result.error.c_str());
  return result.status;
}

std::int16_t LoadPointFile(GraphDocument& doc, DisplayState kind) {
  return LoadFile(doc, kind, "Unable to Open File: %s", LoadPointData);
}

std::int16_t LoadBarFile(GraphDocument& doc, DisplayState kind) {
  return LoadFile(doc, kind, " Cannot Open File: %s", LoadBarData);
}

std::int16_t LoadPieFile(GraphDocument& doc, DisplayState kind) {
  return LoadFile(doc, kind, "Unable to Open File: %s", LoadPieData);
}
