#include "expression/evaluate_expression.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "expression/expression_math.h"
#include "expression/parse_tables.h"
#include "expression/tokenizer.h"

namespace {

using namespace parse_tables;

// Bounds the nesting: X inside 17 pairs of parentheses fits, inside 18 it does not.
constexpr int kStackCapacity = 20;

constexpr std::uint8_t kNumberState = 8;  // after shifting a number; reduces R12 on any token

// Left uninitialised on purpose: an entry is always written before it is read.
struct StackEntry {
  std::uint8_t state;
  FunctionId function;  // for a function-name entry
  double value;         // for a number or a computed sub-expression
};

char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The value of rule `rule` from its popped entries, which start at `first`.
double ReducedValue(int rule, const StackEntry* first) {
  switch (rule) {
    case 1:
      return Add(first[0].value, first[2].value);
    case 2:
      return Subtract(first[0].value, first[2].value);
    case 4:
      return Multiply(first[0].value, first[2].value);
    case 5:
      return Divide(first[0].value, first[2].value);
    case 7:
      return RaisePower(first[0].value, first[2].value);
    case 9:
      return -first[1].value;
    case 11:
      return first[1].value;
    case 13:
      return ApplyFunction(first[0].function, first[2].value);
    default:
      return first[0].value;  // the single-entry rules pass their value on
  }
}

}  // namespace

double EvaluateExpression(std::span<char> text, std::int16_t& status, double variableX,
                          double variableY) {
  status = 0;
  const std::size_t length = text.empty() ? 0 : strnlen(text.data(), text.size());
  if (length > static_cast<std::size_t>(kMaxExpressionLength)) return 0.0;

  std::array<char, kMaxExpressionLength + 1> scanCopy;
  bool lowerCase = false;  // callers evaluate the same text many times; once written back, it is
                           // upper case and needs no writing again
  for (std::size_t i = 0; i < length; ++i) {
    const char c = UpperCase(text[i]);
    lowerCase |= c != text[i];
    scanCopy[i] = c;
  }
  scanCopy[length] = '\0';

  ScanState scan;
  scan.text = scanCopy.data();
  scan.variableX = variableX;
  scan.variableY = variableY;

  std::array<StackEntry, kStackCapacity> stack;
  int top = 0;
  stack[0] = {0, FunctionId::Abs, 0.0};
  std::uint8_t state = 0;  // the state of the top entry, kept at hand

  ScanToken(scan);
  for (;;) {
    const auto kind = static_cast<std::size_t>(scan.token.kind);
    const Action action = kActions[state][kind];
    if (action.type == ActionType::Reduce) {
      if (action.length == 1) {
        state = kAfterUnitReductions[stack[top - 1].state][state][kind];
        stack[top].state = state;
        continue;
      }
      top -= action.length;
      const double value = ReducedValue(action.target, &stack[top + 1]);
      const Symbol left = kRules[action.target].left;
      state = kGoto[static_cast<std::size_t>(left)][stack[top].state];
      assert(state != kNoGoto);
      ++top;
      stack[top].state = state;
      stack[top].value = value;
    } else if (action.type == ActionType::Shift) {
      if (top + 1 == kStackCapacity) return 0.0;  // too deeply nested
      ++top;
      state = action.target;
      stack[top] = {state, scan.token.function, scan.token.value};
      const auto next = static_cast<std::size_t>(ScanToken(scan));
      if (action.target == kNumberState) {
        // A number is always reduced at once, whatever follows: take the run of single-entry
        // reductions now rather than on the next turn.
        state = kAfterUnitReductions[stack[top - 1].state][state][next];
        stack[top].state = state;
      }
    } else if (action.type == ActionType::Accept) {
      if (lowerCase) std::memcpy(text.data(), scanCopy.data(), length);
      status = 1;
      return stack[top].value;
    } else {
      return 0.0;  // a syntax error
    }
  }
}
