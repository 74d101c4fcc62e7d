#include "platform/gdi/run_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>

namespace gdi {
namespace {

constexpr std::uint32_t kAdlerBase = 65521;
constexpr std::size_t kLongestCopy = 258;
constexpr std::size_t kBlockSymbols = 32768;
constexpr std::size_t kLiteralLengthCodes = 286;
constexpr int kLongestCode = 15;
constexpr int kLongestLengthCode = 7;  // of the code that sends the code lengths

// Length codes 257..285: the shortest length of each and its number of extra bits.
struct LengthCode {
  std::uint16_t base;
  std::uint8_t extraBits;
};
constexpr std::array<LengthCode, 29> kLengthCodes{{
    {3, 0},   {4, 0},   {5, 0},   {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},
    {11, 1},  {13, 1},  {15, 1},  {17, 1},  {19, 2},  {23, 2},  {27, 2},  {31, 2},
    {35, 3},  {43, 3},  {51, 3},  {59, 3},  {67, 4},  {83, 4},  {99, 4},  {115, 4},
    {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0},
}};
// The order in which the lengths of the code-length code are sent.
constexpr std::array<std::uint8_t, 19> kLengthCodeOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                        11, 4,  12, 3, 13, 2, 14, 1, 15};

std::size_t LengthCodeOf(std::size_t length) {
  std::size_t code = kLengthCodes.size() - 1;
  while (kLengthCodes[code].base > length) --code;
  return code;
}

// The end of the run of `value` that starts at `from`, eight bytes compared at a time.
std::size_t RunEnd(const std::uint8_t* data, std::size_t from, std::size_t size,
                   std::uint8_t value) {
  const std::uint64_t pattern = 0x0101010101010101ULL * value;
  std::size_t at = from;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + at, sizeof word);
    if (word != pattern) break;
  }
  while (at < size && data[at] == value) ++at;
  return at;
}

// n (n + 1) / 2 modulo the checksum's base, without overflow for any size_t.
std::uint64_t TriangleMod(std::size_t n) {
  const std::uint64_t a = n % 2 == 0 ? (n / 2) % kAdlerBase : n % kAdlerBase;
  const std::uint64_t b = n % 2 == 0 ? (n + 1) % kAdlerBase : ((n + 1) / 2) % kAdlerBase;
  return a * b % kAdlerBase;
}

// Huffman code lengths for the counts, none longer than `limit`. A single used symbol gets
// length 1. Counts are halved until the longest code fits, which costs little in size.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint32_t> counts, int limit) {
  std::vector<std::uint8_t> lengths(counts.size(), 0);
  for (;;) {
    struct Node {
      std::uint64_t count;
      int index;
    };
    const auto heavier = [](const Node& a, const Node& b) {
      return a.count != b.count ? a.count > b.count : a.index > b.index;
    };
    std::priority_queue<Node, std::vector<Node>, decltype(heavier)> queue(heavier);
    std::vector<int> parent;
    for (std::size_t s = 0; s < counts.size(); ++s)
      if (counts[s] > 0) {
        queue.push({counts[s], static_cast<int>(parent.size())});
        parent.push_back(-1);
      }
    const std::size_t leaves = parent.size();
    if (leaves == 0) return lengths;
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      const int joined = static_cast<int>(parent.size());
      parent.push_back(-1);
      parent[static_cast<std::size_t>(a.index)] = joined;
      parent[static_cast<std::size_t>(b.index)] = joined;
      queue.push({a.count + b.count, joined});
    }
    int longest = 0;
    std::size_t leaf = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
      if (counts[s] == 0) continue;
      int depth = 0;
      for (int at = parent[leaf++]; at >= 0; at = parent[static_cast<std::size_t>(at)]) ++depth;
      lengths[s] = static_cast<std::uint8_t>(std::max(depth, 1));
      longest = std::max(longest, depth);
    }
    if (longest <= limit) return lengths;
    for (auto& c : counts)
      if (c > 0) c = (c + 1) / 2;
  }
}

