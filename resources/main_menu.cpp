/*
 * Builds the main menu bar from popup-building helpers and registers it under kMainMenuName. The
 * eight graph popups go through GraphPopup, which closes each one with the kind's Draw and Print
 * ids from kGraphKinds. Their Load data file and Enter/Edit Data entries also take the kind's ids
 * from that table, through LoadDataFile and EnterData; every other id comes from cmd. The View,
 * Colors, Titles and fill-pattern submenus are made by shared helpers, so one command id appears
 * in several popups. Every helper builds new items on each call and keeps no state.
 */
#include "resources/main_menu.h"

#include "resources/command_ids.h"
#include "resources/graph_kinds.h"
#include "resources/resource_registry.h"

namespace {

using win::MenuCommand;
using win::MenuItemTemplate;
using win::MenuPopup;
using win::MenuSeparator;

// Items built with these options are marked checked in the template; all other items use the
// default options.
constexpr win::MenuItemOptions kChecked{.checked = true};

// "&Draw" and "&Print" of the kind close every graph popup, each after a separator.
MenuItemTemplate GraphPopup(std::string text, std::vector<MenuItemTemplate> items, GraphKind kind) {
  // items arrives by value, so the separators and the Draw and Print commands are appended to the
  // caller's temporary list, which is then moved into the popup. The resulting order is the
  // caller's items, a separator, Draw, a separator, Print.
  items.push_back(MenuSeparator());
  items.push_back(MenuCommand("&Draw", CommandsOf(kind).draw));
  items.push_back(MenuSeparator());
  items.push_back(MenuCommand("&Print", CommandsOf(kind).print));
  return MenuPopup(std::move(text), std::move(items));
}

// This is called only with kinds whose load id in kGraphKinds is not 0: Area, X/Y Line, Polar,
// Log, Bar and Pie. F-2D and G-3D get no such entry.
MenuItemTemplate LoadDataFile(GraphKind kind) {
  return MenuCommand("&Load data file", CommandsOf(kind).load);
}
// Callers pass only kinds with a nonzero dataEditor id. The label is a parameter because Bar and
// Pie spell it "&Enter/Edit data" while the others spell it "&Enter/Edit Data".
MenuItemTemplate EnterData(const char* text, GraphKind kind) {
  return MenuCommand(text, CommandsOf(kind).dataEditor);
}

// Only F-2D and X/Y Line use this, so both popups carry the same kZoom, kExpandView and
// kReduceView ids.
MenuItemTemplate ViewPopup() {
  return MenuPopup("&View",
                   {MenuCommand("&Zoom", cmd::kZoom), MenuCommand("&Expand View", cmd::kExpandView),
                    MenuCommand("&Reduce View", cmd::kReduceView)});
}

// Used by F-2D, G-3D, X/Y Line, Polar and Log. Bar, piE and Area build their own Colors popup with
// fill and border colours instead.
MenuItemTemplate PlotColorsPopup() {
  return MenuPopup("&Colors", {MenuCommand("&Axis color", cmd::kAxisColor),
                               MenuCommand("&Plot color(s)", cmd::kPlotColors),
                               MenuCommand("&Bkg. color", cmd::kBackgroundColor)});
}

// Used by F-2D, G-3D, X/Y Line, Polar, Log and Area. Bar and piE have their own Titles popup with
// item titles.
MenuItemTemplate AxisTitlesPopup() {
  return MenuPopup("&Titles", {MenuCommand("&Main title", cmd::kMainTitle),
                               MenuCommand("&Horizontal axis", cmd::kHorizontalTitle),
                               MenuCommand("&Vertical axis", cmd::kVerticalTitle)});
}

// The three entries always carry kSolidFill, kHatchFill and kPatternFill. Only the popup title and
// the two hatch labels differ between Bar, piE and Area, so the id alone does not tell which
// graph's popup was used.
MenuItemTemplate FillPatternsPopup(std::string text, const char* hatch, const char* mono) {
  return MenuPopup(std::move(text),
                   {MenuCommand("&Solid fill", cmd::kSolidFill),
                    MenuCommand(hatch, cmd::kHatchFill), MenuCommand(mono, cmd::kPatternFill)});
}

// F-2D has no data file. Its Setup holds the expression count, the expressions, the data ranges
// and the point count, and its grid toggle is checked in the template.
MenuItemTemplate F2DPopup() {
  return GraphPopup(
      "&F-2D ",
      {MenuPopup("&Setup", {MenuPopup("&Number of Expressions",
                                      {MenuCommand("&One", cmd::kOneExpression),
                                       MenuCommand("&Two", cmd::kTwoExpressions),
                                       MenuCommand("T&hree", cmd::kThreeExpressions),
                                       MenuCommand("&Four", cmd::kFourExpressions)}),
                            MenuCommand("&Enter Expression(s)", cmd::kEnterExpressions),
                            MenuCommand("&Data ranges/scaling", cmd::kDataRanges),
                            MenuCommand("Number of &Points", cmd::kNumberOfPoints)}),
       ViewPopup(), PlotColorsPopup(), AxisTitlesPopup(),
       MenuPopup("&Options", {MenuCommand("&Screen grid toggle", cmd::kGridF2D, kChecked)})},
      GraphKind::kF2D);
}

// G-3D has no View popup, and the accuracy choices sit under Setup. Band colorization and the
// frame toggle are checked. kDataRanges here is the same id as in F-2D, X/Y Line and Bar.
MenuItemTemplate G3DPopup() {
  return GraphPopup(
      "&G-3D ",
      {MenuPopup("&Setup",
                 {MenuCommand("&Enter 3-D function G(x,y)", cmd::kEnterG3DFunction),
                  MenuCommand("&Data ranges", cmd::kDataRanges),
                  MenuPopup("&Format of graph/speed",
                            {MenuCommand("&Low accuracy/fast", cmd::kAccuracyLow),
                             MenuCommand("&Medium accuracy/medium", cmd::kAccuracyMedium),
                             MenuCommand("&High accuracy/slow ", cmd::kAccuracyHigh),
                             MenuCommand("&Band colorization", cmd::kBandColoring, kChecked)})}),
       PlotColorsPopup(), AxisTitlesPopup(),
       MenuPopup("&Options ", {MenuCommand("&Screen frame toggle", cmd::kFrameG3D, kChecked)})},
      GraphKind::kG3D);
}

// Setup lists the load entry, the data ranges, a separator and the data editor, in that order. All
// three Options toggles are checked.
MenuItemTemplate XYLinePopup() {
  return GraphPopup(
      "&X/Y Line ",
      {MenuPopup("&Setup", {LoadDataFile(GraphKind::kXYLine),
                            MenuCommand("&Data ranges/scaling", cmd::kDataRanges), MenuSeparator(),
                            EnterData("&Enter/Edit Data", GraphKind::kXYLine)}),
       ViewPopup(), PlotColorsPopup(), AxisTitlesPopup(),
       MenuPopup("&Options", {MenuCommand("&Screen grid toggle", cmd::kGridXY, kChecked),
                              MenuCommand("&Connecting-line toggle", cmd::kConnectXY, kChecked),
                              MenuCommand("Symbols &Toggle ", cmd::kSymbolsXY, kChecked)})},
      GraphKind::kXYLine);
}

// Polar has no View popup and no data ranges entry. Input data format chooses between kPolarInput
// and kRectangularInput.
MenuItemTemplate PolarPopup() {
  return GraphPopup(
      "&Polar ",
      {MenuPopup("&Setup", {LoadDataFile(GraphKind::kPolar),
                            MenuPopup("&Input data format",
                                      {MenuCommand("&Polar", cmd::kPolarInput),
                                       MenuCommand("&Rectangular", cmd::kRectangularInput)}),
                            MenuSeparator(), EnterData("&Enter/Edit Data", GraphKind::kPolar)}),
       PlotColorsPopup(), AxisTitlesPopup(),
       MenuPopup("&Options",
                 {MenuCommand("&Screen grid toggle", cmd::kGridPolar, kChecked),
                  MenuCommand("&Connecting-line toggle", cmd::kConnectPolar, kChecked)})},
      GraphKind::kPolar);
}

// Log's Style submenu offers the three axis combinations, and its only toggle is the connecting
// line, which is checked.
MenuItemTemplate LogPopup() {
  return GraphPopup(
      "&Log ",
      {MenuPopup("&Setup",
                 {LoadDataFile(GraphKind::kLog),
                  MenuPopup("&Style", {MenuCommand("Linear-&X, Log-Y", cmd::kLogLinearXLogY),
                                       MenuCommand("Linear-&Y, Log-X", cmd::kLogLinearYLogX),
                                       MenuCommand("&Log-X, Log-Y", cmd::kLogLogLog)}),
                  MenuSeparator(), EnterData("&Enter/Edit Data", GraphKind::kLog)}),
       PlotColorsPopup(), AxisTitlesPopup(),
       MenuPopup("&Options", {MenuCommand("&Connecting-line toggle", cmd::kConnectLog, kChecked)})},
      GraphKind::kLog);
}

// Bar builds its own Colors and Titles popups, with fill colours, border, item titles and legend
// titles, instead of the shared ones. Its Style submenu mixes 2-D/3-D and single/multi colour in
// one list.
MenuItemTemplate BarPopup() {
  return GraphPopup(
      "&Bar ",
      {MenuPopup(
           "&Setup",
           {LoadDataFile(GraphKind::kBar), MenuCommand("&Data ranges/scaling", cmd::kDataRanges),
            MenuPopup("&Bar groups", {MenuCommand(" &One group", cmd::kOneGroup),
                                      MenuCommand(" &Two groups", cmd::kTwoGroups),
                                      MenuCommand(" T&hree groups ", cmd::kThreeGroups)}),
            MenuCommand("&Number of samples/group", cmd::kSamplesPerGroup), MenuSeparator(),
            EnterData("&Enter/Edit data", GraphKind::kBar)}),
       MenuPopup("&Colors", {MenuCommand("&Fill Colors", cmd::kBarFillColors),
                             MenuCommand("&Outside bkg. color", cmd::kBackgroundColor),
                             MenuCommand("&Draw color (border)", cmd::kBorderColor)}),
       MenuPopup("&Titles", {MenuCommand("&Main Title", cmd::kMainTitle),
                             MenuCommand("&Item titles", cmd::kBarItemTitles),
                             MenuCommand("&Legend titles", cmd::kLegendTitles)}),
       MenuPopup("&Options",
                 {MenuPopup("&Style", {MenuCommand("&2-D bars", cmd::kBars2D),
                                       MenuCommand("&3-D bars", cmd::kBars3D),
                                       MenuCommand("&Single-color graph", cmd::kBarSingleColor),
                                       MenuCommand("&Multi-color graph", cmd::kBarMultiColor)}),
                  FillPatternsPopup("&Fill Patterns", "&Hatch fill #1 [color]",
                                    "H&atch fill #2 [mono]")})},
      GraphKind::kBar);
}

// piE has a number-of-slices entry but no data ranges entry. Show Percentages is checked, and
// Radius of pie is a plain command.
MenuItemTemplate PiePopup() {
  return GraphPopup(
      "pi&E ",
      {MenuPopup("&Setup", {LoadDataFile(GraphKind::kPie),
                            MenuCommand("&Number of slices", cmd::kNumberOfSlices), MenuSeparator(),
                            EnterData("&Enter/Edit data", GraphKind::kPie)}),
       MenuPopup("&Colors", {MenuCommand("&Fill Colors", cmd::kPieFillColors),
                             MenuCommand("&Draw color (border)", cmd::kBorderColor),
                             MenuCommand("&Outside bkg. color", cmd::kBackgroundColor)}),
       MenuPopup("&Titles", {MenuCommand("&Main Title", cmd::kMainTitle),
                             MenuCommand("&Item titles", cmd::kPieItemTitles)}),
       MenuPopup("&Options",
                 {MenuPopup("&Style", {MenuCommand("&Single-color graph ", cmd::kPieSingleColor),
                                       MenuCommand("&Multi-color graph", cmd::kPieMultiColor),
                                       MenuCommand("&2-D pie", cmd::kPie2D),
                                       MenuCommand("&3-D pie", cmd::kPie3D)}),
                  FillPatternsPopup("&Fill patterns", "&Hatched fill #1 [color]",
                                    "H&atched fill #2 [mono]"),
                  MenuCommand("Show &Percentages", cmd::kShowPercentages, kChecked),
                  MenuCommand("&Radius of pie", cmd::kPieRadius)})},
      GraphKind::kPie);
}

// Area uses the shared axis titles but its own Colors popup; its Symbols toggle is checked.
MenuItemTemplate AreaPopup() {
  return GraphPopup(
      "&Area ",
      {MenuPopup("&Setup", {LoadDataFile(GraphKind::kArea), MenuSeparator(),
                            EnterData("&Enter/Edit Data", GraphKind::kArea)}),
       MenuPopup("&Colors", {MenuCommand("&Fill Colors", cmd::kAreaFillColors),
                             MenuCommand("&Draw color (border)", cmd::kBorderColor),
                             MenuCommand("&Outside bkg. color", cmd::kBackgroundColor)}),
       AxisTitlesPopup(),
       MenuPopup("&Options",
                 {MenuPopup("&Style", {MenuCommand("&Single-color graph", cmd::kAreaSingleColor),
                                       MenuCommand("&Multi-color graph", cmd::kAreaMultiColor)}),
                  FillPatternsPopup("&Fill patterns", "&Hatched fill #1 [color]",
                                    "H&atched fill #2 [mono]"),
                  MenuCommand("Symbols &Toggle", cmd::kSymbolsArea, kChecked)})},
      GraphKind::kArea);
}

// Text and the popups after it are built with MenuPopup directly, so they have no Draw or Print
// entries.
MenuItemTemplate TextPopup() {
  return MenuPopup("&Text ", {MenuCommand(" Text &Style", cmd::kTextStyle),
                              MenuCommand(" &Foreground text color", cmd::kTextForeground),
                              MenuCommand(" &Background text color", cmd::kTextBackground),
                              MenuCommand(" &Enter text string", cmd::kEnterText),
                              MenuCommand(" &Delete last string ", cmd::kDeleteLastText),
                              MenuCommand(" Delete &All text ", cmd::kDeleteAllText)});
}

// Its Colors submenu repeats kAxisColor, kPlotColors and kBackgroundColor from PlotColorsPopup and
// adds border, fill and paint colour. The popup ends with a separator and Exit Program.
MenuItemTemplate OptionsPopup() {
  return MenuPopup(
      "&Options ",
      {MenuCommand("&Editor ", cmd::kEditor),
       MenuPopup("&Colors", {MenuCommand("&Axis color", cmd::kAxisColor),
                             MenuCommand("Pl&ot color(s)", cmd::kPlotColors),
                             MenuCommand("&Bkg. color", cmd::kBackgroundColor),
                             MenuCommand("&Draw color (border)", cmd::kBorderColor),
                             MenuCommand("&Fill colors", cmd::kFillColors),
                             MenuCommand("&Paint color", cmd::kPaintColor)}),
       MenuPopup("P&aint", {MenuCommand("&Mouse-Left to Paint", cmd::kPaintMode, kChecked),
                            MenuCommand("&Undo Last Paint", cmd::kUndoLastPaint)}),
       MenuPopup("&Image Load/Save",
                 {MenuCommand("&Load PCX file", cmd::kLoadPcx),
                  MenuCommand("&Save PCX file", cmd::kSavePcx),
                  MenuCommand("&Copy image to clipboard", cmd::kCopyToClipboard)}),
       MenuPopup("&Printing", {MenuCommand("&Printer Setup", cmd::kPrinterSetup),
                               MenuCommand("Print &Settings", cmd::kPrintSettings),
                               MenuCommand("Print &Window", cmd::kPrintWindow)}),
       MenuPopup("&Misc.",
                 {MenuPopup("&Scroll Bars", {MenuCommand("&Show", cmd::kShowScrollBars),
                                             MenuCommand("&Hide", cmd::kHideScrollBars)}),
                  MenuSeparator(), MenuCommand("&Zero Data/Clear", cmd::kZeroDataClear),
                  MenuSeparator(), MenuCommand("&Save Configuration", cmd::kSaveConfiguration),
                  MenuSeparator(), MenuCommand("&About...", cmd::kAbout)}),
       MenuSeparator(), MenuCommand("&Exit Program", cmd::kExit)});
}

// The whole template is rebuilt each time this runs.
void RegisterMainMenu() {
  win::RegisterMenuResource(kMainMenuName, MainMenuTemplate());
}

// This registrar object is the only reference to RegisterMainMenu in this file.
const resources::ResourceRegistrar registrar(RegisterMainMenu);

}  // namespace

// The order on the bar is F-2D, G-3D, X/Y Line, Polar, Log, Bar, piE, Area, Text, Options, Help.
// This order is unrelated to the order of kGraphKinds, because each popup looks up its ids by
// GraphKind, not by position.
win::MenuTemplate MainMenuTemplate() {
  return win::MenuTemplate{{F2DPopup(), G3DPopup(), XYLinePopup(), PolarPopup(), LogPopup(),
                            BarPopup(), PiePopup(), AreaPopup(), TextPopup(), OptionsPopup(),
                            MenuPopup("&Help", {MenuCommand("&Help Index", cmd::kHelpIndex)})}};
}
