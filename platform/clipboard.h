#pragma once
// The clipboard: text and bitmaps. Open, empty, set, close, as the program expects.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/pixel_buffer.h"
#include "platform/handles.h"

namespace win {

enum : unsigned { CF_TEXT = 1, CF_BITMAP = 2 };

bool OpenClipboard(HWND owner);
bool CloseClipboard();
bool EmptyClipboard();
// Only while open; false otherwise.
bool SetClipboardText(std::string_view text);
bool SetClipboardBitmap(const gdi::PixelBuffer& bitmap);
[[nodiscard]] std::optional<std::string> GetClipboardText();
[[nodiscard]] std::optional<gdi::PixelBuffer> GetClipboardBitmap();
[[nodiscard]] bool IsClipboardFormatAvailable(unsigned format);

}  // namespace win
