#pragma once
// FILEOPEN and FILESAVE: the program's own file open and save dialogs.

#include "platform/resources.h"

inline constexpr const char* kFileOpenDialogName = "FILEOPEN";
inline constexpr const char* kFileSaveDialogName = "FILESAVE";

namespace file_dialog {
constexpr int kNameEdit = 16;       // name or pattern
constexpr int kDirectoryText = 17;  // the current directory
constexpr int kFileList = 18;       // files and subdirectories (open dialog only)
constexpr int kConfirm = 1;         // "&Open" / "&OK"
constexpr int kCancel = 2;
}  // namespace file_dialog

[[nodiscard]] win::DialogTemplate FileOpenDialogTemplate();
[[nodiscard]] win::DialogTemplate FileSaveDialogTemplate();
