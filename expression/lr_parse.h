#pragma once
// The table-driven shift-reduce parse of one scan copy, shared by the evaluator, which computes
// the value of each rule at the moment it reduces it, and the compiler, which records that
// computation instead. Both therefore see the same operations in the same order and stop at the
// same syntax error.
//
// Actions provides, for its Value type:
//   Value Shifted(const ScanState& scan, std::uint8_t state): the value of the token just
//       shifted into `state` (only a number's value is ever read);
//   Value Reduced(int rule, const StackEntry<Value>* first): the value of a rule of two or more
//       entries, from its popped entries starting at `first`.
// The single-entry rules pass their value on and reach Actions not at all.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "expression/parse_tables.h"
#include "expression/tokenizer.h"

namespace lr_parse {

// Bounds the nesting: X inside 17 pairs of parentheses fits, inside 18 it does not.
inline constexpr int kStackCapacity = 20;

inline constexpr std::uint8_t kNumberState =
    8;  // after shifting a number; reduces R12 on any token

// Left uninitialised on purpose: an entry is always written before it is read.
template <typename Value>
struct StackEntry {
  std::uint8_t state;
  FunctionId function;  // for a function-name entry
  Value value;          // for a number or a computed sub-expression
};

// Parses scan.text from its start. True on acceptance with `result` set to the expression's value;
// false on a syntax error (an error action, an Invalid token, a full stack).
template <typename Value, typename Actions>
bool Parse(ScanState& scan, Actions& actions, Value& result) {
  using namespace parse_tables;
  std::array<StackEntry<Value>, kStackCapacity> stack;
  int top = 0;
  stack[0] = {0, FunctionId::Abs, Value{}};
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
      const Value value = actions.Reduced(action.target, &stack[top + 1]);
      const Symbol left = kRules[action.target].left;
      state = kGoto[static_cast<std::size_t>(left)][stack[top].state];
      assert(state != kNoGoto);
      ++top;
      stack[top].state = state;
      stack[top].value = value;
    } else if (action.type == ActionType::Shift) {
      if (top + 1 == kStackCapacity) return false;  // too deeply nested
      ++top;
      state = action.target;
      stack[top].state = state;
      stack[top].function = scan.token.function;
      stack[top].value = actions.Shifted(scan, state);
      const auto next = static_cast<std::size_t>(ScanToken(scan));
      if (state == kNumberState) {
        // A number is always reduced at once, whatever follows: take the run of single-entry
        // reductions now rather than on the next turn.
        state = kAfterUnitReductions[stack[top - 1].state][state][next];
        stack[top].state = state;
      }
    } else if (action.type == ActionType::Accept) {
      result = stack[top].value;
      return true;
    } else {
      return false;
    }
  }
}

}  // namespace lr_parse
