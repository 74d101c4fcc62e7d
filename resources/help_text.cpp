/*
 * Holds the help text as one raw string literal in Markdown. It hands a copy to the help viewer
 * under kHelpFileName and also returns the text through HelpText. Because the literal is raw,
 * backslashes stay as written, so Markdown escapes such as \* and code spans such as `\hh` reach
 * the viewer unchanged. The one sequence the text must never contain is )", which would end the
 * literal. Contents links name each heading by its lower-case, hyphenated form with punctuation
 * dropped: "DATA FILES (\*.DAT)" is linked as #data-files-dat, so renaming a heading means
 * changing its contents link as well.
 */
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
- [PRINTING](#printing)
- [PCX PICTURES](#pcx-pictures)
- [EDITOR](#editor)
- [DRAWING WITHOUT A WINDOW](#drawing-without-a-window)
- [WHERE SETTINGS LIVE](#where-settings-live)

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

Save Configuration keeps colours, styles, switches and print settings in `vortelin.cfg`
(see WHERE SETTINGS LIVE); it is read at start and by Zero Data/Clear.

## PRINTING

The printer is the entry `device` of the section `[windows]` in `~/.config/vortelin/win.ini`
(`$XDG_CONFIG_HOME/vortelin/win.ini`): device, driver and port, separated by commas.

| Driver | Output |
|---|---|
| `pdf` | a PDF file at the port path (`device=PDF,pdf,/home/me/graph.pdf`) |
| `png` | one PNG picture per page in the port folder |
| `cups` | the CUPS printer named by the device (`device=Office,cups,`) |

Without an entry the system's default printer is used. Printer Setup opens the print dialog
and writes the choice back into the entry.

Print Settings chooses what the Print commands do:

- **Area to Print**: the whole window or its client area (screen-prints only).
- **Type of Print**: *Direct GDI Print* draws the graph again on the page, filling it;
  the three screen-prints print the picture of the window instead. *Best-Fit* fills the page
  width and keeps the proportions, *Full-Page* stretches the picture over the whole page,
  *1X-2X-3X* enlarges it by the largest whole factor that fits, in each direction.
- **Output Color Format**: in colour, or converted for a black-and-white printer.

Each choice takes effect at once; Cancel closes the dialog. Print Window prints the window as
it looks. A progress box with Cancel shows while a page is prepared.

## PCX PICTURES

Options, Image Load/Save:

- **Load PCX file** shows a PCX picture (monochrome, 16 or 256 colours) in the window at its
  own size; the scroll bars and the arrow, Page Up/Down, Home and End keys move it. Any graph
  command leaves the picture.
- **Save PCX file** writes what the window shows now (graph, start screen or picture) as a
  16-colour PCX file.
- **Copy image to clipboard** puts the same picture on the clipboard, for other programs to
  paste.

## EDITOR

Options, Editor opens a plain text editor for data files in the window (the graph comes back
when you leave it). Its File menu has New, Open, Save, Save As, Undo (Alt+Backspace), Select
All, Cut (Shift+Del), Copy (Ctrl+Ins), Paste (Shift+Ins), Clear (Del) and Exit Editor. A text
holds up to 32000 characters. Changed text is not lost by accident: New, Open, Exit Editor,
Exit Program and closing the window first ask "Save Current Changes" with the file's name.

## DRAWING WITHOUT A WINDOW

`vortelin-render` draws any graph exactly as the window does after Draw, without a display,
into a PNG or PDF file (chosen by the file's extension); `vortelin-render --help` lists its
options.

    vortelin-render --graph g3d --expr 'sin(x)*cos(y)' -o surface.png
    vortelin-render --data BAR3.DAT --title 'Rain 2026' -o rain.pdf

A jobs file (`--jobs FILE`) draws many graphs in one run, one command line per line.

## WHERE SETTINGS LIVE

Settings are read from the first `vortelin.cfg` found:

1. in the folder the program starts in (as always: a file kept beside the data files wins);
2. in `~/.config/vortelin/` (`$XDG_CONFIG_HOME/vortelin/`);
3. in `vortelin/` of each folder of `$XDG_CONFIG_DIRS`: `/etc/xdg/vortelin/`, where the
   package puts the defaults.

Save Configuration writes the file the settings came from; settings that came from
`/etc/xdg` are saved in `~/.config/vortelin/` instead. When no file is found the defaults are
used and a note says so. The printer entry is in `~/.config/vortelin/win.ini` (PRINTING).
)";

// Builds a std::string from the view and passes it to the help viewer. The constexpr literal
// itself stays untouched and is what HelpText returns.
void RegisterHelpText() {
  // The text opens with a single # title line and a contents list, followed by ten ## sections in
  // the same order as the contents. Tables are | rows with a |---| line after the header row, and
  // lines indented by four spaces are code blocks. Limits in the text, such as 3..250 points,
  // thirty strings, 32000 characters and colours 0..63, are written out by hand here and not taken
  // from any constant, so they do not follow changes made elsewhere.
  win::SetHelpText(kHelpFileName, std::string(kHelpText));
}

// This registrar object is the only reference to RegisterHelpText in this file.
const resources::ResourceRegistrar registrar(RegisterHelpText);

}  // namespace

// The view refers to a constexpr literal with static storage, so it stays valid for the whole run.
// It holds the same characters that registration passed on.
std::string_view HelpText() {
  return kHelpText;
}
