#pragma once
// A data file read line by line through an 80-character buffer: a line of more than 79
// characters comes out as several lines, and the line end stays on the text read. A carriage
// return before the line feed counts as part of the line end (text-mode reading).

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kDataLineBufferSize = 80;

class DataFileLines {
 public:
  explicit DataFileLines(std::string_view contents) : contents_(contents) {}
  // The next line as a C string (cut at an embedded zero byte); false at the end of the file.
  bool Next(std::string& line);
  void Rewind() { pos_ = 0; }

 private:
  std::string_view contents_;
  std::size_t pos_ = 0;
};

[[nodiscard]] int CountDigits(std::string_view text);
