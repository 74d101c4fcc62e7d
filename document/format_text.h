#pragma once
// printf-style formatting into a std::string, for messages and captions built before they are
// shown.

#include <string>
#include <string_view>

struct GraphDocument;

[[nodiscard]] std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A caption or field text printed into the document's scratchText first (cut to fit), as the
// dialogs build theirs; the view stays valid until scratchText is written again.
[[nodiscard]] std::string_view FormatScratchText(GraphDocument& doc, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
