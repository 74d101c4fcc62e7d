// The module's one exported function (vector_module.h): the writers of vector_files.h behind a
// table of plain functions.

#include "platform/vector/vector_module.h"

#include <exception>
#include <memory>
#include <optional>

#include "platform/vector/gui_session.h"
#include "platform/vector/vector_files.h"

namespace {

using vector_output::GuiSession;
using vector_output::VectorFileKind;

// Exceptions must not cross the C boundary, so a session that fails to construct is reported as
// null.
void* BeginSession() {
  try {
    // Ownership crosses the C boundary here and comes back in EndSession.
    return std::make_unique<GuiSession>().release();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Wrapping the pointer in a unique_ptr destroys the session at the end of the scope; a null
// session does nothing.
void EndSession(void* session) {
  const std::unique_ptr<GuiSession> owned(static_cast<GuiSession*>(session));
}

bool Write(const gdi::VectorRecording& recording, VectorFileKind kind, int dpi, const char* title,
           std::string& bytes) {
  try {
    // Any kind other than Pdf writes SVG, and dpi is then ignored.
    const std::optional<std::string> file =
        kind == VectorFileKind::Pdf ? vector_output::PdfOfRecording(recording, dpi, title)
                                    : vector_output::SvgOfRecording(recording, title);
    if (!file) return false;
    // On failure bytes is left as it was, since it is assigned only here.
    bytes = *file;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The interface and recording-size fields let a loading program refuse a module built against a
// different table or recording layout.
constexpr vector_output::ModuleEntry kEntry{vector_output::kModuleInterface,
                                            sizeof(gdi::VectorRecording),
                                            VORTELIN_VERSION,
                                            BeginSession,
                                            EndSession,
                                            Write};

}  // namespace

extern "C" __attribute__((visibility("default"))) const vector_output::ModuleEntry*
vortelin_vector_module() {
  // The table is a static object, so the pointer stays valid for as long as the module is loaded.
  return &kEntry;
}
