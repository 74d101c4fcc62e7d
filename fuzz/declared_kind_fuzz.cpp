// Any bytes as a file given to the program from outside (its command line, a drop, a file
// manager): the graph kind read from the file's #GRAPH line chooses the loader, as it does for
// the window and the renderer. The look at the header must agree with the loader it chooses:
// a file the loader accepts declared its kind, and a file the look found a kind in is never
// refused for declaring none (unless the loader stopped reading before that line).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/require.h"
#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "resources/graph_kinds.h"

namespace {

const GraphDocument& Defaults() {
  static const std::unique_ptr<GraphDocument> defaults = [] {
    auto doc = std::make_unique<GraphDocument>();
    ResetDocumentDefaults(*doc);
    StoreText(doc->filePath, "GIVEN.DAT");
    return doc;
  }();
  return *defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const DisplayState declared = DeclaredGraphKind(contents);
  const GraphKindCommands* kind = KindOfDraw(declared);
  Require(declared == 0 || (kind && kind->load != 0));  // only kinds that have data files
  if (!kind) kind = &CommandsOf(GraphKind::kXYLine);

  static const auto doc = std::make_unique<GraphDocument>();
  *doc = Defaults();
  const auto drawId = static_cast<DisplayState>(kind->draw);
  LoadOutcome outcome;
  switch (kind->kind) {
    case GraphKind::kBar:
      outcome = LoadBarData(*doc, contents, drawId);
      break;
    case GraphKind::kPie:
      outcome = LoadPieData(*doc, contents, drawId);
      break;
    default:
      outcome = LoadPointData(*doc, contents, drawId);
      break;
  }
  if (outcome.result == 0) Require(declared == drawId);
  // The pie loader stops reading at its tenth value: a GRAPH line after that is not seen.
  const bool pieStoppedEarly = kind->kind == GraphKind::kPie && doc->sliceCount == 10;
  if (outcome.text == "Graph Type Not Specified!") Require(declared == 0 || pieStoppedEarly);
  return 0;
}
