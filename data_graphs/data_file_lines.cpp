/*
 * Splits a file's contents into lines the way a fixed 80-byte line buffer would, and counts the
 * digits in a text.
 */
#include "data_graphs/data_file_lines.h"

bool DataFileLines::Next(std::string& line) {
  if (pos_ >= contents_.size()) return false;
  line.clear();
  // A 200-character line plus its line feed comes out as pieces of 79, 79 and 43 characters.
  while (line.size() < kDataLineBufferSize - 1 && pos_ < contents_.size()) {
    char c = contents_[pos_++];
    if (c == '\r' && pos_ < contents_.size() && contents_[pos_] == '\n') c = contents_[pos_++];
    line += c;
    if (c == '\n') break;
  }
  const std::size_t zero = line.find('\0');
  if (zero != std::string::npos) line.resize(zero);
  return true;
}

int CountDigits(std::string_view text) {
  int digits = 0;
  for (char c : text) digits += (c >= '0' && c <= '9') ? 1 : 0;
  return digits;
}
