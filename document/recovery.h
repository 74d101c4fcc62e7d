#pragma once
// The program's recovery point: a math-library error or a floating-point fault anywhere in a
// computation abandons it by throwing CalculationError; the main window's message handling
// catches it, shows the matching message and carries on. RAII releases whatever the abandoned
// work held (device contexts, GDI objects, the paint).

#include <exception>

enum class CalculationErrorKind { Math, FloatingPoint };

class CalculationError : public std::exception {
 public:
  explicit CalculationError(CalculationErrorKind kind) : kind_(kind) {}
  [[nodiscard]] CalculationErrorKind Kind() const { return kind_; }
  [[nodiscard]] const char* what() const noexcept override {
    return kind_ == CalculationErrorKind::Math ? "Math Error Encountered in Calculations..."
                                               : "Floating-Point Error in Calculations...";
  }

 private:
  CalculationErrorKind kind_;
};

[[noreturn]] inline void ThrowMathError() { throw CalculationError(CalculationErrorKind::Math); }
[[noreturn]] inline void ThrowFloatingPointError() {
  throw CalculationError(CalculationErrorKind::FloatingPoint);
}
