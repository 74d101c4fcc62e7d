/*
 * Carries out the edits of an EditModel on a byte string. Every edit except SetText and Undo goes
 * through ReplaceSelection, which applies the limit, keeps the undo copy and puts the caret after
 * the insertion. TypeChar, DeleteForward and Clear turn keys into a selection and its replacement;
 * MoveCaret and the deletions step over CR LF pairs through InsidePair. Typed characters share one
 * undo copy because typing_ stays set between them. Every other action calls EndTypingRun, so the
 * next typed character starts a new undo step.
 */
#include "platform/edit_model.h"

#include <algorithm>

namespace win {

// Bumps the revision even when the text is the same, and drops the undo copy so Undo cannot bring
// back a text the program replaced.
void EditModel::SetText(std::string_view text) {
  text_.assign(text);
  ++revision_;
  anchor_ = caret_ = 0;
  canUndo_ = false;
  typing_ = false;
  undoText_.clear();
}

std::string EditModel::SelectedText() const {
  return text_.substr(SelStart(), SelEnd() - SelStart());
}

void EditModel::SetSel(long start, long end) {
  EndTypingRun();
  const long size = static_cast<long>(text_.size());
  if (start < 0) {
    anchor_ = caret_;
    return;
  }
  // An end of -1 reaches the end of the text. For example, with 5 bytes SetSel(2, -1) selects 2 to
  // 5, and SetSel(7, 1) gives anchor 5 and caret 1, a backwards selection.
  if (end < 0) end = size;
  anchor_ = static_cast<std::size_t>(std::min(start, size));
  caret_ = static_cast<std::size_t>(std::min(end, size));
}

void EditModel::Remember() {
  undoText_ = text_;
  undoAnchor_ = anchor_;
  undoCaret_ = caret_;
  canUndo_ = true;
}

EditModel::Result EditModel::ReplaceSelection(std::string_view insert) {
  const std::size_t start = SelStart();
  const std::size_t removed = SelEnd() - start;
  const std::size_t kept = text_.size() - removed;
  // An empty insertion over an empty selection returns before the undo copy is touched.
  if (insert.empty() && removed == 0) return Result::Unchanged;
  bool truncated = false;
  if (kept + insert.size() > limit_) {
    // For example, with limit 10, kept 8 and insert "ab\r\ncd", room is 2, so "ab" goes in as
    // Truncated. With room 3 the cut would fall between CR and LF, so again only "ab" goes in.
    const std::size_t room = limit_ > kept ? limit_ - kept : 0;
    const Result full = limit_ >= kCapacity ? Result::NoSpace : Result::MaxText;
    if (room == 0) return full;
    // A line break is inserted whole or not at all.
    const bool splitsPair = insert[room - 1] == '\r' && insert[room] == '\n';
    insert = insert.substr(0, splitsPair ? room - 1 : room);
    // When the only character that fitted was the CR of a pair, nothing is left to insert.
    if (insert.empty() && removed == 0) return full;
    truncated = true;
  }
  // Within a typing run the copy taken before its first character stays, so Undo reverts the whole
  // run.
  if (!typing_) Remember();
  text_.replace(start, removed, insert);
  ++revision_;
  anchor_ = caret_ = start + insert.size();
  if (!truncated) return Result::Changed;
  return limit_ >= kCapacity ? Result::NoSpace : Result::Truncated;
}

EditModel::Result EditModel::TypeChar(char c) {
  const unsigned char uc = static_cast<unsigned char>(c);
  if (uc == 8) {  // Backspace
    EndTypingRun();
    if (!HasSelection()) {
      if (caret_ == 0) return Result::Unchanged;
      // Backspace just after CR LF selects both bytes, so the pair goes at once.
      anchor_ = InsidePair(caret_ - 1) ? caret_ - 2 : caret_ - 1;
    }
    return Clear();
  }
  std::string insert(1, c);
  if (uc == 13 || uc == 10) {
    if (!multiLine_) return Result::Unchanged;
    insert = LineBreak();
  } else if ((uc < 32 && uc != 9) || uc == 127) {
    return Result::Unchanged;  // a control character (Delete's is 127) is never text
  } else if (uc == 9 && !multiLine_) {
    return Result::Unchanged;
  }
  // Typing over a selection starts a new undo step even in the middle of a run.
  const bool continuing = typing_ && !HasSelection();
  if (!continuing) typing_ = false;
  const Result r = ReplaceSelection(insert);
  // A run begins only once a character has gone in; Unchanged, MaxText and NoSpace leave typing_
  // as it was set above.
  if (r == Result::Changed || r == Result::Truncated) typing_ = true;
  return r;
}

EditModel::Result EditModel::DeleteForward() {
  EndTypingRun();
  if (!HasSelection()) {
    if (caret_ >= text_.size()) return Result::Unchanged;
    anchor_ = InsidePair(caret_ + 1) ? caret_ + 2 : caret_ + 1;
  }
  return Clear();
}

EditModel::Result EditModel::Clear() {
  EndTypingRun();
  if (!HasSelection()) return Result::Unchanged;
  return ReplaceSelection({});
}

void EditModel::MoveCaret(long delta, bool extend) {
  std::size_t pos = caret_;
  // For example, in "a\r\nb" a caret at 3 moving left by one lands on 1, skipping the pair.
  for (; delta < 0 && pos > 0; ++delta) pos -= InsidePair(pos - 1) ? 2 : 1;
  for (; delta > 0 && pos < text_.size(); --delta) pos += InsidePair(pos + 1) ? 2 : 1;
  MoveCaretTo(pos, extend);
}

bool EditModel::InsidePair(std::size_t pos) const {
  return pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n';
}

std::string_view EditModel::LineBreak() const {
  const std::size_t lf = text_.find('\n');
  // Only the first LF decides: "x\ny\r\n" gives LF, and "x\r\ny\n" gives CR LF.
  return lf != std::string::npos && lf > 0 && text_[lf - 1] == '\r' ? "\r\n" : "\n";
}

std::string EditModel::WithLineBreaks(std::string_view text) const {
  const std::string_view lineBreak = LineBreak();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // A CR followed by LF is one line end, so "a\r\nb" yields a single break, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += lineBreak;
    } else if (text[i] == '\n') {
      out += lineBreak;
    } else {
      out += text[i];
    }
  }
  return out;
}

void EditModel::MoveCaretTo(std::size_t pos, bool extend) {
  EndTypingRun();
  caret_ = std::min(pos, text_.size());
  if (!extend) anchor_ = caret_;
}

bool EditModel::Undo() {
  EndTypingRun();
  if (!canUndo_) return false;
  // Swapping rather than copying makes the state before the undo the new undo copy, while canUndo_
  // stays true.
  std::swap(text_, undoText_);
  ++revision_;
  std::swap(anchor_, undoAnchor_);
  std::swap(caret_, undoCaret_);
  return true;
}

}  // namespace win
