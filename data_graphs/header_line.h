#pragma once
// Header lines of data files ("#KEYWORD = value"): graph kind, colours, titles, ranges and
// options, stored straight into the document as each line is read.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/graph_document.h"

constexpr std::int16_t kHeaderAccepted = 0;
constexpr std::int16_t kHeaderError = 12;

struct HeaderLineResult {
  std::int16_t status = kHeaderAccepted;
  std::string error;  // the message for the user when status is kHeaderError
};

// Applies one header line (the whole line, '#' and line end included). Whatever the line set
// before an error stays set.
HeaderLineResult ApplyHeaderLine(GraphDocument& doc, std::string_view line, int lineNumber);

// The graph kind a file declares in its first GRAPH header line (the kind word as the loaders
// read it), or 0 when no such line names a kind. Nothing is stored.
[[nodiscard]] DisplayState DeclaredGraphKind(std::string_view contents);

// The same, with an error shown to the user; returns 0 or 12.
std::int16_t ParseHeaderLine(GraphDocument& doc, std::string_view line, int lineNumber);
