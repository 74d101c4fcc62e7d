// The predefined controls: edit, button, static text and list box.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/window_system.h"

namespace win {
namespace detail {

namespace {

void ViewChanged(HWND h) {
  // The backend redraws the control from the layer's state. Every path that changes an edit,
  // button or list box ends here.
  System().backend().WindowChanged(h);
}

// Sends the notifications a user edit causes.
void Report(HWND h, std::uint64_t revisionBefore, EditModel::Result result) {
  Window* w = System().Find(h);
  if (!w || !w->edit) return;
  // The revision decides the change notifications. An edit that was refused or changed nothing
  // keeps the revision, so only the view is refreshed and EN_UPDATE and EN_CHANGE are not sent.
  const bool changed = w->edit->Revision() != revisionBefore;
  ViewChanged(h);
  if (changed) {
    Notify(h, EN_UPDATE);
    Notify(h, EN_CHANGE);
  }
  // A truncated insertion can send EN_CHANGE and then EN_MAXTEXT for the same keystroke.
  if (result == EditModel::Result::MaxText || result == EditModel::Result::Truncated)
    Notify(h, EN_MAXTEXT);
  if (result == EditModel::Result::NoSpace) Notify(h, EN_ERRSPACE);
}

// Start of the line holding `pos`, and its end.
std::size_t LineStart(const std::string& t, std::size_t pos) {
  while (pos > 0 && t[pos - 1] != '\n') --pos;
  return pos;
}
// LineStart only looks for '\n', and LineEnd stops before '\r' or '\n', so a CR LF pair is left
// out of the line. For example, in "ab\r\ncd" with pos 5, the start is 4 and the end is 6.
std::size_t LineEnd(const std::string& t, std::size_t pos) {
  while (pos < t.size() && t[pos] != '\n' && t[pos] != '\r') ++pos;
  return pos;
}

void Paste(HWND h, EditModel& model) {
  // Reads the backend's clipboard directly, not an open session's pending contents. With no text
  // on the clipboard the paste does nothing.
  auto text = ClipboardTextNow();
  if (!text) return;
  std::string insert = *text;
  // For example, "one\r\ntwo" pasted into a single-line field inserts "one". Text without a break
  // keeps all of it, because find_first_of returns npos and substr takes the rest.
  if (!model.MultiLine()) {
    // A single-line field takes the first line only.
    insert = insert.substr(0, insert.find_first_of("\r\n"));
  } else {
    // Pasted lines end as the text's own do.
    insert = model.WithLineBreaks(insert);
  }
  // The revision is taken after the line-break conversion, so Report compares against the text as
  // it was before the insertion itself.
  const auto before = model.Revision();
  Report(h, before, model.ReplaceSelection(insert));
}

// Typed characters; the control keys of the clipboard and undo become their messages.
LRESULT EditChar(HWND h, EditModel& model, std::uint64_t before, WPARAM wParam) {
  if (!AcceptsInput(h)) return 0;
  // Only the low byte of wParam is the character. Ctrl plus a letter types that letter's position
  // in the alphabet, so Ctrl+C arrives as 0x03.
  const auto c = static_cast<char>(wParam & 0xFF);
  switch (static_cast<unsigned char>(c)) {
    case 0x03:  // Ctrl+C
      return SendMessage(h, WM_COPY, 0, 0);
    case 0x16:  // Ctrl+V
      return SendMessage(h, WM_PASTE, 0, 0);
    case 0x18:  // Ctrl+X
      return SendMessage(h, WM_CUT, 0, 0);
    case 0x1A:  // Ctrl+Z
      return SendMessage(h, WM_UNDO, 0, 0);
    default:
      // Every other byte, control characters included, goes to the model, which decides what it
      // inserts.
      Report(h, before, model.TypeChar(c));
      return 0;
  }
}

// Deleting, the clipboard keys and moving the caret.
LRESULT EditKeyDown(HWND h, EditModel& model, std::uint64_t before, WPARAM wParam) {
  if (!AcceptsInput(h)) return 0;
  // GetKeyState is negative while the key is down.
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const std::string& t = model.Text();
  const std::size_t caret = model.SelStart() == model.SelEnd() ? model.SelEnd() : model.SelEnd();
  switch (static_cast<int>(wParam)) {
    case VK_DELETE:
      // Shift+Delete, Shift+Insert and Ctrl+Insert send the control its own clipboard messages, so
      // they run through the same handlers as the Ctrl letter keys.
      if (shift) return SendMessage(h, WM_CUT, 0, 0);
      Report(h, before, model.DeleteForward());
      return 0;
    case VK_INSERT:
      if (shift) return SendMessage(h, WM_PASTE, 0, 0);
      if (control) return SendMessage(h, WM_COPY, 0, 0);
      return 0;
    case VK_LEFT:
      // The caret keys fall through to the single view refresh below. The editing cases return
      // early because Report has already refreshed the view.
      model.MoveCaret(-1, shift);
      break;
    case VK_RIGHT:
      model.MoveCaret(1, shift);
      break;
    case VK_HOME:
      // Ctrl+Home and Ctrl+End go to the start and end of the whole text. Without Ctrl they go to
      // the start and end of the caret's line. Shift extends the selection.
      model.MoveCaretTo(control ? 0 : LineStart(t, caret), shift);
      break;
    case VK_END:
      model.MoveCaretTo(control ? t.size() : LineEnd(t, caret), shift);
      break;
    default:
      // Keys not handled here change nothing and cause no redraw.
      return 0;
  }
  ViewChanged(h);
  return 0;
}

}  // namespace

LRESULT EditProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = System().Find(h);
  // A window without an edit model is answered by DefWindowProc for every message.
  if (!w || !w->edit) return DefWindowProc(h, message, wParam, lParam);
  EditModel& model = *w->edit;
  // Taken once, before the message is handled, so every Report below compares against the text as
  // it was when the message arrived.
  const auto before = model.Revision();
  switch (message) {
    case WM_SETTEXT:
      // lParam is a NUL-terminated character string.
      model.SetText(reinterpret_cast<const char*>(lParam));
      ViewChanged(h);
      // A single-line field reports its new text; the multi-line editor does not.
      if (!model.MultiLine()) {
        Notify(h, EN_UPDATE);
        Notify(h, EN_CHANGE);
      }
      return 1;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(model.Text().size());
    case WM_GETTEXT: {
      // wParam is the buffer size, terminator included. At most wParam - 1 characters are copied
      // and the result is always terminated. For example, a buffer of 4 for "hello" receives "hel"
      // and returns 3. A size of 0 writes nothing.
      if (wParam == 0) return 0;
      char* out = reinterpret_cast<char*>(lParam);
      const std::size_t n = std::min<std::size_t>(wParam - 1, model.Text().size());
      std::memcpy(out, model.Text().data(), n);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_CHAR:
      return EditChar(h, model, before, wParam);
    case WM_KEYDOWN:
      return EditKeyDown(h, model, before, wParam);
    case WM_SYSKEYDOWN:
      // Alt+Backspace undoes.
      if (static_cast<int>(wParam) == VK_BACK) return SendMessage(h, WM_UNDO, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(h);
      return 0;
    case EM_LIMITTEXT:
      model.SetLimit(static_cast<std::size_t>(wParam));
      return 0;
    case EM_SETSEL:
      model.SetSel(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
      ViewChanged(h);
      return 1;
    case EM_GETSEL:
      // The start goes in the low word of the result and the end in the high word.
      return MAKELPARAM(static_cast<int>(model.SelStart()), static_cast<int>(model.SelEnd()));
    case EM_CANUNDO:
      return model.CanUndo() ? 1 : 0;
    case EM_UNDO:
    case WM_UNDO: {
      const bool done = model.Undo();
      // Always reported as Changed. The revision comparison still decides whether EN_CHANGE goes
      // out, so a failed undo only refreshes the view.
      Report(h, before, EditModel::Result::Changed);
      return done ? 1 : 0;
    }
    case EM_REPLACESEL:
      Report(h, before, model.ReplaceSelection(reinterpret_cast<const char*>(lParam)));
      return 0;
    case EM_GETHANDLE:
      // The control's own text; valid until the text next changes.
      return reinterpret_cast<LRESULT>(model.Text().c_str());
    case WM_COPY:
      // Without a selection, copy leaves the clipboard untouched. Cut also removes the selected
      // text and reports the edit.
      if (model.HasSelection()) PutClipboardText(model.SelectedText());
      return 0;
    case WM_CUT:
      if (!model.HasSelection()) return 0;
      PutClipboardText(model.SelectedText());
      Report(h, before, model.Clear());
      return 0;
    case WM_CLEAR:
      // Deletes the selection without touching the clipboard.
      Report(h, before, model.Clear());
      return 0;
    case WM_PASTE:
      Paste(h, model);
      return 0;
    default:
      return DefWindowProc(h, message, wParam, lParam);
  }
}

LRESULT ButtonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = System().Find(h);
  // A group box takes neither the focus nor clicks. A button press, Space or kUserClick (the
  // dialog's keyboard navigation) sends BN_CLICKED only while the button accepts input.
  if (!w) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (w->control != ControlKind::GroupBox) SetFocus(h);
      return 0;
    case WM_LBUTTONUP:
    case kUserClick:
      if (w->control != ControlKind::GroupBox && AcceptsInput(h)) Notify(h, BN_CLICKED);
      return 0;
    case WM_KEYDOWN:
      if (static_cast<int>(wParam) == VK_SPACE && AcceptsInput(h)) Notify(h, BN_CLICKED);
      return 0;
    case BM_SETCHECK:
      // The check state is stored as given; no value is checked against a range.
      w->check = static_cast<int>(wParam);
      ViewChanged(h);
      return 0;
    case BM_GETCHECK:
      return w->check;
    default:
      return DefWindowProc(h, message, wParam, lParam);
  }
}

LRESULT StaticProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  // Static text has no behaviour of its own.
  return DefWindowProc(h, message, wParam, lParam);
}

namespace {

std::string Folded(std::string_view s) {
  // A lower-case copy, used by the list box's prefix search.
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// a < b without regard to case, without copying either.
bool LessFolded(std::string_view a, std::string_view b) {
  // A shorter string that is a prefix of the other sorts first, so "ab" comes before "Abc".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

void UserSelect(HWND h, int index, bool doubleClick) {
  Window* w = System().Find(h);
  if (!w || !AcceptsInput(h)) return;
  // An index outside the list is ignored, so a click below the last entry selects nothing.
  if (index < 0 || index >= static_cast<int>(w->listItems.size())) return;
  const bool changed = w->listSelection != index;
  w->listSelection = index;
  ViewChanged(h);
  // LBN_SELCHANGE only goes out when the selection moved. LBN_DBLCLK goes out even on the entry
  // already selected.
  if (changed) Notify(h, LBN_SELCHANGE);
  if (doubleClick) Notify(h, LBN_DBLCLK);
}

}  // namespace

// The style bit that makes LB_ADDSTRING insert in case-folded order.
constexpr std::uint32_t LBS_SORT = 0x0002;

LRESULT ListBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = System().Find(h);
  if (!w) return 0;
  auto& items = w->listItems;
  const int count = static_cast<int>(items.size());
  // wParam is read through intptr_t, so a -1 passed as WPARAM comes back as -1.
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case LB_ADDSTRING: {
      const std::string text = reinterpret_cast<const char*>(lParam);
      auto at = items.end();
      // After the items that sort before it or alike: a listing added in order appends.
      if (w->style & LBS_SORT)
        at = std::upper_bound(items.begin(), items.end(), text,
                              [](const std::string& a, const std::string& b) {
                                return LessFolded(a, b);
                              });
      // For example, adding "banana" to ["apple", "Cherry"] lands at 1. Adding "APPLE" also lands
      // at 1, after the equal "apple", because upper_bound passes over equal entries.
      const auto pos = static_cast<int>(at - items.begin());
      items.insert(at, text);
      ++w->listRevision;
      // A selection at or after the insertion point moves up by one, so the same entry stays
      // selected. For example, with "Cherry" selected at 1, an insertion at 1 moves the selection
      // to 2.
      if (w->listSelection >= pos) ++w->listSelection;
      ViewChanged(h);
      return pos;
    }
    case LB_INSERTSTRING: {
      // An index that is negative or past the end appends.
      const int pos = (index < 0 || index > count) ? count : index;
      items.insert(items.begin() + pos, reinterpret_cast<const char*>(lParam));
      ++w->listRevision;
      if (w->listSelection >= pos) ++w->listSelection;
      ViewChanged(h);
      return pos;
    }
    case LB_DELETESTRING:
      if (index < 0 || index >= count) return LB_ERR;
      items.erase(items.begin() + index);
      ++w->listRevision;
      // Deleting the selected entry clears the selection. A selection after the deleted entry
      // moves down by one.
      if (w->listSelection == index)
        w->listSelection = -1;
      else if (w->listSelection > index)
        --w->listSelection;
      ViewChanged(h);
      // The number of entries that remain.
      return count - 1;
    case LB_RESETCONTENT:
      items.clear();
      ++w->listRevision;
      w->listSelection = -1;
      ViewChanged(h);
      return 0;
    case LB_SETCURSEL:
      // -1 passes the check and clears the selection. It returns -1.
      if (index < -1 || index >= count) {
        w->listSelection = -1;
        ViewChanged(h);
        return LB_ERR;
      }
      w->listSelection = index;
      ViewChanged(h);
      return index;
    case LB_GETCURSEL:
      return w->listSelection < 0 ? LB_ERR : w->listSelection;
    case LB_GETCOUNT:
      return count;
    case LB_GETTEXTLEN:
      if (index < 0 || index >= count) return LB_ERR;
      return static_cast<LRESULT>(items[static_cast<std::size_t>(index)].size());
    case LB_GETTEXT: {
      if (index < 0 || index >= count) return LB_ERR;
      const std::string& s = items[static_cast<std::size_t>(index)];
      char* out = reinterpret_cast<char*>(lParam);
      // Copies the text and its terminator into the caller's buffer. The buffer must hold
      // LB_GETTEXTLEN + 1 bytes, as ListBoxText provides.
      std::memcpy(out, s.c_str(), s.size() + 1);
      return static_cast<LRESULT>(s.size());
    }
    case LB_FINDSTRING: {
      const std::string prefix = Folded(reinterpret_cast<const char*>(lParam));
      for (int i = 0; i < count; ++i) {
        // The search starts after `index` and wraps around. For example, with 3 entries and index
        // 1 it looks at 2, 0 and 1. Index -1 starts at 0. The prefix match ignores case.
        const int at = (index + 1 + i) % std::max(count, 1);
        if (Folded(items[static_cast<std::size_t>(at)]).starts_with(prefix)) return at;
      }
      return LB_ERR;
    }
    case kUserSelectItem:
      UserSelect(h, index, lParam != 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(h);
      // The row comes from the click's y divided by the fixed row height. For example, y = 2.5
      // rows lands on row 2.
      UserSelect(h, GET_Y_LPARAM(lParam) / kListItemHeight, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_KEYDOWN:
      // Down with no selection (-1) selects entry 0, and Down past the last entry is ignored. Up
      // stops at entry 0.
      if (static_cast<int>(wParam) == VK_DOWN) UserSelect(h, w->listSelection + 1, false);
      if (static_cast<int>(wParam) == VK_UP)
        UserSelect(h, std::max(0, w->listSelection - 1), false);
      return 0;
    default:
      return DefWindowProc(h, message, wParam, lParam);
  }
}

}  // namespace detail

std::string ListBoxText(HWND listBox, int index) {
  const LRESULT length = SendMessage(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // A negative length from LB_GETTEXTLEN gives an empty string.
  if (length < 0) return {};
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(listBox, LB_GETTEXT, static_cast<WPARAM>(index),
              reinterpret_cast<LPARAM>(out.data()));
  // The buffer held one more byte for LB_GETTEXT's terminator; resizing drops it.
  out.resize(static_cast<std::size_t>(length));
  return out;
}

}  // namespace win
