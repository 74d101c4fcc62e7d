/*
 * Builds the JSON text the page draws from by walking the window system's state. DescribeWindows
 * visits the visible windows that are not children and writes each one's frame, menu tree and
 * scroll bars. It then uses AppendChild to add that window's visible descendants. A hidden window
 * is skipped together with all of its children. AppendNumber ends every entry with a comma, so
 * each object is closed by its "kind" and "text" entries, which have none. Texts go through
 * AppendText, which maps each program byte to Unicode through the code page and writes it as
 * escaped UTF-8.
 */
#include "platform/web/web_views.h"

#include <cstdio>
#include <string_view>

#include "platform/gdi/code_page.h"
#include "platform/window_system.h"

namespace win::web {
namespace {

using detail::Builtin;
using detail::Window;

// A JSON string from the program's single-byte text.
void AppendText(std::string& out, std::string_view text) {
  out += '"';
  for (const char byte : text) {
    const char32_t c = gdi::TextToUnicode(static_cast<std::uint8_t>(byte));
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three-byte UTF-8: c = 0x20AC gives 0xE2, 0x82, 0xAC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out += '"';
}

// Bool values arrive as 0 or 1. The trailing comma assumes another entry always follows inside the
// object.
void AppendNumber(std::string& out, std::string_view key, long value) {
  out += '"';
  out += key;
  out += "\":";
  out += std::to_string(value);
  out += ',';
}

// A handle the window system does not know yields an empty array. A popup item carries its submenu
// as a nested "items" array, built by recursion.
void AppendMenu(std::string& out, HMENU handle) {
  out += '[';
  if (const detail::Menu* menu = detail::System().FindMenu(handle)) {
    bool first = true;
    for (const detail::MenuItem& item : menu->items) {
      if (!first) out += ',';
      first = false;
      out += '{';
      AppendNumber(out, "id", item.id);
      AppendNumber(out, "popup", item.popup.id);
      AppendNumber(out, "checked", item.checked);
      AppendNumber(out, "grayed", item.grayed);
      AppendNumber(out, "separator", item.separator);
      out += "\"text\":";
      AppendText(out, item.text);
      if (item.popup) {
        out += ",\"items\":";
        AppendMenu(out, item.popup);
      }
      out += '}';
    }
  }
  out += ']';
}

// An Edit without an edit object counts as single-line. Any builtin not listed, the program's own
// classes included, is a canvas.
const char* KindName(const Window& w) {
  switch (w.builtin) {
    case Builtin::Edit:
      return (w.edit && w.edit->MultiLine()) ? "memo" : "edit";
    case Builtin::ListBox:
      return "list";
    case Builtin::Button:
      switch (w.control) {
        case ControlKind::DefPushButton:
          return "default";
        case ControlKind::RadioButton:
          return "radio";
        case ControlKind::CheckBox:
          return "check";
        case ControlKind::GroupBox:
          return "group";
        default:
          return "button";
      }
    // The Button cases all return, so control never falls through to Static.
    case Builtin::Static:
      switch (w.control) {
        case ControlKind::StaticCenter:
          return "center";
        case ControlKind::StaticRight:
          return "right";
        default:
          return "label";
      }
    default:
      return "canvas";  // the program's own drawing: a client buffer
  }
}

// Only shown bars are written, each as [min,max,pos] followed by a comma, like AppendNumber's
// entries.
void AppendScrollBars(std::string& out, const Window& w) {
  const detail::ScrollBarState* bars[2] = {&w.hbar, &w.vbar};
  const char* names[2] = {"hbar", "vbar"};
  for (int i = 0; i < 2; ++i) {
    if (!bars[i]->shown) continue;
    out += '"';
    out += names[i];
    out += "\":[";
    out += std::to_string(bars[i]->min) + ',' + std::to_string(bars[i]->max) + ',' +
           std::to_string(bars[i]->pos) + "],";
  }
}

// A child window and its own children, positioned relative to the top-level window's corner.
void AppendChild(std::string& out, const Window& w, POINT topCorner, bool& first) {
  // The shared `first` flag spans the whole tree, so every descendant lands in the one "children"
  // array with commas between them.
  if (!w.visible) return;
  if (!first) out += ',';
  first = false;
  const POINT client = detail::ClientOriginOnScreen(w);
  const gdi::Rect clientRect = detail::ClientRectOf(w);
  const POINT offset = detail::ClientOffsetOf(w);
  out += '{';
  AppendNumber(out, "handle", w.handle.id);
  AppendNumber(out, "id", w.id);
  // The outer corner is the client origin minus the client offset, taken relative to the top-level
  // corner. With the corner at (100,50), the client origin at (130,90) and an offset of (1,1), x
  // is 29, y is 39, clientX is 30 and clientY is 40.
  AppendNumber(out, "x", client.x - offset.x - topCorner.x);
  AppendNumber(out, "y", client.y - offset.y - topCorner.y);
  AppendNumber(out, "width", w.rect.Width());
  AppendNumber(out, "height", w.rect.Height());
  AppendNumber(out, "clientX", client.x - topCorner.x);
  AppendNumber(out, "clientY", client.y - topCorner.y);
  AppendNumber(out, "clientWidth", clientRect.Width());
  AppendNumber(out, "clientHeight", clientRect.Height());
  AppendNumber(out, "border", (w.style & WS_BORDER) != 0);
  AppendNumber(out, "enabled", detail::AcceptsInput(w.handle));
  AppendNumber(out, "focus", detail::System().focus == w.handle);
  AppendNumber(out, "check", w.check);
  AppendScrollBars(out, w);
  if (w.builtin == Builtin::Edit && w.edit) {
    AppendNumber(out, "selStart", static_cast<long>(w.edit->SelStart()));
    AppendNumber(out, "selEnd", static_cast<long>(w.edit->SelEnd()));
    out += "\"value\":";
    AppendText(out, w.edit->Text());
    out += ',';
  }
  if (w.builtin == Builtin::ListBox) {
    AppendNumber(out, "selection", w.listSelection);
    out += "\"items\":[";
    for (std::size_t i = 0; i < w.listItems.size(); ++i) {
      if (i) out += ',';
      AppendText(out, w.listItems[i]);
    }
    out += "],";
  }
  out += "\"kind\":\"";
  out += KindName(w);
  out += "\",\"text\":";
  AppendText(out, w.text);
  out += '}';
  // Children are added after this object's closing brace, so they appear as its siblings in the
  // flat list, not nested inside it.
  for (const HWND child : w.children)
    if (const Window* c = detail::System().Find(child)) AppendChild(out, *c, topCorner, first);
}

}  // namespace

std::string JsonText(std::string_view text) {
  std::string out;
  AppendText(out, text);
  return out;
}

std::string DescribeWindows() {
  detail::WindowSystem& system = detail::System();
  std::string out = "{\"windows\":[";
  bool firstTop = true;
  for (const auto& [id, window] : system.Windows()) {
    const Window& w = *window;
    // Child windows are skipped here and reached only through their parent's children.
    if ((w.style & WS_CHILD) || !w.visible) continue;
    if (!firstTop) out += ',';
    firstTop = false;
    // The top-level corner is the origin for all of its descendants' positions.
    const POINT corner{w.rect.left, w.rect.top};
    const POINT offset = detail::ClientOffsetOf(w);
    const gdi::Rect client = detail::ClientRectOf(w);
    out += '{';
    AppendNumber(out, "handle", w.handle.id);
    AppendNumber(out, "x", w.rect.left);
    AppendNumber(out, "y", w.rect.top);
    AppendNumber(out, "width", w.rect.Width());
    AppendNumber(out, "height", w.rect.Height());
    // For a top-level window the client position is the client offset, taken relative to its own
    // corner.
    AppendNumber(out, "clientX", offset.x);
    AppendNumber(out, "clientY", offset.y);
    AppendNumber(out, "clientWidth", client.Width());
    AppendNumber(out, "clientHeight", client.Height());
    AppendNumber(out, "dialog", w.builtin == Builtin::Dialog);
    if (w.builtin == Builtin::Dialog) {
      // The page offers the browser's file picker in the program's open dialog.
      out += "\"template\":";
      AppendText(out, w.templateName);
      out += ',';
    }
    AppendNumber(out, "active", system.active == w.handle);
    AppendNumber(out, "enabled", w.enabled);
    // The frame sizes are the same for every window. They are sent so the page lays out caption,
    // menu bar and frame to match the layer's client offsets.
    AppendNumber(out, "menuBar", detail::kMenuBar);
    AppendNumber(out, "caption", detail::kCaption);
    AppendNumber(out, "frame", detail::kFrame);
    AppendScrollBars(out, w);
    if (w.menu) {
      out += "\"menu\":";
      AppendMenu(out, w.menu);
      out += ',';
    }
    out += "\"children\":[";
    bool first = true;
    for (const HWND child : w.children)
      if (const Window* c = system.Find(child)) AppendChild(out, *c, corner, first);
    out += "],\"kind\":\"";
    out += KindName(w);
    out += "\",\"text\":";
    AppendText(out, w.text);
    out += '}';
  }
  // With no visible top-level window the result is {"windows":[]}.
  out += "]}";
  return out;
}

}  // namespace win::web
