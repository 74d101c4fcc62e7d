// Any bytes as the settings file: reading must not crash or change anything but the kept
// settings, and whatever it read must save and read back to the same file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "document/graph_document.h"
#include "shell/config_format.h"

namespace {

// The documents are made once and copied over for each input: resetting a document walks all
// its data arrays, which cost most of the time per input.
const GraphDocument& Defaults() {
  static const std::unique_ptr<GraphDocument> defaults = [] {
    auto doc = std::make_unique<GraphDocument>();
    ResetDocumentDefaults(*doc);
    return doc;
  }();
  return *defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const auto doc = std::make_unique<GraphDocument>();
  *doc = Defaults();
  ParseConfig(*doc, text);
  Require(doc->paintColor == 15 && doc->pointCount == 100 && doc->lastGraphKind == 0 &&
          doc->displayState == display::kStartScreen);

  const std::string saved = FormatConfig(*doc);
  static const auto again = std::make_unique<GraphDocument>();
  *again = Defaults();
  ParseConfig(*again, saved);
  Require(FormatConfig(*again) == saved);
  return 0;
}