// Canonical codes for the lengths, as the format defines them, bit-reversed: the stream sends a
// code's first bit first from the low end of each byte.
std::vector<std::uint16_t> CodesOf(const std::vector<std::uint8_t>& lengths) {
  std::array<std::uint16_t, kLongestCode + 2> perLength{};
  for (const auto l : lengths) ++perLength[l];
  perLength[0] = 0;
  std::array<std::uint16_t, kLongestCode + 2> next{};
  std::uint16_t code = 0;
  for (int bits = 1; bits <= kLongestCode; ++bits) {
    code = static_cast<std::uint16_t>((code + perLength[static_cast<std::size_t>(bits - 1)]) << 1);
    next[static_cast<std::size_t>(bits)] = code;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    if (lengths[s] == 0) continue;
    const unsigned code = next[lengths[s]]++;
    unsigned reversed = 0;
    for (int i = 0; i < lengths[s]; ++i) reversed |= ((code >> i) & 1U) << (lengths[s] - 1 - i);
    codes[s] = static_cast<std::uint16_t>(reversed);
  }
  return codes;
}

}  // namespace

// Bits go out from the low end of each byte.
class BitWriter {
 public:
  explicit BitWriter(RunDeflater& d) : d_(d) {}
  void Bits(std::uint32_t bits, int count) {
    d_.bitBuffer_ |= static_cast<std::uint64_t>(bits) << d_.bitCount_;
    d_.bitCount_ += count;
    while (d_.bitCount_ >= 8) {
      d_.out_ += static_cast<char>(d_.bitBuffer_ & 0xFF);
      d_.bitBuffer_ >>= 8;
      d_.bitCount_ -= 8;
    }
  }
  void Code(std::uint32_t reversedCode, int length) { Bits(reversedCode, length); }
  void ToByte() {
    if (d_.bitCount_ > 0) Bits(0, 8 - d_.bitCount_);
  }

 private:
  RunDeflater& d_;
};

RunDeflater::RunDeflater(std::string& out) : out_(out) {
  out_ += '\x78';  // deflate with a 32 KB window
  out_ += '\x01';  // fastest; the pair is a multiple of 31 as the format asks
  symbols_.reserve(kBlockSymbols + kLongestCopy);
}

void RunDeflater::PutCopies(std::size_t count) {
  while (count >= 3) {
    const std::size_t length = std::min(count, kLongestCopy);
    symbols_.push_back(static_cast<std::uint16_t>(256 + length));
    count -= length;
  }
  for (; count > 0; --count) symbols_.push_back(static_cast<std::uint16_t>(last_));
}

void RunDeflater::AddToChecksum(std::uint8_t byte, std::size_t count) {
  if (count <= 16) {  // most runs of a picture are short: no division
    for (std::size_t i = 0; i < count; ++i) {
      adlerA_ += byte;
      adlerB_ += adlerA_;
    }
    if (adlerA_ >= kAdlerBase) adlerA_ -= kAdlerBase;
    adlerB_ %= kAdlerBase;
    return;
  }
  // After `count` equal bytes: a grows by count * byte, b by count * a + byte * (1 + .. + count).
  const std::uint64_t n = count % kAdlerBase;
  const std::uint64_t b = adlerB_ + n * adlerA_ + byte * TriangleMod(count);
  adlerA_ = static_cast<std::uint32_t>((adlerA_ + n * byte) % kAdlerBase);
  adlerB_ = static_cast<std::uint32_t>(b % kAdlerBase);
}

void RunDeflater::Add(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at < size;) {
    const std::uint8_t value = data[at];
    const std::size_t end = RunEnd(data, at + 1, size, value);
    std::size_t copies = end - at;
    AddToChecksum(value, copies);
    if (last_ != value) {
      symbols_.push_back(value);
      last_ = value;
      --copies;
    }
    PutCopies(copies);
    if (symbols_.size() >= kBlockSymbols) WriteBlock(false);
    at = end;
  }
}

