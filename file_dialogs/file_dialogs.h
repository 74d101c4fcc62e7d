#pragma once
// The program's file open and save dialogs. The open dialog lists the files of the current
// directory that match a wildcard pattern, with the subdirectories, and lets the user walk
// through directories; the save dialog only takes a name. Names come back as typed or chosen,
// relative to the current directory unless the user typed a full path.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "document/file_dialog_state.h"
#include "platform/handles.h"
#include "platform/messages.h"

// One run of a file dialog: the shared state and the room in the caller's name field
// (characters, without the terminator). Owned by the running FileOpenDialog / FileSaveDialog.
struct FileDialogCall {
  FileDialogState& state;
  std::size_t nameCapacity = kNameFieldLimit;
};

// Sets filePattern and listAttributes, runs FILEOPEN and copies dialogFileName into `name`,
// also after a cancel (the name from before). Returns 1 when a name was chosen, 0 when
// cancelled. A name that does not fit `name` is refused in the dialog (a beep); after a cancel
// such a name is not copied and `name` keeps what it held.
int FileOpenDialog(FileDialogState& state, win::HWND owner, std::string_view pattern,
                   int attributes, std::span<char> name);

// Proposes `name` (up to its terminator), runs FILESAVE and copies dialogFileName back into
// `name`. Returns saveDialogResult: 0 confirmed, -1 cancelled, -3 a name that does not end in a
// letter or digit (the caller decides what to do with it).
std::int16_t FileSaveDialog(FileDialogState& state, win::HWND owner, std::span<char> name);

// The open dialog as the commands use it: the files matching `pattern` and the
// subdirectories. The chosen name is also kept in `field` (the name the program shows);
// returns it as a path, or nothing when the user cancelled.
std::optional<std::filesystem::path> ChooseFileToOpen(FileDialogState& state, win::HWND owner,
                                                      std::string_view pattern,
                                                      std::span<char> field);

// The save dialog as the commands use it, proposing the name in `field`.
struct SaveChoice {
  enum class Outcome { kConfirmed, kCancelled, kBadName } outcome;
  std::filesystem::path path;  // the name in `field` afterwards (also the refused one)
};
SaveChoice ChooseFileToSave(FileDialogState& state, win::HWND owner, std::span<char> field);

// The dialog procedures.
win::BOOL FILEOPENDLGPROC(FileDialogCall& call, win::HWND dialog, win::UINT message,
                          win::WPARAM wParam, win::LPARAM lParam);
win::BOOL FILESAVEDLGPROC(FileDialogCall& call, win::HWND dialog, win::UINT message,
                          win::WPARAM wParam, win::LPARAM lParam);
