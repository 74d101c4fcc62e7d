#include "expression/compiled_expression.h"

#include <cassert>

#include "expression/expression_math.h"
#include "expression/lr_parse.h"

namespace {

using Op = CompiledExpression::Op;
using Instruction = CompiledExpression::Instruction;

struct Nothing {};  // the compiler's stack entries carry no value
using Entry = lr_parse::StackEntry<Nothing>;

// The form of `binary` (the form on the stack) that takes its right operand from `push`.
Op TakingOperandOf(Op binary, Op push) {
  return static_cast<Op>(static_cast<int>(binary) + 1 + static_cast<int>(push) -
                         static_cast<int>(Op::PushConstant));
}

bool IsPush(Op op) {
  return op == Op::PushConstant || op == Op::PushX || op == Op::PushY;
}

// Records each computation of the parse as an instruction, in the order the parse makes it.
class Recorder {
 public:
  Recorder(Instruction* code, int& size) : code_(code), size_(size) {}

  Nothing Shifted(const ScanState& scan, std::uint8_t state) {
    if (state != lr_parse::kNumberState) return {};
    // The token just read ends before scan.position; X and Y are one letter, and no literal ends
    // in a letter other than the E of its exponent.
    const char last = scan.text[scan.position - 1];
    if (last == 'X') {
      Emit({Op::PushX, FunctionId::Abs, 0.0});
    } else if (last == 'Y') {
      Emit({Op::PushY, FunctionId::Abs, 0.0});
    } else {
      Emit({Op::PushConstant, FunctionId::Abs, scan.token.value});
    }
    return {};
  }

  Nothing Reduced(int rule, const Entry* first) {
    switch (rule) {
      case 1:
        return EmitBinary(Op::Add);
      case 2:
        return EmitBinary(Op::Subtract);
      case 4:
        return EmitBinary(Op::Multiply);
      case 5:
        return EmitBinary(Op::Divide);
      case 7:
        return EmitBinary(Op::Power);
      case 9:
        // Negating a literal is exact and cannot fail, so the literal is pushed negated.
        if (Last().op == Op::PushConstant) {
          Last().constant = -Last().constant;
          return {};
        }
        return Emit({Op::Negate, FunctionId::Abs, 0.0});
      case 13:
        return Emit({Op::Function, first[0].function, 0.0});
      default:
        return {};  // a parenthesised expression passes its value on
    }
  }

  void Finish(Op last) { Emit({last, FunctionId::Abs, 0.0}); }

 private:
  Instruction& Last() {
    assert(size_ > 0);
    return code_[size_ - 1];
  }

  // The instruction before a binary operation computes its right operand, so when that is a
  // push the operation takes the operand itself.
  Nothing EmitBinary(Op op) {
    if (IsPush(Last().op)) {
      Last().op = TakingOperandOf(op, Last().op);
      return {};
    }
    return Emit({op, FunctionId::Abs, 0.0});
  }

  Nothing Emit(const Instruction& instruction) {
    assert(size_ < kMaxExpressionLength + 1);
    code_[size_++] = instruction;
    return {};
  }

  Instruction* code_;
  int& size_;
};

}  // namespace

void CompiledExpression::Compile(const char* scanText) {
  ScanState scan;
  scan.text = scanText;
  size_ = 0;
  Recorder recorder(code_.data(), size_);
  Nothing result;
  recorder.Finish(lr_parse::Parse(scan, recorder, result) ? Op::Accept : Op::Reject);
}

bool CompiledExpression::Run(double x, double y, double& value) const {
  // The value on top is kept apart from the entries below it, so that a chain of operations on
  // it, the usual case, works without touching memory. Each pending operand of the program is a
  // value entry of the parse, so the parse's stack bounds the entries below.
  std::array<double, lr_parse::kStackCapacity> below;
  int count = 0;  // entries below the top
  double top = 0.0;
  for (const Instruction* i = code_.data();; ++i) {
    switch (i->op) {
      case Op::PushConstant:
        below[count++] = top;
        top = i->constant;
        break;
      case Op::PushX:
        below[count++] = top;
        top = x;
        break;
      case Op::PushY:
        below[count++] = top;
        top = y;
        break;
// The four forms of a binary operation: right operand on the stack, a constant, X, Y.
#define VORTELIN_BINARY(NAME, COMPUTE)  \
  case Op::NAME:                        \
    top = COMPUTE(below[--count], top); \
    break;                              \
  case Op::NAME##Constant:              \
    top = COMPUTE(top, i->constant);    \
    break;                              \
  case Op::NAME##X:                     \
    top = COMPUTE(top, x);              \
    break;                              \
  case Op::NAME##Y:                     \
    top = COMPUTE(top, y);              \
    break;
        VORTELIN_BINARY(Add, Add)
        VORTELIN_BINARY(Subtract, Subtract)
        VORTELIN_BINARY(Multiply, Multiply)
        VORTELIN_BINARY(Divide, Divide)
        VORTELIN_BINARY(Power, RaisePower)
#undef VORTELIN_BINARY
      case Op::Negate:
        top = -top;
        break;
      case Op::Function:
        top = ApplyFunction(i->function, top);
        break;
      case Op::Accept:
        value = top;
        return true;
      case Op::Reject:
        return false;
    }
  }
}
