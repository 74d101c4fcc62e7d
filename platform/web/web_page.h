#pragma once
// The calls into the page's script (vortelin_page.js) and the input records it queues.

#include <cstdint>
#include <string>

namespace win::web {

// One user action as the page records it: a kind and up to five numbers.
struct PageEvent {
  enum Kind : int {
    None = 0,
    Key = 1,           // a: virtual key, b: down, c: character
    Mouse = 2,         // a: window, b: message, c: x, d: y, e: key flags
    MenuCommand = 3,   // a: window, b: command id
    PopupOpening = 4,  // a: window, b: popup menu
    ClickButton = 5,   // a: button
    SelectItem = 6,    // a: list box, b: index, c: double click
    Close = 7,         // a: window
    Focus = 8,         // a: window
    Scroll = 9,        // a: window, b: bar, c: code, d: position
    CursorMoved = 10,  // a: x, b: y (screen)
    EditSelection = 11,  // a: edit, b: start, c: end
  };
  int kind = None;
  int a = 0, b = 0, c = 0, d = 0, e = 0;
};

// Takes the oldest queued action; false when there is none.
bool NextPageEvent(PageEvent& event);
// Whether the page has queued actions.
bool PageHasEvents();
// Replaces the page's picture of the windows by `json` (see web_views.cpp).
void ShowViews(const std::string& json);
// Copies a client area's pixels (ColorRef layout, rows top-down) to its canvas.
void PutPixels(std::uint32_t window, const std::uint32_t* pixels, int width, int height);
// A message box; returns at once, the answer comes from MessageBoxAnswer.
void OpenMessageBox(const std::string& json);
// 0 while the box is open, else the button id chosen.
int MessageBoxAnswer();
void Beep();
void SetCursor(int systemCursor, bool visible);
void ShowHelpText(const std::string& text);
void CloseHelpText();
// The clipboard: an image as PNG bytes and/or text (a JSON string, see JsonText); the page
// hands them to the browser's clipboard where the browser permits it.
void WriteClipboard(const std::string* png, const std::string* text);
// A print job: pages as PNG bytes, then shown in the browser's print (or dropped).
void StartPrint();
void AddPrintPage(const std::string& png);
void FinishPrint(bool show);
// The page's size for the screen.
int ScreenWidth();
int ScreenHeight();

}  // namespace win::web
