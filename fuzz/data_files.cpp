// Any bytes as a data file, loaded by any of the three loaders for any graph kind: the load
// must not crash, must keep the data-set counts valid, must leave every title terminated, and
// must not touch fields that no data file sets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/require.h"
#include "data_graphs/data_file_loaders.h"

namespace {

// The documents are made once and copied over for each input: resetting a document walks all
// its data arrays, which cost most of the time per input.
const GraphDocument& Defaults() {
  static const std::unique_ptr<GraphDocument> defaults = [] {
    auto doc = std::make_unique<GraphDocument>();
    ResetDocumentDefaults(*doc);
    StoreText(doc->filePath, "FUZZ.DAT");
    return doc;
  }();
  return *defaults;
}

template <std::size_t N>
bool Terminated(const FixedText<N>& text) {
  return TextOf(text).size() < N;
}

bool SameUntouchedFields(const GraphDocument& a, const GraphDocument& b) {
  return a.expressions == b.expressions && a.promptText == b.promptText &&
         a.scratchText == b.scratchText && a.filePath == b.filePath && a.zMin == b.zMin &&
         a.zMax == b.zMax && a.pieRadius == b.pieRadius && a.paintColor == b.paintColor &&
         a.textForegroundColor == b.textForegroundColor && a.printType == b.printType &&
         a.displayState == b.displayState && a.fillPatternBits == b.fillPatternBits &&
         a.annotationCount == b.annotationCount && a.itemTitles[0] == b.itemTitles[0] &&
         a.itemTitles[11] == b.itemTitles[11] && a.legendTitles[0] == b.legendTitles[0] &&
         a.variableX == b.variableX && a.xValues[0] == b.xValues[0] &&
         a.chartValues[0] == b.chartValues[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  constexpr DisplayState kKinds[] = {221, 222, 223, 224, 225, 226, 227, 228, 0, -228, 32767};
  const std::uint8_t selector = data[0];
  const DisplayState kind = kKinds[(selector / 3) % std::size(kKinds)];
  const std::string_view contents(reinterpret_cast<const char*>(data + 1), size - 1);

  static const auto doc = std::make_unique<GraphDocument>();
  *doc = Defaults();
  // Start from different valid bar layouts: the loaders must keep the counts valid from any.
  doc->barGroupCount = static_cast<std::int16_t>(1 + selector % 3);
  doc->samplesPerGroup = static_cast<std::int16_t>(kChartCapacity / doc->barGroupCount);
  static const auto before = std::make_unique<GraphDocument>();
  *before = *doc;

  LoadOutcome outcome;
  switch (selector % 3) {
    case 0:
      outcome = LoadPointData(*doc, contents, kind);
      break;
    case 1:
      outcome = LoadBarData(*doc, contents, kind);
      break;
    default:
      outcome = LoadPieData(*doc, contents, kind);
      break;
  }

  Require(outcome.result == 0 || outcome.result == -1);
  Require(!outcome.text.empty());
  Require(DataSetCountsValid(*doc));
  Require(doc->pointCount <= 999);
  Require(Terminated(doc->mainTitle) && Terminated(doc->horizontalTitle) &&
          Terminated(doc->verticalTitle));
  for (const TitleSlot& slot : doc->itemTitles)
    Require(Terminated(slot) && TextOf(slot).size() <= 16);
  for (const TitleSlot& slot : doc->legendTitles) Require(Terminated(slot));
  Require(SameUntouchedFields(*doc, *before));
  return 0;
}
