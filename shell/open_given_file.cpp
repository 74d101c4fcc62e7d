/*
 * Opens a file handed in from outside by choosing, from its ending and its #GRAPH line, either the
 * PCX picture load or one of three data loaders. Each load first records its command in the
 * document's display states, as the command dispatch records commands. After a data file loads
 * with result 0, the kind's draw command is posted, so the drawing happens in the window's normal
 * command handling.
 */
#include "shell/open_given_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "document/fixed_text.h"
#include "image/image_view.h"
#include "platform/files.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/graph_kinds.h"

namespace {

bool IsPcxName(const std::filesystem::path& file) {
  // Compared without regard to case, so "PIC.PCX" matches; a name with no extension gives an empty
  // ending.
  std::string ending = file.extension().string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending == ".pcx";
}

// The kind the file's #GRAPH line names; X/Y when it names none or cannot be read (the loader
// then reports why).
const GraphKindCommands& KindOfFile(const std::filesystem::path& file) {
  // Only the first 1 MiB is read to find the #GRAPH line.
  constexpr std::size_t kLookAt = 1 << 20;  // data files are far smaller
  const win::FileContents contents = win::ReadRegularFile(file, kLookAt);
  const DisplayState declared =
      contents.error == win::FileError::None ? DeclaredGraphKind(contents.bytes) : 0;
  if (const GraphKindCommands* kind = KindOfDraw(declared); kind && kind->load != 0)
    return *kind;
  return CommandsOf(GraphKind::kXYLine);
}

// As the command dispatch records a command before performing it.
void Record(GraphDocument& doc, int id) {
  doc.previousDisplayState = doc.displayState;
  doc.displayState = static_cast<DisplayState>(id);
}

}  // namespace

void OpenGivenFile(const CommandTarget& t, const std::filesystem::path& file) {
  GraphDocument& doc = t.doc;
  // Only the file name is stored, without its directory.
  StoreText(doc.filePath, file.filename().string());
  if (IsPcxName(file)) {
    // Without a reader and a view nothing happens, and no command is recorded either.
    if (!t.imageReader || !t.imageView) return;
    Record(doc, cmd::kLoadPcx);
    LoadPcxCommand(doc, t.window, file, *t.imageReader, *t.imageView);
    return;
  }
  const GraphKindCommands& kind = KindOfFile(file);
  Record(doc, kind.load);
  const auto drawId = static_cast<DisplayState>(kind.draw);
  std::int16_t result = 0;
  switch (kind.kind) {
    case GraphKind::kBar:
      result = LoadBarFile(doc, drawId, file);
      break;
    case GraphKind::kPie:
      result = LoadPieFile(doc, drawId, file);
      break;
    default:
      // Every kind other than bar and pie goes through the point loader.
      result = LoadPointFile(doc, drawId, file);
      break;
  }
  // The draw command is posted rather than run, so it is handled after the current message
  // returns.
  if (result == 0) win::PostMessage(t.window, win::WM_COMMAND, static_cast<win::WPARAM>(kind.draw), 0);
}
