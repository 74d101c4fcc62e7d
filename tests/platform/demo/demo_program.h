#pragma once
// A small program written against the window-system layer only: a main window with a menu bar
// of nested popups, scroll bars, a client area drawn with the drawing layer, a modal dialog
// with every control kind, a modeless progress dialog, the four kinds of message box and a
// multi-line edit control limited to 32000 characters. It runs on either backend.

#include <string>

#include "platform/handles.h"

namespace demo {

// Command ids of the demonstration menu.
enum Command : int {
  kDialog = 101,
  kProgress = 102,
  kNote = 103,
  kQuestion = 104,
  kYesNoCancel = 105,
  kStop = 106,
  kEditor = 107,
  kGrid = 201,
  kBands = 202,
  kGrayed = 203,
  kHelp = 301,
  kExit = 900,
};

// Dialog control ids.
enum Control : int {
  kName = 10,
  kSmall = 20,
  kMedium = 21,
  kLarge = 22,
  kBold = 30,
  kList = 40,
  kSwatch = 50,
  kStatus = 60,
};

// What the program learned from its user, for tests to look at.
struct Outcome {
  std::string name;
  int size = 0;
  bool bold = false;
  std::string item;
  int dialogResult = -1;
  int progressSteps = 0;
  bool progressCancelled = false;
  int answers[4] = {0, 0, 0, 0};
  bool gridChecked = true;
  bool editorShown = false;
};

void RegisterResources();
// Runs the program's message loop until it ends; returns the exit code.
int Run();
const Outcome& LastOutcome();
win::HWND MainWindowOf();

}  // namespace demo
