/*
 * Names the numeric command ids that the menus send, grouped by purpose. Several groups are
 * consecutive runs, such as 221..228 for drawing and 322..329 for printing, so a member of a group
 * is its base plus an offset.
 */
#pragma once
// Menu command ids of the main menu VORTELIN and the editor menu MENUEDIT.

namespace cmd {

// The enum is unscoped with int as its type, so the ids compare with and switch on plain int
// values without casts.
enum : int {
  // Switches.
  kGridF2D = 190,
  kFrameG3D = 191,
  kGridXY = 192,
  // 193 has no name here.
  kGridPolar = 194,
  kConnectXY = 195,
  kConnectPolar = 196,
  kConnectLog = 197,
  kSymbolsXY = 198,
  kSymbolsArea = 199,

  // Prompts, colours and ranges.
  kEnterExpressions = 200,
  kNumberOfPoints = 203,
  kAxisColor = 204,
  kPlotColors = 205,
  kBackgroundColor = 206,
  kPaintColor = 207,
  // This has the same value, 208, as bar_data_dialog::kMainTitle; the two live in different
  // namespaces.
  kMainTitle = 208,
  kHorizontalTitle = 209,
  kVerticalTitle = 210,
  kEnterG3DFunction = 212,
  kDataRanges = 219,

  // Draw ids (221..228) in the order of the display states.
  kDrawArea = 221,
  kDrawF2D = 222,
  kDrawXYLine = 223,
  kDrawPolar = 224,
  kDrawPie = 225,
  kDrawLog = 226,
  kDrawG3D = 227,
  kDrawBar = 228,

  // Data files.
  kLoadXYFile = 230,
  kLoadPolarFile = 231,
  kLoadLogFile = 232,
  kLoadBarFile = 233,
  kLoadPieFile = 234,
  kLoadAreaFile = 235,

  kFillColors = 237,
  kPieFillColors = 239,
  kBorderColor = 240,
  kBarItemTitles = 241,
  kPieItemTitles = 243,
  kLegendTitles = 244,
  kBarFillColors = 245,
  kAreaFillColors = 246,
  kNumberOfSlices = 257,
  kAreaSingleColor = 258,
  kAreaMultiColor = 259,
  kBarSingleColor = 260,
  kBarMultiColor = 261,
  kPieSingleColor = 262,
  kPieMultiColor = 263,
  kPie2D = 264,
  kPie3D = 265,
  kPieRadius = 266,
  // kOneExpression + n - 1 is the id for n expressions; for example, 3 gives 270.
  kOneExpression = 268,  // 268..271: one to four expressions
  kTwoExpressions = 269,
  kThreeExpressions = 270,
  kFourExpressions = 271,
  // kOneGroup + n - 1 is the id for n groups; for example, 2 gives 273.
  kOneGroup = 272,  // 272..274: one to three bar groups
  kTwoGroups = 273,
  kThreeGroups = 274,
  kLogLinearYLogX = 290,
  kLogLinearXLogY = 291,
  kLogLogLog = 292,
  kPolarInput = 294,
  kRectangularInput = 295,
  kBars2D = 310,
  kBars3D = 311,

  // Printing.
  kPrintArea = 322,
  kPrintF2D = 323,
  kPrintXYLine = 324,
  kPrintPolar = 325,
  kPrintPie = 326,
  kPrintLog = 327,
  kPrintG3D = 328,
  kPrintBar = 329,
  kPrintWindow = 330,
  kPrintSettings = 331,
  kPrinterSetup = 332,

  // View.
  kZoom = 340,
  kExpandView = 341,
  kReduceView = 342,

  kSaveConfiguration = 350,
  kShowPercentages = 351,
  kUndoLastPaint = 352,
  kAbout = 409,
  // This menu id, 410, differs from the bar dialog's control of the same name, which is 254.
  kSamplesPerGroup = 410,
  kBarData = 412,
  kPieData = 413,
  kXYData = 414,
  kAreaData = 415,
  kPolarData = 416,
  kLogData = 417,
  kEditor = 420,

  // Text.
  kTextStyle = 430,
  kTextForeground = 431,
  kTextBackground = 432,
  kEnterText = 433,
  kDeleteLastText = 434,
  kDeleteAllText = 435,

  kShowScrollBars = 437,
  kHideScrollBars = 438,
  kAccuracyLow = 530,
  kAccuracyMedium = 531,
  kAccuracyHigh = 532,
  kBandColoring = 533,
  kZeroDataClear = 550,
  kPaintMode = 551,
  // kExit stands alone at 1000, well apart from the other ranges.
  kExit = 1000,
  kSolidFill = 1101,
  kHatchFill = 1102,
  kPatternFill = 1103,
  kHelpIndex = 1200,

  // Editor menu.
  kEditorNew = 2001,
  kEditorOpen = 2002,
  kEditorSave = 2003,
  kEditorSaveAs = 2004,
  kEditorExit = 2005,
  kEditorUndo = 2006,
  kEditorCut = 2007,
  kEditorCopy = 2008,
  kEditorPaste = 2009,
  kEditorClear = 2010,
  kEditorSelectAll = 2011,

  // Images.
  kLoadPcx = 3001,
  kSavePcx = 3002,
  kCopyToClipboard = 3003,
};

}  // namespace cmd
