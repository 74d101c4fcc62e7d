#pragma once
// Mnemonics: the letter after a single '&' in a control's, button's or menu item's text.

#include <string_view>

namespace win {

// The mnemonic of `text` in upper case ("&Yes" -> 'Y', "Fish && &Chips" -> 'C'); 0 for none.
[[nodiscard]] char MnemonicOf(std::string_view text);

}  // namespace win
