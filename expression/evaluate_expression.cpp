#include "expression/evaluate_expression.h"

#include <cstring>

#include "expression/expression_math.h"
#include "expression/lr_parse.h"
#include "expression/scan_copy.h"

namespace {

using Entry = lr_parse::StackEntry<double>;

// Computes each rule's value as the parse reduces it.
struct Computation {
  static double Shifted(const ScanState& scan, std::uint8_t /*state*/) { return scan.token.value; }

  static double Reduced(int rule, const Entry* first) {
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
        return first[0].value;  // not reached: the single-entry rules pass their value on
    }
  }
};

}  // namespace

double EvaluateExpression(std::span<char> text, std::int16_t& status, double variableX,
                          double variableY) {
  status = 0;
  const std::size_t length = TextLength(text);
  if (length > static_cast<std::size_t>(kMaxExpressionLength)) return 0.0;

  ScanCopy copy;
  MakeScanCopy(text, length, copy);

  ScanState scan;
  scan.text = copy.text.data();
  scan.variableX = variableX;
  scan.variableY = variableY;

  Computation computation;
  double value = 0.0;
  if (!lr_parse::Parse(scan, computation, value)) return 0.0;  // a syntax error
  // Callers evaluate the same text many times; once written back it is upper case and needs no
  // writing again.
  if (copy.lowerCase) std::memcpy(text.data(), copy.text.data(), length);
  status = 1;
  return value;
}
