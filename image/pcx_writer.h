#pragma once
// The PCX writer and the clipboard copy: what the main window's client area shows at this
// moment, saved as a 16-colour PCX file (four planes of one bit) or put on the clipboard.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "document/graph_document.h"
#include "platform/handles.h"

// Save PCX file: the name the save dialog proposes is the loaded picture's, kept in filePath,
// or "NONAME.PCX".
void ProposePcxName(GraphDocument& doc);
// Save PCX file, once the save dialog has confirmed `file`: asks before replacing a file,
// saves, and says so.
void SavePcxCommand(GraphDocument& doc, win::HWND window, const std::filesystem::path& file);

// Saves the client area of `window` to `fileName`: 0 when the file was written, -1 otherwise
// (after a message). The file is replaced only when the whole picture was written.
int SavePcx(GraphDocument& doc, std::string_view fileName, win::HWND window);

// Appends one plane line in run-length code to `out`; returns the number of bytes appended.
// A group of n + 1 equal bytes (n up to 63) is written as a run of n followed by its last byte
// as the start of the next group; single bytes of 0xC0 and more get the prefix 0xC1.
int EncodeLine(std::span<const std::uint8_t> line, std::string& out);

// Command 3003: the client area as a bitmap on the clipboard; nothing is shown in any case.
void CopyToClipboard(win::HWND window);
