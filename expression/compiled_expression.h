#pragma once
// An expression text compiled into the computation its parse makes: a flat postfix program of the
// same operations in the same order, stopping where the parse stops. Running it for some X and Y
// gives what EvaluateExpression gives for that text, bit for bit, and raises the same calculation
// errors at the same points, without scanning the text again.

#include <array>
#include <cstdint>

#include "expression/evaluate_expression.h"
#include "expression/token.h"

class CompiledExpression {
 public:
  // Compiles an upper-cased, zero-terminated scan copy of at most kMaxExpressionLength
  // characters.
  void Compile(const char* scanText);

  // Computes everything the parse of the text computes, in its order, so a failing computation
  // throws CalculationError (document/recovery.h) exactly where the evaluator's would. Then true
  // with the value when the text is a valid expression, false (value untouched) when the parse
  // ends in a syntax error.
  bool Run(double x, double y, double& value) const;

  // A binary operation takes its left operand from the stack and its right one from the stack,
  // or, when the program would push it just before, straight from the constant, X or Y: the same
  // computation with fewer steps. So each binary operation comes in four forms, in this order.
  enum class Op : std::uint8_t {
    PushConstant,
    PushX,
    PushY,
    Add,
    AddConstant,
    AddX,
    AddY,
    Subtract,
    SubtractConstant,
    SubtractX,
    SubtractY,
    Multiply,
    MultiplyConstant,
    MultiplyX,
    MultiplyY,
    Divide,
    DivideConstant,
    DivideX,
    DivideY,
    Power,
    PowerConstant,
    PowerX,
    PowerY,
    Negate,
    Function,
    Accept,
    Reject,  // the syntax error the parse ends in
  };

  struct Instruction {
    Op op;
    FunctionId function;  // for Function
    double constant;      // for PushConstant and the binary operations on a constant
  };

 private:
  // Every instruction but the last stands for a token of its own (a number, an operator, a
  // minus, a function name), and a token takes at least one character.
  std::array<Instruction, kMaxExpressionLength + 1> code_;
  int size_ = 0;
};
