// vortelin-render: graphs from the command line, drawn by the program's own window code on the
// headless backend. See RenderUsage() for the options.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_renderer.h"
#include "app/program_options.h"
#include "app/render_document.h"
#include "app/render_job.h"
#include "app/render_output.h"
#include "platform/files.h"
#include "shell/program_document.h"

namespace {

// Exit codes as RenderUsage describes them. A jobs file returns the largest code among its jobs,
// so a usage error outranks a program error.
constexpr int kDone = 0;
constexpr int kProgramError = 1;
constexpr int kUsageError = 2;
// Size limit handed to ReadRegularFile for the jobs file: 16 << 20 bytes, that is 16 MiB.
constexpr std::size_t kLargestJobsFile = 16u << 20;

struct JobResult {
  int status = kDone;
  std::string message;
};

// The PDF and SVG writers, loaded at the first vector file.
using Writer = std::optional<VectorWriter>;

// Checks the extension first, so a wrong one is a usage error before the document is touched; it
// then prepares the document, draws it and writes the file. The vector writer is loaded only at
// the first vector output and kept in the caller's writer for later jobs. A failed load leaves the
// writer empty, so the next vector job tries again.
JobResult RunJob(BatchRenderer& renderer, GraphDocument& doc, const RenderJob& job,
                 StandardInput& input, Writer& writer) {
  const std::optional<RenderFormat> format = FormatOfOutput(job.output);
  if (!format)
    return {kUsageError, "the output file must end in .png, .pdf or .svg: " + job.output};
  const PreparedDocument prepared = PrepareDocument(doc, job, input);
  if (!prepared.error.empty()) return {kProgramError, prepared.error};
  if (prepared.graph == 0) return {kUsageError, "nothing to draw: give --graph, --data or --expr"};
  const bool vectors = IsVectorFormat(*format);
  const std::string error = renderer.Draw(job.size, prepared.graph, vectors);
  if (!error.empty()) return {kProgramError, error};
  if (vectors && !writer) {
    std::string loadError;
    writer = VectorWriter::LoadForProgram(loadError);
    if (!writer) return {kProgramError, loadError};
  }
  // PNG needs no writer, so a null pointer is passed when none has been loaded.
  if (!SaveRender(renderer.Pixels(), renderer.Vectors(), job.output, *format,
                  writer ? &*writer : nullptr))
    return {kProgramError, "cannot write " + job.output};
  return {};
}

int RunJobsFile(const std::string& path, const std::vector<std::string>& common) {
  const win::FileContents file = win::ReadRegularFile(path, kLargestJobsFile);
  if (file.error != win::FileError::None) {
    std::fprintf(stderr, "vortelin-render: cannot read the jobs file %s\n", path.c_str());
    return kUsageError;
  }
  // Every job shares one document, renderer, standard input and writer, so standard input is read
  // once and the writer is loaded once.
  GraphDocument& doc = TheDocument();
  BatchRenderer renderer(doc);
  StandardInput input;
  Writer writer;
  int worst = kDone;
  std::size_t start = 0;
  // lineNumber rises on every pass, skipped lines included, so messages name the file's real line.
  // A final newline leaves start at the end and adds no empty job.
  for (int lineNumber = 1; start < file.bytes.size(); ++lineNumber) {
    std::size_t end = file.bytes.find('\n', start);
    if (end == std::string::npos) end = file.bytes.size();
    const std::string_view line(file.bytes.data() + start, end - start);
    start = end + 1;
    const std::optional<std::vector<std::string>> words = SplitJobLine(line);
    JobResult result;
    if (!words) {
      result = {kUsageError, "a quote is not closed"};
    } else if (words->empty() || (*words)[0].starts_with('#')) {
      continue;
    } else {
      // The common options come first, so the job's own options follow them and, where a later
      // value wins, override them.
      std::vector<std::string> args = common;
      args.insert(args.end(), words->begin(), words->end());
      const ParsedCommandLine parsed = ParseRenderArguments(args, true);
      result = parsed.usageError.empty() ? RunJob(renderer, doc, parsed.job, input, writer)
                                         : JobResult{kUsageError, parsed.usageError};
    }
    if (result.status != kDone) {
      std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineNumber, result.message.c_str());
      worst = std::max(worst, result.status);
    }
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseRenderArguments(args);
  if (!parsed.usageError.empty()) {
    std::fprintf(stderr, "vortelin-render: %s\n", parsed.usageError.c_str());
    return kUsageError;
  }
  if (parsed.help) {
    std::fputs(RenderUsage(), stdout);
    return kDone;
  }
  if (parsed.version) {
    std::printf("vortelin-render %s\n", ProgramVersion());
    return kDone;
  }
  if (parsed.jobsPath) {
    // The other options of the command line stand before each job's own.
    std::vector<std::string> common;
    // Drops --jobs and the word after it; the rest were already checked by the parse above.
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--jobs") {
        ++i;
        continue;
      }
      common.push_back(args[i]);
    }
    return RunJobsFile(*parsed.jobsPath, common);
  }
  GraphDocument& doc = TheDocument();
  BatchRenderer renderer(doc);
  StandardInput input;
  Writer writer;
  const JobResult result = RunJob(renderer, doc, parsed.job, input, writer);
  if (result.status != kDone)
    std::fprintf(stderr, "vortelin-render: %s\n", result.message.c_str());
  return result.status;
}
