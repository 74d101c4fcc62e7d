#pragma once
// The vector writers as a module the renderer loads only when it writes a PDF or SVG file, so
// that drawing a PNG loads no Qt library. The module exports one C function, kEntryName, that
// hands back the table below; the table's first fields tell a program whether the module was
// built with it. No Qt here.

#include <cstddef>
#include <string>

#include "platform/gdi/vector_recording.h"

namespace vector_output {

// Raised whenever the table or what it passes changes.
inline constexpr int kModuleInterface = 1;
inline constexpr const char* kEntryName = "vortelin_vector_module";
inline constexpr const char* kModuleFileName = "vortelin-vector.so";

enum class VectorFileKind { Pdf, Svg };

struct ModuleEntry {
  int interfaceVersion;  // kModuleInterface of the module's build
  std::size_t recordingSize;  // sizeof(gdi::VectorRecording) of the module's build
  const char* programVersion;
  // What the writers need (a Qt application without a display); handed back to EndSession.
  void* (*BeginSession)();
  void (*EndSession)(void* session);
  // The file's bytes for the recording (PDF at `dpi` device pixels an inch); false when the
  // writer failed. Never throws.
  bool (*Write)(const gdi::VectorRecording& recording, VectorFileKind kind, int dpi,
                const char* title, std::string& bytes);
};

using ModuleEntryFunction = const ModuleEntry* (*)();

}  // namespace vector_output
