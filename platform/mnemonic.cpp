/*
 * Returns the character after the first '&' that is not doubled, upper-cased; each "&&" is
 * skipped, and a trailing lone '&' gives 0.
 */
#include "platform/mnemonic.h"

#include <cctype>

namespace win {

char MnemonicOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&')
      return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    ++i;  // "&&" is a plain '&'
  }
  return 0;
}

}  // namespace win
