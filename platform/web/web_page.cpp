/*
 * Connects the C++ side to the page's script. Each EM_JS function is JavaScript built into the
 * module, and it reaches the page object kept on globalThis; the win::web functions at the end
 * wrap them in C++ types. Strings cross as pointers into the module's memory, which the script
 * reads with UTF8ToString, while pixel and PNG bytes cross as views or copies of HEAPU8. Input
 * goes the other way: the script queues records of six numbers, and NextPageEvent takes them one
 * at a time from the front of that queue.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>

// The page's script keeps its state in globalThis.VortelinPage (platform/web/page/vortelin_page.js).

// clang-format off
EM_JS(int, vortelin_next_event, (int* out), {
  const page = globalThis.VortelinPage;
  if (!page || page.events.length === 0) return 0;
  const e = page.events.shift();
  for (let i = 0; i < 6; ++i) HEAP32[(out >> 2) + i] = e[i] | 0;
  return 1;
});
// Answers 0 when the page object does not exist yet, so a wait loop keeps sleeping instead of
// failing.
EM_JS(int, vortelin_has_events, (), {
  const page = globalThis.VortelinPage;
  return page && page.events.length > 0 ? 1 : 0;
});
EM_JS(void, vortelin_show_views, (const char* json), {
  globalThis.VortelinPage.showViews(JSON.parse(UTF8ToString(json)));
});
// subarray is a view on the module's memory, not a copy. The length is width*height*4 bytes
// because each pixel is one 32-bit value, so a 100×50 client area passes 20000 bytes.
EM_JS(void, vortelin_put_pixels, (unsigned window, const unsigned* pixels, int width, int height), {
  globalThis.VortelinPage.putPixels(window, HEAPU8.subarray(pixels, pixels + width * height * 4),
                                    width, height);
});
EM_JS(void, vortelin_open_message_box, (const char* json), {
  globalThis.VortelinPage.openMessageBox(JSON.parse(UTF8ToString(json)));
});
// The "| 0" turns a missing answer into 0, which callers read as "box still open".
EM_JS(int, vortelin_message_box_answer, (), { return globalThis.VortelinPage.messageBoxAnswer | 0; });
EM_JS(void, vortelin_beep, (), { globalThis.VortelinPage.beep(); });
EM_JS(void, vortelin_set_cursor, (int cursor, int visible), {
  globalThis.VortelinPage.setCursor(cursor, visible !== 0);
});
EM_JS(void, vortelin_show_help, (const char* text), {
  globalThis.VortelinPage.showHelp(UTF8ToString(text));
});
EM_JS(void, vortelin_close_help, (), { globalThis.VortelinPage.closeHelp(); });
EM_JS(int, vortelin_screen_width, (), { return globalThis.VortelinPage.screenWidth(); });
EM_JS(int, vortelin_screen_height, (), { return globalThis.VortelinPage.screenHeight(); });
// slice copies the PNG bytes, so the page keeps them after the C++ string is freed. The text
// arrives as a JSON string literal and is parsed back into a plain script string. A null pointer
// becomes null.
EM_JS(void, vortelin_write_clipboard, (const char* png, int pngLength, const char* text), {
  globalThis.VortelinPage.writeClipboard(png ? HEAPU8.slice(png, png + pngLength) : null,
                                         text ? JSON.parse(UTF8ToString(text)) : null);
});
EM_JS(void, vortelin_start_print, (), { globalThis.VortelinPage.startPrint(); });
// Copied with slice, like the clipboard image, because the PNG string on the C++ side is gone once
// AddPrintPage returns.
EM_JS(void, vortelin_add_print_page, (const char* png, int length), {
  globalThis.VortelinPage.addPrintPage(HEAPU8.slice(png, png + length));
});
EM_JS(void, vortelin_finish_print, (int show), { globalThis.VortelinPage.finishPrint(show !== 0); });
// clang-format on

namespace win::web {

// The record starts zeroed. The script writes its six fields as 32-bit ints at index out >> 2,
// since out is a byte address, and a field the record lacks becomes 0 through "| 0".
bool NextPageEvent(PageEvent& event) {
  int record[6] = {};
  if (!vortelin_next_event(record)) return false;
  event = PageEvent{record[0], record[1], record[2], record[3], record[4], record[5]};
  return true;
}

bool PageHasEvents() { return vortelin_has_events() != 0; }
void ShowViews(const std::string& json) { vortelin_show_views(json.c_str()); }
void PutPixels(std::uint32_t window, const std::uint32_t* pixels, int width, int height) {
  vortelin_put_pixels(window, pixels, width, height);
}
void OpenMessageBox(const std::string& json) { vortelin_open_message_box(json.c_str()); }
int MessageBoxAnswer() { return vortelin_message_box_answer(); }
void Beep() { vortelin_beep(); }
void SetCursor(int systemCursor, bool visible) { vortelin_set_cursor(systemCursor, visible ? 1 : 0); }
void ShowHelpText(const std::string& text) { vortelin_show_help(text.c_str()); }
void CloseHelpText() { vortelin_close_help(); }
// PNG bytes may contain zero bytes, so their length goes along with data(). The text is passed as
// a NUL-terminated string and needs no length.
void WriteClipboard(const std::string* png, const std::string* text) {
  vortelin_write_clipboard(png ? png->data() : nullptr, png ? static_cast<int>(png->size()) : 0,
                           text ? text->c_str() : nullptr);
}
void StartPrint() { vortelin_start_print(); }
void AddPrintPage(const std::string& png) {
  vortelin_add_print_page(png.data(), static_cast<int>(png.size()));
}
void FinishPrint(bool show) { vortelin_finish_print(show ? 1 : 0); }
int ScreenWidth() { return vortelin_screen_width(); }
int ScreenHeight() { return vortelin_screen_height(); }

}  // namespace win::web
