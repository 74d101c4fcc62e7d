// Loading the largest point-set data file (999 points), from memory and from disk.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data_graphs/data_file_loaders.h"

namespace {

std::string LargestPointFile() {
  // Three header lines come first, then 999 points: x is i + 0.125, y is i * 0.731 - 40 and the
  // symbol is '*' for the first 500 and 'o' after. For example, i = 1 gives "1.125 -39.269000 *".
  std::string text = "#GRAPH = XY\n#MAIN=Benchmark^\n#OPTION=GRID^CONN^SYM^AUTO^\n";
  char line[80];
  for (int i = 1; i <= 999; ++i) {
    std::snprintf(line, sizeof line, "%d.125 %.6f %c\n", i, i * 0.731 - 40.0, i <= 500 ? '*' : 'o');
    text += line;
  }
  return text;
}

void BM_LoadPointData999(benchmark::State& state) {
  const std::string contents = LargestPointFile();
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  // The same document is loaded over in every round, and each round checks that all 999 points
  // arrived.
  for (auto _ : state) {
    LoadOutcome outcome = LoadPointData(*doc, contents, display::kDrawXYLine);
    benchmark::DoNotOptimize(outcome);
    if (doc->pointCount != 999) state.SkipWithError("not all points loaded");
  }
  // Counting the text's bytes for each round makes the report a load throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * contents.size()));
}
BENCHMARK(BM_LoadPointData999);

void BM_ReadAndLoadPointFile999(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "vortelin_bench_999.dat";
  { std::ofstream(path, std::ios::binary) << LargestPointFile(); }
  auto doc = std::make_unique<GraphDocument>();
  ResetDocumentDefaults(*doc);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    LoadOutcome outcome = LoadPointData(*doc, contents, display::kDrawXYLine);
    benchmark::DoNotOptimize(outcome);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadAndLoadPointFile999);

}  // namespace