void RunDeflater::WriteBlock(bool last) {
  std::vector<std::uint32_t> counts(kLiteralLengthCodes, 0);
  bool anyCopy = false;
  for (const auto s : symbols_) {
    if (s < 256) {
      ++counts[s];
    } else {
      ++counts[257 + LengthCodeOf(s - 256U)];
      anyCopy = true;
    }
  }
  counts[256] = 1;  // the end of the block
  const std::vector<std::uint8_t> lengths = CodeLengths(counts, kLongestCode);
  const std::vector<std::uint16_t> codes = CodesOf(lengths);
  std::size_t literalCodes = kLiteralLengthCodes;
  while (literalCodes > 257 && lengths[literalCodes - 1] == 0) --literalCodes;

  // The code lengths of both codes (one distance code, distance 1, of one bit), run-length
  // coded with symbols 16 (repeat the last 3..6 times), 17 (3..10 zeros), 18 (11..138 zeros).
  std::vector<std::uint8_t> all(lengths.begin(), lengths.begin() + static_cast<long>(literalCodes));
  all.push_back(anyCopy ? 1 : 0);
  struct LengthSymbol {
    std::uint8_t symbol, extra;
  };
  std::vector<LengthSymbol> sent;
  for (std::size_t i = 0; i < all.size();) {
    std::size_t run = 1;
    while (i + run < all.size() && all[i + run] == all[i]) ++run;
    if (all[i] == 0 && run >= 3) {
      const std::size_t n = std::min<std::size_t>(run, 138);
      if (n >= 11)
        sent.push_back({18, static_cast<std::uint8_t>(n - 11)});
      else
        sent.push_back({17, static_cast<std::uint8_t>(n - 3)});
      i += n;
    } else if (all[i] != 0 && run >= 4) {
      sent.push_back({all[i], 0});
      const std::size_t n = std::min<std::size_t>(run - 1, 6);
      sent.push_back({16, static_cast<std::uint8_t>(n - 3)});
      i += 1 + n;
    } else {
      sent.push_back({all[i], 0});
      ++i;
    }
  }
  std::vector<std::uint32_t> lengthCounts(19, 0);
  for (const auto& s : sent) ++lengthCounts[s.symbol];
  // A code of one symbol is incomplete, which the format refuses for this code: add a second.
  if (std::count_if(lengthCounts.begin(), lengthCounts.end(), [](auto c) { return c > 0; }) < 2)
    ++lengthCounts[lengthCounts[0] > 0 ? 1 : 0];
  const std::vector<std::uint8_t> lengthLengths = CodeLengths(lengthCounts, kLongestLengthCode);
  const std::vector<std::uint16_t> lengthCodes = CodesOf(lengthLengths);
  std::size_t lengthsSent = 19;
  while (lengthsSent > 4 && lengthLengths[kLengthCodeOrder[lengthsSent - 1]] == 0) --lengthsSent;

  BitWriter bits(*this);
  bits.Bits(last ? 1 : 0, 1);
  bits.Bits(2, 2);  // Huffman codes of its own
  bits.Bits(static_cast<std::uint32_t>(literalCodes - 257), 5);
  bits.Bits(0, 5);  // one distance code
  bits.Bits(static_cast<std::uint32_t>(lengthsSent - 4), 4);
  for (std::size_t i = 0; i < lengthsSent; ++i) bits.Bits(lengthLengths[kLengthCodeOrder[i]], 3);
  for (const auto& s : sent) {
    bits.Code(lengthCodes[s.symbol], lengthLengths[s.symbol]);
    if (s.symbol == 16) bits.Bits(s.extra, 2);
    if (s.symbol == 17) bits.Bits(s.extra, 3);
    if (s.symbol == 18) bits.Bits(s.extra, 7);
  }
  for (const auto s : symbols_) {
    if (s < 256) {
      bits.Code(codes[s], lengths[s]);
      continue;
    }
    const std::size_t length = s - 256U;
    const std::size_t code = LengthCodeOf(length);
    bits.Code(codes[257 + code], lengths[257 + code]);
    bits.Bits(static_cast<std::uint32_t>(length - kLengthCodes[code].base),
              kLengthCodes[code].extraBits);
    bits.Code(0, 1);  // distance 1
  }
  bits.Code(codes[256], lengths[256]);
  symbols_.clear();
}

void RunDeflater::Finish() {
  WriteBlock(true);
  BitWriter(*this).ToByte();
  for (int shift = 24; shift >= 0; shift -= 8)
    out_ += static_cast<char>((((adlerB_ << 16) | adlerA_) >> shift) & 0xFF);
}

}  // namespace gdi
