#pragma once
// Evaluates one expression text of the expression language for given values of X and Y.

#include <cstdint>
#include <span>

// The longest text the evaluator reads (its private scan copy holds this and a terminator).
inline constexpr int kMaxExpressionLength = 180;

// Parses and computes `text` (zero-terminated within the span, or filling it) in one pass.
// status = 1: the text is a valid expression; the result is its value and `text` has been
//             replaced by its upper-cased form.
// status = 0: a syntax error, or a text longer than kMaxExpressionLength; the result is 0 and
//             `text` is unchanged.
// A math-library error or an arithmetic overflow while computing does not return: it throws
// CalculationError through the recovery point (shell/recovery.h), leaving `text` unchanged.
// Allocates nothing; the working state lives on the stack of the call.
// Scans the text again on every call; ExpressionCache (expression/expression_cache.h) gives the
// same outcome for texts evaluated again and again, without scanning them again.
double EvaluateExpression(std::span<char> text, std::int16_t& status, double variableX,
                          double variableY);
