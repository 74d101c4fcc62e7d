#pragma once
// The layer's windows, menus and controls as the page draws them: one JSON text.

#include <string>
#include <string_view>

namespace win::web {

// Every visible top-level window (bottom to top) with its frame, menu bar, scroll bars and
// child windows. Texts are UTF-8.
[[nodiscard]] std::string DescribeWindows();
// A JSON string (quoted, UTF-8) of the program's single-byte text.
[[nodiscard]] std::string JsonText(std::string_view text);

}  // namespace win::web
