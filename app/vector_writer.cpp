/*
 * Loads the PDF and SVG writer module with dlopen and checks that its entry describes this very
 * program. It then holds the module, its entry table and an open session together, and Write hands
 * each recording to the module's entry. LoadForProgram finds the module beside the running
 * executable and passes it to Load, which makes the checks.
 */
#include "app/vector_writer.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/program_options.h"

namespace {

namespace fs = std::filesystem;

std::string LastLoadError() {
  const char* text = dlerror();
  return text ? text : "unknown error";
}

}  // namespace

void VectorWriter::Unload::operator()(void* handle) const { dlclose(handle); }

VectorWriter::VectorWriter(std::unique_ptr<void, Unload> module,
                           const vector_output::ModuleEntry& entry,
                           std::unique_ptr<void, EndSession> session)
    : module_(std::move(module)), entry_(&entry), session_(std::move(session)) {}

std::optional<VectorWriter> VectorWriter::Load(const std::string& path, std::string& error) {
  // Clears any earlier dlerror text so that LastLoadError reports this load's failure.
  dlerror();
  // Qt keeps threads and handlers of its own after the session ends: the module stays mapped
  // until the process ends.
  std::unique_ptr<void, Unload> module(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
  if (!module) {
    error = "cannot load the PDF and SVG writers: " + LastLoadError();
    return std::nullopt;
  }
  const auto entryFunction = reinterpret_cast<vector_output::ModuleEntryFunction>(
      dlsym(module.get(), vector_output::kEntryName));
  const vector_output::ModuleEntry* entry = entryFunction ? entryFunction() : nullptr;
  // The recording size and the program version must match exactly, because the recording is passed
  // across as the program's own struct.
  if (entry == nullptr || entry->interfaceVersion != vector_output::kModuleInterface ||
      entry->recordingSize != sizeof(gdi::VectorRecording) || entry->programVersion == nullptr ||
      std::strcmp(entry->programVersion, ProgramVersion()) != 0) {
    error = path + " is not the PDF and SVG writer of this vortelin-render";
    return std::nullopt;
  }
  // The session is ended through the module's own EndSession when the writer is destroyed.
  std::unique_ptr<void, EndSession> session(entry->BeginSession(), EndSession{entry->EndSession});
  if (!session) {
    error = "cannot start the PDF and SVG writers";
    return std::nullopt;
  }
  return VectorWriter(std::move(module), *entry, std::move(session));
}

std::optional<VectorWriter> VectorWriter::LoadForProgram(std::string& error) {
  std::error_code failed;
  // On Linux, /proc/self/exe gives the executable's real path, whatever the current directory is.
  const fs::path program = fs::read_symlink("/proc/self/exe", failed);
  if (failed) {
    error = "cannot find the PDF and SVG writers: the program's own path is unknown";
    return std::nullopt;
  }
  const fs::path folder = program.parent_path();
  const fs::path places[] = {folder / vector_output::kModuleFileName,
                             folder / VORTELIN_MODULE_FOLDER / vector_output::kModuleFileName};
  // The first place holding a regular file is loaded, even if loading it then fails. An error
  // while testing a place counts as absent.
  for (const fs::path& place : places) {
    if (fs::is_regular_file(place, failed)) return Load(place.lexically_normal().string(), error);
  }
  error = "the PDF and SVG writers are not installed: no " +
          places[1].lexically_normal().string();
  return std::nullopt;
}

std::optional<std::string> VectorWriter::Write(const gdi::VectorRecording& recording,
                                               vector_output::VectorFileKind kind, int dpi,
                                               const std::string& title) const {
  std::string bytes;
  // The module fills bytes, and a false return gives nothing.
  if (!entry_->Write(recording, kind, dpi, title.c_str(), bytes)) return std::nullopt;
  return bytes;
}
