#pragma once
// The last few expression texts evaluated, each kept compiled, so that evaluating the same text
// again (once per sample point of a plot) does not scan it again.
//
// Owned by the computation that evaluates repeatedly (a plot's point computation, a surface
// drawing) for as long as it runs; nothing is shared between owners. Entries are found by the
// exact bytes of the text, so a changed text simply misses and is compiled anew.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "expression/compiled_expression.h"
#include "expression/evaluate_expression.h"

class ExpressionCache {
 public:
  // Enough for the four expressions of a function plot.
  static constexpr int kEntryCount = 4;

  // Exactly what EvaluateExpression(text, status, variableX, variableY) does and gives: the same
  // value bit for bit, the same status, the text upper-cased on success and unchanged otherwise,
  // and the same calculation errors thrown at the same points (status 0 and the text unchanged
  // then).
  double Evaluate(std::span<char> text, std::int16_t& status, double variableX, double variableY);

 private:
  struct Entry {
    std::array<char, kMaxExpressionLength> key;  // the text's bytes, without the terminator
    std::size_t length = 0;
    bool used = false;
    bool lowerCase = false;  // whether a successful evaluation writes the text back
    CompiledExpression program;

    // Whether the entry is that of `text`.
    [[nodiscard]] bool Holds(std::span<const char> text) const;
  };

  Entry* Find(std::span<const char> text);  // nullptr when no entry holds the text
  Entry& Add(std::span<const char> text, std::size_t length);  // replaces the oldest entry

  std::array<Entry, kEntryCount> entries_;
  int last_ = 0;    // the entry found last, tried first
  int oldest_ = 0;  // the entry a new text replaces
};
