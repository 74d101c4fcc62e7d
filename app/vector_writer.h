#pragma once
// The PDF and SVG writers, loaded from their module (platform/vector/vector_module.h) when the
// first vector file is to be written, so that a program drawing PNG files loads no Qt library.

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/vector_recording.h"
#include "platform/vector/vector_module.h"

class VectorWriter {
 public:
  // The module at `path`, its writers started. Nothing, with the reason in `error`, when it
  // cannot be loaded or was built for another version of the program.
  [[nodiscard]] static std::optional<VectorWriter> Load(const std::string& path,
                                                        std::string& error);
  // The module beside the running program (a build folder) or, installed, in the program's
  // library folder.
  [[nodiscard]] static std::optional<VectorWriter> LoadForProgram(std::string& error);

  // The file's bytes; nothing when the writer failed.
  [[nodiscard]] std::optional<std::string> Write(const gdi::VectorRecording& recording,
                                                 vector_output::VectorFileKind kind, int dpi,
                                                 const std::string& title) const;

 private:
  struct Unload {
    void operator()(void* handle) const;
  };
  struct EndSession {
    void (*end)(void*) = nullptr;
    void operator()(void* session) const { end(session); }
  };

  VectorWriter(std::unique_ptr<void, Unload> module, const vector_output::ModuleEntry& entry,
               std::unique_ptr<void, EndSession> session);

  // Declared before the session: the session ends before the module is let go.
  std::unique_ptr<void, Unload> module_;
  const vector_output::ModuleEntry* entry_;
  std::unique_ptr<void, EndSession> session_;
};
