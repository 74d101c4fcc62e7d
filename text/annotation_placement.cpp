#include "text/annotation_placement.h"

#include <optional>

#include "platform/window.h"
#include "document/message_boxes.h"
#include "text/annotation_slots.h"
#include "text/titles.h"

namespace {

// The client position read last before the left button went down; nothing on Escape.
std::optional<win::POINT> WaitForClick(win::HWND window) {
  for (;;) {
    const win::POINT position = win::ScreenToClient(window, win::GetCursorPos());
    if (win::GetAsyncKeyState(win::VK_ESCAPE) < 0) return std::nullopt;
    if (win::GetAsyncKeyState(win::VK_LBUTTON) < 0) return position;
    // Not spinning: the window layer rests until input may have come.
    win::WaitForKeyState();
  }
}

}  // namespace

void PlaceAnnotation(GraphDocument& doc, win::HWND window, std::int16_t& clickGuard) {
  ShowNote(doc, " Select Position ",
           "Move Mouse to the Desired Position, Then Click Mouse to Display String");
  clickGuard = -1;
  win::WindowDC scope = win::GetDC(window);
  if (const std::optional<win::POINT> at = WaitForClick(window); at && scope.Valid()) {
    StorePendingPosition(doc, static_cast<std::int16_t>(at->x), static_cast<std::int16_t>(at->y));
    // A fresh context: opaque background, so the text background colour shows.
    const gdi::Rect client = win::GetClientRect(window);
    DrawAnnotations(doc, AnnotationMode::CommitPending, scope.dc(), doc.textForegroundColor,
                    doc.textBackgroundColor, gdi::Size{client.right, client.bottom});
  }
  clickGuard = 0;
}
