// Any bytes as an expression text. The first byte chooses the values of X and Y, the rest is the
// text. Checks: no crash, no access outside the text, status 0 or 1, the text unchanged unless
// the evaluation succeeds (then upper-cased), and no exception but the two calculation errors.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "expression/evaluate_expression.h"
#include "document/recovery.h"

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
                                      -1e308,
                                      5e-324,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      32767.5};
constexpr std::size_t kValueCount = sizeof(kVariableValues) / sizeof(kVariableValues[0]);

// The text is read up to its first zero byte; only that part is upper-cased.
std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c == '\0') break;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Evaluates the first `size` bytes of `buffer` (which may hold no terminator at all).
void Check(char* buffer, std::size_t size, double x, double y) {
  const std::string before(buffer, size);
  std::int16_t status = -1;
  try {
    const double value = EvaluateExpression({buffer, size}, status, x, y);
    const std::string after(buffer, size);
    if (status == 1) {
      if (after != UpperCased(before)) std::abort();
    } else if (status == 0) {
      if (value != 0.0 || after != before) std::abort();
    } else {
      std::abort();
    }
  } catch (const CalculationError&) {
    if (std::string(buffer, size) != before) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const double x = kVariableValues[data[0] % kValueCount];
  const double y = kVariableValues[(data[0] / kValueCount) % kValueCount];
  ++data;
  --size;

  // Exactly the bytes, without a terminator, so that reading past them is caught.
  auto exact = std::make_unique<char[]>(size);
  for (std::size_t i = 0; i < size; ++i) exact[i] = static_cast<char>(data[i]);
  Check(exact.get(), size, x, y);

  // The same text in a zero-terminated buffer larger than the text, as a caller holds it.
  auto terminated = std::make_unique<char[]>(size + 8);
  for (std::size_t i = 0; i < size; ++i) terminated[i] = static_cast<char>(data[i]);
  for (std::size_t i = size; i < size + 8; ++i) terminated[i] = '\0';
  Check(terminated.get(), size + 8, x, y);
  return 0;
}
