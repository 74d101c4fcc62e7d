#pragma once
// Qt key codes to the program's virtual keys and single-byte characters.

#include <QKeyEvent>

namespace win::qt {

// 0 when the key has no virtual key of ours.
int VirtualKey(const QKeyEvent& event);
// The single-byte character the key types (0 for none).
char Character(const QKeyEvent& event);

}  // namespace win::qt
