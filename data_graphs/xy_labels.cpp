/*
 * Formats axis values with printf's %g at kLabelDigits significant digits, with near-zero division
 * values written as "0".
 */
#include "data_graphs/xy_labels.h"

#include <cmath>
#include <cstdio>

std::string FormatAxisLabel(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", kLabelDigits, value);
  return text;
}

std::string DivisionLabel(double value, double shown) {
  if (std::fabs(value) < 1e-6) return "0";
  return FormatAxisLabel(shown);
}
