#include "resources/help_text.h"

#include <string>

#include "platform/help.h"
#include "resources/resource_registry.h"

namespace {

// Markdown: the help window shows it as formatted pages (headings, lists, tables, links from
// the contents); it reads as plain text too.
constexpr std::string_view kHelpText = R"(# VORTELIN 2.8 - Help Index

VORTELIN draws one graph at a time in its window. Each graph kind has its own menu with
Setup, Colors, Titles and Options, then Draw and Print. Settings never redraw by themselves:
choose Draw to see the graph with the new settings.

**Contents**

- [MENUS](#menus)
- [KEYS AND MOUSE](#keys-and-mouse)
- [DATA FILES (\*.DAT)](#data-files-dat)
- [EXPRESSIONS](#expressions)
- [CONFIGURATION](#configuration)

## MENUS

- **F-2D**: Up to four expressions in X (drawn as y = f(x)) or in X and Y (drawn as the
  curve f(x, y) = 0). Setup: number of expressions, the expressions, the data ranges and the
  number of points (3..250). View: Zoom (drag a rectangle), Expand View, Reduce View.
- **G-3D**: One function z = G(x, y) drawn as a wire surface with hidden lines removed.
  Setup: the function, the x, y and z ranges, accuracy (low, medium, high) and band
  colourisation.
- **X/Y Line**: Points from a data file or typed in the data editor, joined into curves.
- **Polar**: Points given as angle and radius, or as x and y (Input data format).
- **Log**: Points on logarithmic axes: log y, log x or log-log.
- **Bar**: One to three groups of bars, 2-D or 3-D, solid, hatched or patterned.
- **piE**: Up to ten slices, 2-D or 3-D, with optional percentages.
- **Area**: Filled areas under the curves of the point data.
- **Text**: Up to thirty free text strings: choose the style and colours, enter the text,
  then click where it should stand. Delete the last string or all of them.
- **Options**: The data file editor, colours for every element, the mouse paint mode (a left
  click floods the region under the pointer; Undo Last Paint removes all fills), PCX image
  load and save, copy to the clipboard, printing and its settings, scroll bars, Zero
  Data/Clear, Save Configuration and About.
- **Help**: This text (also F1).

## KEYS AND MOUSE

| Key or button | Action |
|---|---|
| Left/Right | previous/next background colour (64 colours). |
| Up | choose the colour slot to change (0 is the axis colour). |
| Down | next colour for the chosen slot. |
| Right button | choose the paint colour. |
| Escape | stops a long computation or the start screen. |

## DATA FILES (\*.DAT)

Plain text, one item per line.

| Line | Meaning |
|---|---|
| `#KEYWORD=value` | a header line (keywords below). |
| `!comment` | ignored. |
| Point data | `x y symbol` (the symbol is one character, or `\hh` for a hexadecimal code; consecutive points with the same symbol form one curve). |
| Bar data | one line per sample with one, two or three values. |
| Pie data | one value per line. |

| Header keyword | Value |
|---|---|
| `GRAPH=` | XY, POLAR, AREA, BAR, PIE or LOG |
| `AXIS=n`, `DRAW=n`, `BKG=n` | colours 0..63 |
| `PLOT=` or `FILL_C=n^n^...` | plot or fill colours 0..63 |
| `FILL_P=n^n^...` | fill patterns |
| `MAIN=title^`, `HORIZ=title^`, `VERT=title^` | main, horizontal and vertical titles |
| `LEGEND=a^b^c^` | legend titles |
| `ITEM=a^b^...` | item titles |
| `XMIN=`, `XMAX=`, `YMIN=`, `YMAX=` | real numbers |
| `OPTION=word^word^...` | GRID, NO_GRID, CONN, NO_CONN, POL, RECT, SYM, NO_SYM, LOG_X, LOG_Y, LOG_LOG, 2D, 3D, AUTO, MANUAL |

## EXPRESSIONS

Numbers (1, 2.5, 1E-3), the variables X and Y, the operators + - \* / ^ (power) and
parentheses, and the functions ABS, ACOS, ASIN, ATAN, COS, COSH, EXP, LOG (natural), LOG10,
POW10, ROUND, SIN, SINH, SQR (square), SQRT, TAN, TANH, TRUNC.

Example: `SIN(X)*EXP(-X/5)` or, with Y, the circle `X^2+Y^2-25`.

A math error (such as SQRT of a negative number) stops the drawing with a message.

## CONFIGURATION

Save Configuration keeps colours, styles, switches and print settings in `vortelin.cfg` in
the current directory; it is read at start and by Zero Data/Clear.
)";

void RegisterHelpText() {
  win::SetHelpText(kHelpFileName, std::string(kHelpText));
}

const resources::ResourceRegistrar registrar(RegisterHelpText);

}  // namespace

std::string_view HelpText() {
  return kHelpText;
}
