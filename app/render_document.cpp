/*
 * Fills a GraphDocument for one render job in a fixed order: defaults, then the settings file,
 * then the data file through the loader of its graph kind, then the job's own settings, then the
 * expressions. The first error stops the steps that follow and is returned with the graph kind
 * chosen so far. StandardInput reads standard input once and keeps the result, so "-" can be used
 * as the data path.
 */
#include "app/render_document.h"

#include <cstdio>
#include <filesystem>

#include "data_graphs/data_file_loaders.h"
#include "data_graphs/header_line.h"
#include "document/fixed_text.h"
#include "document/format_text.h"
#include "platform/files.h"
#include "shell/config_format.h"

namespace {

enum class Loader { Points, Bars, Pies };

Loader LoaderOf(DisplayState kind) {
  if (kind == display::kDrawBar) return Loader::Bars;
  if (kind == display::kDrawPie) return Loader::Pies;
  return Loader::Points;
}

std::string OpenError(Loader loader, const std::string& path) {
  // The bar loader uses its own wording for this message.
  return FormatText(loader == Loader::Bars ? " Cannot Open File: %s" : "Unable to Open File: %s",
                    path.c_str());
}

// The settings file: a named one must be read; ./vortelin.cfg is read when it is there.
std::string ReadSettings(GraphDocument& doc, const RenderJob& job) {
  // Without --config, a missing ./vortelin.cfg is no error; a file that is named must exist and be
  // read.
  const std::string path = job.configPath.value_or(kConfigFileName);
  if (!job.configPath) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
  }
  switch (ReadConfigFile(doc, path)) {
    case win::FileError::None:
      return {};
    case win::FileError::TooLarge:
      return FormatText("Config. File [%s] Too Large", path.c_str());
    default:
      return FormatText("Bad/Missing Config. File [%s]", path.c_str());
  }
}

// The data file through the loader of its graph kind; the kind comes from --graph, else from
// the file's GRAPH line, else the point-set loader finds it missing.
PreparedDocument LoadData(GraphDocument& doc, const RenderJob& job, StandardInput& input) {
  const std::string& path = *job.dataPath;
  std::optional<std::string> fromFile;
  // Points at whichever source is used, either the file read here or StandardInput's cached bytes,
  // so the code below handles both alike.
  const std::optional<std::string>* contents = &fromFile;
  // The window's limit and message: a file it would refuse is refused here as well.
  bool tooLarge = false;
  if (path == "-") {
    contents = &input.Contents(kDataFileLimit);
    tooLarge = input.TooLarge();
  } else {
    win::FileContents file = win::ReadRegularFile(path, kDataFileLimit);
    if (file.error == win::FileError::None) fromFile = std::move(file.bytes);
    tooLarge = file.error == win::FileError::TooLarge;
  }
  if (tooLarge) return {job.graph, DataFileTooLargeMessage(path)};
  DisplayState kind = job.graph;
  // Kind 0 means not chosen. The GRAPH line is consulted only when the bytes were read, and the
  // point loader is the fallback.
  if (kind == 0 && *contents) kind = DeclaredGraphKind(**contents);
  if (kind == 0) kind = display::kDrawXYLine;
  const Loader loader = LoaderOf(kind);
  // The kind is still resolved for an unreadable file, because it picks which loader's open
  // message is used.
  if (!*contents) return {kind, OpenError(loader, path)};

  // The path is stored only once the bytes are in hand.
  StoreText(doc.filePath, path);
  LoadOutcome outcome;
  switch (loader) {
    case Loader::Points:
      outcome = LoadPointData(doc, **contents, kind);
      break;
    case Loader::Bars:
      outcome = LoadBarData(doc, **contents, kind);
      break;
    case Loader::Pies:
      outcome = LoadPieData(doc, **contents, kind);
      break;
  }
  if (outcome.message == LoadOutcome::Message::Error) return {kind, outcome.text};
  return {kind, {}};
}

}  // namespace

// Later calls return the first result whatever maxBytes they pass. The result stays empty when the
// input exceeds the limit or a read error occurs.
const std::optional<std::string>& StandardInput::Contents(std::size_t maxBytes) {
  if (read_) return contents_;
  read_ = true;
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
    bytes.append(buffer, n);
    // More than maxBytes fails, but exactly maxBytes passes: with a limit of 100000, reads of
    // 65536 and then 34464 end at 100000 and are kept.
    if (bytes.size() > maxBytes) {
      tooLarge_ = true;
      return contents_;
    }
    // A short read means end of file or an error, and ferror below tells the two apart.
    if (n < sizeof buffer) break;
  }
  if (!std::ferror(stdin)) contents_ = std::move(bytes);
  return contents_;
}

PreparedDocument PrepareDocument(GraphDocument& doc, const RenderJob& job, StandardInput& input) {
  // The document is rebuilt from scratch, so nothing carries over from a previous job.
  doc = GraphDocument{};
  ResetDocumentDefaults(doc);
  PreparedDocument prepared{job.graph, ReadSettings(doc, job)};
  if (!prepared.error.empty()) return prepared;
  if (job.dataPath) {
    prepared = LoadData(doc, job, input);
    if (!prepared.error.empty()) return prepared;
  }
  // The job's settings run after the settings file and the data, so their values overwrite what
  // those set.
  for (const auto& setting : job.settings) setting(doc);

  // With no graph kind, expressions select the 2-D function graph; with neither, the kind stays 0.
  if (prepared.graph == 0) prepared.graph = job.expressions.empty() ? 0 : display::kDrawF2D;
  if (prepared.graph == display::kDrawG3D) {
    // The 3-D graph takes only the first expression, into slot 0.
    if (!job.expressions.empty()) StoreText(doc.expressions[0], job.expressions[0]);
  } else if (prepared.graph == display::kDrawF2D && !job.expressions.empty()) {
    // The 2-D function expressions go into slots 1 onward, leaving slot 0 untouched, and the count
    // is set to match.
    for (std::size_t k = 0; k < job.expressions.size(); ++k)
      StoreText(doc.expressions[k + 1], job.expressions[k]);
    doc.expressionCount = static_cast<std::int16_t>(job.expressions.size());
  }
  return prepared;
}
