#pragma once
// How the program's windows look on any desktop: one light palette for every window (the
// program's own surfaces, dialogs included, are white, so text from a dark desktop palette would
// be unreadable on them), a visible keyboard focus frame on buttons whatever the style, and the
// size of a dialog unit taken from the font in use.

#include <QPointF>

class QApplication;
class QFont;
class QPalette;

namespace win::qt {

// The palette every window of the program uses: dark text on light backgrounds.
[[nodiscard]] QPalette LightPalette();

// Gives the application the light palette and wraps its style so that push buttons, radio
// buttons and check boxes with the keyboard focus show a focus frame.
void ApplyReadableAppearance(QApplication& app);

// How many screen pixels one pixel of a dialog's layout takes with `font`, across and down:
// dialog templates are laid out for a font 7 pixels wide on average and 16 high; a larger font
// enlarges the dialog so that labels and values fit (never below 1).
[[nodiscard]] QPointF DialogScale(const QFont& font);

}  // namespace win::qt
