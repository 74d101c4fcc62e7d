#pragma once
// printf-style formatting into a std::string, for messages and captions built before they are
// shown.

#include <string>

[[nodiscard]] std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
