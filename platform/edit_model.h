#pragma once
// The text, selection, limit and one-level undo of an edit control, without any window.
// Text is single-byte. The caret is the selection's end; start may lie after end.
// A multi-line text keeps its line ends as given: a text whose first line ends in CR LF gets
// CR LF for every line break typed or pasted, any other text LF; the caret, Backspace and
// Delete take a CR LF pair as one character.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace win {

class EditModel {
 public:
  // Beyond this many bytes the control is out of memory, whatever its limit says.
  static constexpr std::size_t kCapacity = 65535;
  static constexpr std::size_t kDefaultLimit = 30000;

  enum class Result {
    Unchanged,  // nothing happened (e.g. Backspace at the start)
    Changed,    // text changed
    Truncated,  // text changed, but only part of the insertion fitted the limit
    MaxText,    // nothing inserted: the limit is reached
    NoSpace,    // nothing inserted: beyond the control's capacity
  };

  explicit EditModel(bool multiLine = false) : multiLine_(multiLine) {}

  [[nodiscard]] const std::string& Text() const { return text_; }
  // Grows with every change of the text.
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }
  [[nodiscard]] bool MultiLine() const { return multiLine_; }
  [[nodiscard]] std::size_t Limit() const { return limit_; }
  // 0 asks for the largest limit the control allows.
  void SetLimit(std::size_t limit) { limit_ = limit == 0 || limit > kCapacity ? kCapacity : limit; }

  // Replaces the whole text as the program does (no limit check); forgets undo.
  void SetText(std::string_view text);

  [[nodiscard]] std::size_t SelStart() const { return std::min(anchor_, caret_); }
  [[nodiscard]] std::size_t SelEnd() const { return std::max(anchor_, caret_); }
  [[nodiscard]] bool HasSelection() const { return anchor_ != caret_; }
  [[nodiscard]] std::size_t Anchor() const { return anchor_; }
  [[nodiscard]] std::size_t Caret() const { return caret_; }
  [[nodiscard]] std::string SelectedText() const;
  // Positions are clamped to the text; a negative start removes the selection (caret kept).
  void SetSel(long start, long end);

  // Typing: a character replaces the selection. Backspace (8) deletes before the caret,
  // other control characters (below 32 but tab, and 127) are no text and do nothing;
  // Enter (13) inserts a line break in a multi-line control. Consecutive typing is one undo step.
  Result TypeChar(char c);
  Result DeleteForward();  // the Delete key
  void MoveCaret(long delta, bool extend);
  void MoveCaretTo(std::size_t pos, bool extend);

  // Replaces the selection with `text` (paste): as much as fits the limit is inserted.
  Result ReplaceSelection(std::string_view text);
  // The line break of this text: "\r\n" when its first line ends in CR LF, else "\n".
  [[nodiscard]] std::string_view LineBreak() const;
  // `text` with each of its line ends (CR LF, LF or a lone CR) written as LineBreak().
  [[nodiscard]] std::string WithLineBreaks(std::string_view text) const;
  Result Clear();  // deletes the selection

  [[nodiscard]] bool CanUndo() const { return canUndo_; }
  // Swaps the text with the undo copy: a second undo redoes.
  bool Undo();

 private:
  void Remember();  // keeps the current state as the undo copy
  // True when `pos` lies between the CR and the LF of a pair.
  [[nodiscard]] bool InsidePair(std::size_t pos) const;
  void EndTypingRun() { typing_ = false; }

  std::string text_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  std::size_t limit_ = kDefaultLimit;
  bool multiLine_ = false;

  std::string undoText_;
  std::size_t undoAnchor_ = 0;
  std::size_t undoCaret_ = 0;
  bool canUndo_ = false;
  bool typing_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace win
