#pragma once
// Axis label texts of the framed x-y charts.

#include <string>

constexpr int kLabelDigits = 3;

// `value` with three significant digits as printf's "%g" writes it (0.5, 2, 1.23e+03).
[[nodiscard]] std::string FormatAxisLabel(double value);

// The label of a division whose computed value is `value` and whose text is `shown` formatted
// (the computed value, or the range end itself at the last division): "0" when the computed
// value lies within 1e-6 of zero, so that rounding noise never shows as 1e-07.
[[nodiscard]] std::string DivisionLabel(double value, double shown);
