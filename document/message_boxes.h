#pragma once
// The three message boxes through which the program talks to the user. Each is system modal and
// has no owner; messageBoxOpen is 1 exactly while the box is up, so that a paint arriving
// meanwhile only blanks the display.

#include <string_view>

#include "document/graph_document.h"

// Information icon and an OK button; returns the button pressed.
int ShowNote(GraphDocument& doc, std::string_view caption, std::string_view text);

// Caption "Note:", information icon, Yes and No; returns win::IDYES or win::IDNO.
int AskYesNo(GraphDocument& doc, std::string_view text);

// printf-style text, cut to 149 characters; beeps, then caption "Error", exclamation icon, OK.
void ReportError(GraphDocument& doc, const char* format, ...) __attribute__((format(printf, 2, 3)));

constexpr int kErrorTextBufferSize = 150;
