// Evaluates any bytes both ways, through an ExpressionCache and through EvaluateExpression, which
// scans the text on every call, and requires the same outcome each time: the same value bit for
// bit, the same status, the same text afterwards and the same calculation error, if any.
//
// Input: one byte choosing X and Y, then (for a choice of "raw") eight bytes of each, then up to
// six texts separated by newlines. The texts are evaluated in turn, several rounds, through one
// cache of fewer entries, so entries are found, replaced and found again:
//   1. each text in a buffer of exactly its bytes (no terminator, so reading past it is caught);
//   2. the same buffers again, now upper-cased where round 1 succeeded, at other values;
//   3. each text as first given, zero-terminated, with other bytes after the terminator;
//   4. the buffers of round 1 with one byte changed, as a caller editing a text in place.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "document/recovery.h"
#include "expression/evaluate_expression.h"
#include "expression/expression_cache.h"

namespace {

constexpr double kVariableValues[] = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.0,
                                      0.5,
                                      3.0,
                                      -7.25,
                                      65536.5,
                                      9.3e18,
                                      1e308,
                                      5e-324,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      32767.5};
constexpr std::size_t kTableSize = sizeof(kVariableValues) / sizeof(kVariableValues[0]);
constexpr std::size_t kMaxTexts = 6;

// Reads the input from the front.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // A value from the table, or (for the choice past its end) the bits of the next eight bytes.
  double Variable(unsigned choice) {
    if (choice < kTableSize) return kVariableValues[choice];
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
    return std::bit_cast<double>(bits);
  }

  std::uint8_t Byte() { return size_ > 0 ? (--size_, *data_++) : 0; }

  std::span<const std::uint8_t> Rest() const { return {data_, size_}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

struct Outcome {
  std::int16_t status = -1;
  std::uint64_t valueBits = 0;
  int error = -1;          // none, else the CalculationErrorKind
  std::vector<char> text;  // the whole buffer afterwards

  bool operator==(const Outcome&) const = default;
};

template <typename Evaluate>
Outcome Run(Evaluate evaluate, std::span<char> buffer) {
  Outcome out;
  try {
    out.valueBits = std::bit_cast<std::uint64_t>(evaluate(buffer, out.status));
  } catch (const CalculationError& e) {
    out.error = static_cast<int>(e.Kind());
  }
  out.text.assign(buffer.begin(), buffer.end());
  return out;
}

// Evaluates `plain` with EvaluateExpression and `cached`, which holds the same bytes, with the
// cache; they must come out the same.
void Compare(ExpressionCache& cache, std::span<char> plain, std::span<char> cached, double x,
             double y) {
  if (plain.size() != cached.size() ||
      (!plain.empty() && std::memcmp(plain.data(), cached.data(), plain.size()) != 0)) {
    std::abort();  // the harness's own fault: the two copies differ before the call
  }
  const Outcome expected =
      Run([x, y](std::span<char> text,
                 std::int16_t& status) { return EvaluateExpression(text, status, x, y); },
          plain);
  const Outcome actual =
      Run([&cache, x, y](std::span<char> text,
                         std::int16_t& status) { return cache.Evaluate(text, status, x, y); },
          cached);
  if (!(expected == actual)) std::abort();
}

// A buffer of exactly `size` bytes, so that reading past them is caught.
std::unique_ptr<char[]> Exact(std::span<const char> bytes) {
  auto buffer = std::make_unique<char[]>(bytes.size());
  if (!bytes.empty()) std::memcpy(buffer.get(), bytes.data(), bytes.size());
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::uint8_t choice = input.Byte();
  const double x = input.Variable(choice % 16);
  const double y = input.Variable(choice / 16);

  std::vector<std::span<const char>> texts;
  const std::span<const std::uint8_t> rest = input.Rest();
  const char* begin = reinterpret_cast<const char*>(rest.data());
  const char* const end = begin + rest.size();
  while (texts.size() < kMaxTexts) {
    const char* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
    const char* stop = newline != nullptr ? newline : end;
    texts.emplace_back(begin, stop);
    if (newline == nullptr) break;
    begin = newline + 1;
  }

  ExpressionCache cache;
  std::vector<std::unique_ptr<char[]>> plain;
  std::vector<std::unique_ptr<char[]>> cached;
  for (std::span<const char> text : texts) {
    plain.push_back(Exact(text));
    cached.push_back(Exact(text));
  }
  auto round = [&](double rx, double ry) {
    for (std::size_t t = 0; t < texts.size(); ++t) {
      Compare(cache, {plain[t].get(), texts[t].size()}, {cached[t].get(), texts[t].size()}, rx, ry);
    }
  };

  round(x, y);   // 1
  round(y, -x);  // 2

  for (std::size_t t = 0; t < texts.size(); ++t) {  // 3
    std::vector<char> a(texts[t].begin(), texts[t].end());
    a.push_back('\0');
    const std::span<const char> after = texts[(t + 1) % texts.size()];
    a.insert(a.end(), after.begin(), after.begin() + std::min<std::size_t>(after.size(), 4));
    std::vector<char> b = a;
    Compare(cache, a, b, x, y);
  }

  for (std::size_t t = 0; t < texts.size(); ++t) {  // 4
    const std::size_t length = texts[t].size();
    if (length == 0) continue;
    const std::size_t at = (t * 7 + choice) % length;
    const char edit = static_cast<char>(
        texts[(t + 1) % texts.size()].empty() ? 'x' : texts[(t + 1) % texts.size()][0]);
    plain[t][at] = edit;
    cached[t][at] = edit;
  }
  round(-y, x);
  return 0;
}
