#pragma once
// The document of one picture: defaults, the settings file, the data file through the loaders
// of Load data file, the settings of the command line and the expressions.

#include <optional>
#include <string>

#include "app/render_job.h"
#include "document/graph_document.h"

// Standard input, read once at most and kept for later jobs.
class StandardInput {
 public:
  // The whole input, or nothing when it is larger than `maxBytes` or cannot be read.
  const std::optional<std::string>& Contents(std::size_t maxBytes);
  // Whether Contents found the input larger than its limit.
  [[nodiscard]] bool TooLarge() const { return tooLarge_; }

 private:
  bool read_ = false;
  bool tooLarge_ = false;
  std::optional<std::string> contents_;
};

struct PreparedDocument {
  DisplayState graph = 0;  // the Draw id to draw
  std::string error;       // non-empty: the program's message; nothing is to be drawn
};

// Puts `doc` into the state the job describes. Errors are the program's message texts (the
// loaders' messages, "Unable to Open File: ...") or, for a missing settings file named by
// --config, the program's note about it.
[[nodiscard]] PreparedDocument PrepareDocument(GraphDocument& doc, const RenderJob& job,
                                               StandardInput& input);
