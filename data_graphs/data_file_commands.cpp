// The loaders as the menu commands run them: open the file the open dialog chose, load it and
// show the outcome in a message box.

#include <cstddef>
#include <filesystem>
#include <string>

#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "document/format_text.h"
#include "document/message_boxes.h"
#include "platform/files.h"

std::string DataFileTooLargeMessage(const std::string& path) {
  return FormatText("File Too Large (over 1 MB), Not Loaded: %s", path.c_str());
}

namespace {

std::int16_t Tell(GraphDocument& doc, const LoadOutcome& outcome) {
  if (outcome.message == LoadOutcome::Message::Error) {
    ReportError(doc, "%s", outcome.text.c_str());
  } else {
    ShowNote(doc, outcome.caption, outcome.text);
  }
  return outcome.result;
}

template <typename Load>
std::int16_t LoadFile(GraphDocument& doc, DisplayState kind, const std::filesystem::path& chosen,
                      const char* openError, Load load) {
  doc.lastGraphKind = static_cast<std::int16_t>(-kind);
  const std::string path = chosen.string();
  // Only a regular file is read, and only whole when it is small enough for a data file; a
  // named pipe, a device or a directory gets the open error at once.
  const win::FileContents file = win::ReadRegularFile(path, kDataFileLimit);
  if (file.error == win::FileError::TooLarge) {
    ReportError(doc, "%s", DataFileTooLargeMessage(path).c_str());
    return -1;
  }
  if (file.error != win::FileError::None) {
    ReportError(doc, openError, path.c_str());
    return -1;
  }
  return Tell(doc, load(doc, file.bytes, kind));
}

}  // namespace

std::int16_t ParseHeaderLine(GraphDocument& doc, std::string_view line, int lineNumber) {
  const HeaderLineResult result = ApplyHeaderLine(doc, line, lineNumber);
  if (result.status != kHeaderAccepted) ReportError(doc, "%s", result.error.c_str());
  return result.status;
}

std::int16_t LoadPointFile(GraphDocument& doc, DisplayState kind,
                           const std::filesystem::path& file) {
  return LoadFile(doc, kind, file, "Unable to Open File: %s", LoadPointData);
}

std::int16_t LoadBarFile(GraphDocument& doc, DisplayState kind, const std::filesystem::path& file) {
  return LoadFile(doc, kind, file, " Cannot Open File: %s", LoadBarData);
}

std::int16_t LoadPieFile(GraphDocument& doc, DisplayState kind, const std::filesystem::path& file) {
  return LoadFile(doc, kind, file, "Unable to Open File: %s", LoadPieData);
}
