#include "platform/edit_model.h"

#include <algorithm>

namespace win {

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
  if (insert.empty() && removed == 0) return Result::Unchanged;
  bool truncated = false;
  if (kept + insert.size() > limit_) {
    const std::size_t room = limit_ > kept ? limit_ - kept : 0;
    if (room == 0) return limit_ >= kCapacity ? Result::NoSpace : Result::MaxText;
    insert = insert.substr(0, room);
    truncated = true;
  }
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
      anchor_ = caret_ - 1;
    }
    return Clear();
  }
  std::string insert(1, c);
  if (uc == 13 || uc == 10) {
    if (!multiLine_) return Result::Unchanged;
    insert = "\n";
  } else if (uc < 32 && uc != 9) {
    return Result::Unchanged;
  } else if (uc == 9 && !multiLine_) {
    return Result::Unchanged;
  }
  const bool continuing = typing_ && !HasSelection();
  if (!continuing) typing_ = false;
  const Result r = ReplaceSelection(insert);
  if (r == Result::Changed || r == Result::Truncated) typing_ = true;
  return r;
}

EditModel::Result EditModel::DeleteForward() {
  EndTypingRun();
  if (!HasSelection()) {
    if (caret_ >= text_.size()) return Result::Unchanged;
    anchor_ = caret_ + 1;
  }
  return Clear();
}

EditModel::Result EditModel::Clear() {
  EndTypingRun();
  if (!HasSelection()) return Result::Unchanged;
  return ReplaceSelection({});
}

void EditModel::MoveCaret(long delta, bool extend) {
  const long pos =
      std::clamp(static_cast<long>(caret_) + delta, 0L, static_cast<long>(text_.size()));
  MoveCaretTo(static_cast<std::size_t>(pos), extend);
}

void EditModel::MoveCaretTo(std::size_t pos, bool extend) {
  EndTypingRun();
  caret_ = std::min(pos, text_.size());
  if (!extend) anchor_ = caret_;
}

bool EditModel::Undo() {
  EndTypingRun();
  if (!canUndo_) return false;
  std::swap(text_, undoText_);
  ++revision_;
  std::swap(anchor_, undoAnchor_);
  std::swap(caret_, undoCaret_);
  return true;
}

}  // namespace win
