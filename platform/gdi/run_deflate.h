#pragma once
// A zlib stream for data made of runs of one byte, as rows of palette indexes are: every run is
// a literal followed by copies of the byte before (distance 1), in blocks with Huffman codes
// fitted to each block. A run costs a few operations however long it is, where a general
// compressor looks at every byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

class RunDeflater {
 public:
  // Appends the stream to the end of `out` as data is added.
  explicit RunDeflater(std::string& out);

  void Add(const std::uint8_t* data, std::size_t size);
  // Writes the last block and the checksum; nothing may be added afterwards.
  void Finish();

 private:
  void PutCopies(std::size_t count);  // `count` copies of the byte before
  void AddToChecksum(std::uint8_t byte, std::size_t count);
  void WriteBlock(bool last);

  std::string& out_;
  std::vector<std::uint16_t> symbols_;  // a byte, or 256 + the length of a copy
  std::uint64_t bitBuffer_ = 0;
  int bitCount_ = 0;
  int last_ = -1;  // the byte added last, -1 before the first
  std::uint32_t adlerA_ = 1;
  std::uint32_t adlerB_ = 0;
  friend class BitWriter;
};

}  // namespace gdi
