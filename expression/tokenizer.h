#pragma once
// Reads an upper-cased, zero-terminated expression text one token at a time, on demand of the
// parser. Works in place: no allocation, no token list.

#include <cstdint>

#include "expression/token.h"

struct ScanState {
  const char* text = nullptr;  // the scan copy: upper case, zero-terminated
  std::int16_t position = 0;   // index of the next unread character
  double variableX = 0.0;      // what the letter X stands for
  double variableY = 0.0;      // what the letter Y stands for
  Token token;                 // the token last read
};

// The longer readings, out of line; each starts at scan.position.
namespace tokenizer_detail {
TokenKind ScanNumber(ScanState& scan);  // at a digit or a dot
TokenKind ScanName(ScanState& scan);    // at a letter
TokenKind SingleCharacter(char c);      // at anything else
}  // namespace tokenizer_detail

// Reads the next token, advances past it, stores it in scan.token and returns its kind.
// Never fails: anything outside the language gives TokenKind::Invalid. At the end of the text
// the position stays on the terminator, so every later call gives TokenKind::End again.
// Only the space is a blank. X and Y come first, so they never begin a function name. Function
// names are tried in FunctionId order without looking at the character after the name (COSX
// is COS then X); a letter that begins no name gives Invalid and is not consumed.
//
// Number literals: a run of digits with at most one dot, then optionally "E", a sign and up to
// three digits, converted like atof (correctly rounded). A literal too large for a double is
// Invalid; one too small gives its nearest double (0 or a subnormal), as nothing is lost that a
// plot could show.
//
// Inline because it runs for every token of every evaluation.
inline TokenKind ScanToken(ScanState& scan) {
  while (scan.text[scan.position] == ' ') ++scan.position;
  const char c = scan.text[scan.position];
  if (c == '\0') return scan.token.kind = TokenKind::End;
  if (c == 'X' || c == 'Y') {
    ++scan.position;
    scan.token.value = c == 'X' ? scan.variableX : scan.variableY;
    return scan.token.kind = TokenKind::Number;
  }
  if ((c >= '0' && c <= '9') || c == '.') return tokenizer_detail::ScanNumber(scan);
  if (c >= 'A' && c <= 'Z') return tokenizer_detail::ScanName(scan);
  ++scan.position;
  return scan.token.kind = tokenizer_detail::SingleCharacter(c);
}
