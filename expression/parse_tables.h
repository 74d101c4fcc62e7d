#pragma once
// The LR tables of the expression grammar:
//   R1 E = E + T    R2 E = E - T    R3 E = T
//   R4 T = T * F    R5 T = T / F    R6 T = F
//   R7 F = U ^ F    R8 F = U
//   R9 U = - P      R10 U = P
//   R11 P = ( E )   R12 P = Number  R13 P = Function ( E )
// so + - and * / associate to the left, ^ to the right and binds tighter than * /, and a unary
// minus applies to a primary only (-2^2 is 4).

#include <array>
#include <cstdint>

#include "expression/token.h"

namespace parse_tables {

inline constexpr int kStateCount = 26;

enum class Symbol : std::uint8_t { E, T, F, U, P };
inline constexpr int kSymbolCount = 5;

struct Rule {
  Symbol left;
  std::uint8_t length;  // entries popped by the reduction
};

// Indexed by rule number; entry 0 is unused.
inline constexpr std::array<Rule, 14> kRules = {{
    {Symbol::E, 0},
    {Symbol::E, 3},
    {Symbol::E, 3},
    {Symbol::E, 1},
    {Symbol::T, 3},
    {Symbol::T, 3},
    {Symbol::T, 1},
    {Symbol::F, 3},
    {Symbol::F, 1},
    {Symbol::U, 2},
    {Symbol::U, 1},
    {Symbol::P, 3},
    {Symbol::P, 1},
    {Symbol::P, 4},
}};

enum class ActionType : std::uint8_t { Error, Shift, Reduce, Accept };

struct Action {
  ActionType type = ActionType::Error;
  std::uint8_t target = 0;  // the state shifted to, or the rule reduced
  std::uint8_t length = 0;  // for a reduction: the entries it pops (the rule's length)
};

using ActionRow = std::array<Action, kTokenKindCount>;

constexpr Action Shift(int state) {
  return {ActionType::Shift, static_cast<std::uint8_t>(state)};
}
constexpr Action Reduce(int rule) {
  return {ActionType::Reduce, static_cast<std::uint8_t>(rule),
          kRules[static_cast<std::size_t>(rule)].length};
}

inline constexpr std::array<ActionRow, kStateCount> kActions = [] {
  std::array<ActionRow, kStateCount> table{};
  auto set = [&table](int state, TokenKind kind, Action action) {
    table[static_cast<std::size_t>(state)][static_cast<std::size_t>(kind)] = action;
  };
  auto reduceOnAny = [&table](int state, int rule) {
    table[static_cast<std::size_t>(state)].fill(Reduce(rule));
  };
  // The states that expect an operand.
  for (int state : {0, 7, 10, 11, 12, 13, 14, 17}) {
    set(state, TokenKind::Number, Shift(8));
    set(state, TokenKind::Function, Shift(9));
    set(state, TokenKind::Minus, Shift(5));
    set(state, TokenKind::LeftParen, Shift(7));
  }
  set(1, TokenKind::End, {ActionType::Accept, 0});
  set(1, TokenKind::Plus, Shift(10));
  set(1, TokenKind::Minus, Shift(11));
  reduceOnAny(2, 3);
  set(2, TokenKind::Times, Shift(12));
  set(2, TokenKind::Divide, Shift(13));
  reduceOnAny(3, 6);
  reduceOnAny(4, 8);
  set(4, TokenKind::Power, Shift(14));
  set(5, TokenKind::Number, Shift(8));
  set(5, TokenKind::Function, Shift(9));
  set(5, TokenKind::LeftParen, Shift(7));
  reduceOnAny(6, 10);
  reduceOnAny(8, 12);
  set(9, TokenKind::LeftParen, Shift(17));
  reduceOnAny(15, 9);
  set(16, TokenKind::Plus, Shift(10));
  set(16, TokenKind::Minus, Shift(11));
  set(16, TokenKind::RightParen, Shift(23));
  reduceOnAny(18, 1);
  set(18, TokenKind::Times, Shift(12));
  set(18, TokenKind::Divide, Shift(13));
  reduceOnAny(19, 2);
  set(19, TokenKind::Times, Shift(12));
  set(19, TokenKind::Divide, Shift(13));
  reduceOnAny(20, 4);
  reduceOnAny(21, 5);
  reduceOnAny(22, 7);
  reduceOnAny(23, 11);
  set(24, TokenKind::Plus, Shift(10));
  set(24, TokenKind::Minus, Shift(11));
  set(24, TokenKind::RightParen, Shift(25));
  reduceOnAny(25, 13);
  return table;
}();

inline constexpr std::uint8_t kNoGoto = 0xFF;

// The state after a reduction, by the rule's left side and the state left on top by the pops.
inline constexpr std::array<std::array<std::uint8_t, kStateCount>, kSymbolCount> kGoto = [] {
  std::array<std::array<std::uint8_t, kStateCount>, kSymbolCount> table{};
  for (auto& row : table) row.fill(kNoGoto);
  auto set = [&table](Symbol symbol, std::initializer_list<int> from, int to) {
    for (int state : from) {
      table[static_cast<std::size_t>(symbol)][static_cast<std::size_t>(state)] =
          static_cast<std::uint8_t>(to);
    }
  };
  set(Symbol::E, {0}, 1);
  set(Symbol::E, {7}, 16);
  set(Symbol::E, {17}, 24);
  set(Symbol::T, {0, 7, 17}, 2);
  set(Symbol::T, {10}, 18);
  set(Symbol::T, {11}, 19);
  set(Symbol::F, {0, 7, 10, 11, 17}, 3);
  set(Symbol::F, {12}, 20);
  set(Symbol::F, {13}, 21);
  set(Symbol::F, {14}, 22);
  set(Symbol::U, {0, 7, 10, 11, 12, 13, 14, 17}, 4);
  set(Symbol::P, {0, 7, 10, 11, 12, 13, 14, 17}, 6);
  set(Symbol::P, {5}, 15);
  return table;
}();

// A run of single-entry reductions (R3, R6, R8, R10, R12) only relabels the top entry: its value
// passes on and the entry below stays the same. This table, derived from the two above, gives the
// top state after the whole run, by the state below, the top state and the current token, so the
// evaluator takes the run in one step with the same result.
inline constexpr auto kAfterUnitReductions = [] {
  std::array<std::array<std::array<std::uint8_t, kTokenKindCount>, kStateCount>, kStateCount>
      table{};
  for (int below = 0; below < kStateCount; ++below) {
    for (int top = 0; top < kStateCount; ++top) {
      for (int kind = 0; kind < kTokenKindCount; ++kind) {
        int state = top;
        for (;;) {
          const Action action =
              kActions[static_cast<std::size_t>(state)][static_cast<std::size_t>(kind)];
          if (action.type != ActionType::Reduce || kRules[action.target].length != 1) break;
          const std::uint8_t next = kGoto[static_cast<std::size_t>(kRules[action.target].left)]
                                         [static_cast<std::size_t>(below)];
          if (next == kNoGoto) break;  // a combination the parse never reaches
          state = next;
        }
        table[static_cast<std::size_t>(below)][static_cast<std::size_t>(top)]
             [static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(state);
      }
    }
  }
  return table;
}();

}  // namespace parse_tables
