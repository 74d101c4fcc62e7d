#pragma once
// Loading a text file into the data editor and saving the editor's text. The text is the
// file's bytes as they are (single-byte, lines ending in LF or CR LF as stored); a zero byte
// ends it. Saving replaces the file whole or not at all.

#include <cstddef>
#include <filesystem>
#include <span>

#include "document/graph_document.h"
#include "platform/handles.h"

// Files of this size or more are refused before they are read.
inline constexpr std::size_t kEditorFileLimit = 32000;

// Loads the file named in `name` into the edit control `edit`. With `ask`, the open dialog
// (with the last file dialog's pattern) chooses the name into `name` first. Returns 1 when
// loaded; 0 when cancelled or refused, the control's text then unchanged.
int EditorLoadFile(GraphDocument& doc, win::HWND owner, win::HWND edit, std::span<char> name,
                   bool ask);

// Saves the text of `edit` as the file named in `name`. With `ask`, the save dialog takes the
// name (proposing `name`) and an existing file is replaced only after the user agrees. Without
// it, a non-empty `where` is the file written (`name` then only names it in messages). Returns
// 1 when saved; 0 when cancelled, refused or failed, the file on disk then as it was.
int EditorSaveFile(GraphDocument& doc, win::HWND owner, win::HWND edit, std::span<char> name,
                   bool ask, const std::filesystem::path& where = {});
