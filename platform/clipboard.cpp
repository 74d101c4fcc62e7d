// The clipboard session (open, empty, set, close) over the backend's clipboard.
#include "platform/clipboard.h"

#include "platform/window_system.h"

namespace win {
using namespace detail;

// Takes a snapshot of the backend's clipboard as the pending contents, so reads during the session
// see it and sets change only the snapshot. A second open fails until CloseClipboard.
bool OpenClipboard(HWND) {
  auto& sys = System();
  if (sys.clipboardOpen) return false;
  sys.clipboardOpen = true;
  sys.clipboardPending = sys.backend().Clipboard();
  sys.clipboardDirty = false;
  return true;
}

bool CloseClipboard() {
  auto& sys = System();
  if (!sys.clipboardOpen) return false;
  // Only a session that emptied or set something writes back, and it writes the whole pending
  // contents at once. A session that only read leaves the backend's clipboard as it was.
  if (sys.clipboardDirty) sys.backend().SetClipboard(sys.clipboardPending);
  sys.clipboardOpen = false;
  sys.clipboardPending = ClipboardContents{};
  sys.clipboardDirty = false;
  return true;
}

bool EmptyClipboard() {
  auto& sys = System();
  if (!sys.clipboardOpen) return false;
  // Drops both the text and the bitmap, so a later set of one format publishes that format alone.
  sys.clipboardPending = ClipboardContents{};
  sys.clipboardDirty = true;
  return true;
}

bool SetClipboardText(std::string_view text) {
  auto& sys = System();
  if (!sys.clipboardOpen) return false;
  sys.clipboardPending.text = std::string(text);
  sys.clipboardDirty = true;
  return true;
}

bool SetClipboardBitmap(const gdi::PixelBuffer& bitmap) {
  auto& sys = System();
  if (!sys.clipboardOpen) return false;
  sys.clipboardPending.bitmap = bitmap;
  sys.clipboardDirty = true;
  return true;
}

std::optional<std::string> GetClipboardText() {
  auto& sys = System();
  // While a session is open, reads see its pending contents, including sets not yet written.
  return sys.clipboardOpen ? sys.clipboardPending.text : sys.backend().Clipboard().text;
}

std::optional<gdi::PixelBuffer> GetClipboardBitmap() {
  auto& sys = System();
  return sys.clipboardOpen ? sys.clipboardPending.bitmap : sys.backend().Clipboard().bitmap;
}

bool IsClipboardFormatAvailable(unsigned format) {
  if (format == CF_TEXT) return GetClipboardText().has_value();
  if (format == CF_BITMAP) return GetClipboardBitmap().has_value();
  return false;
}

namespace detail {

void PutClipboardText(std::string_view text) {
  // Replaces the backend's clipboard at once, text only, without a session. If a session with
  // changes is open, its CloseClipboard later writes its pending contents over this.
  System().backend().SetClipboard(ClipboardContents{std::string(text), std::nullopt});
}

std::optional<std::string> ClipboardTextNow() {
  return System().backend().Clipboard().text;
}

}  // namespace detail
}  // namespace win
