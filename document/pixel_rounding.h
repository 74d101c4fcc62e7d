#pragma once
// Turning real coordinates into pixels.

// floor(x), or ceil(x) when the fraction is strictly above one half: exact halves go down
// (2.5 -> 2, -2.5 -> -3). Values beyond the 32-bit range are held at its ends and NaN gives 0,
// so no caller ever converts an unrepresentable value.
[[nodiscard]] int RoundHalfDown(double x);

// 0 for v <= 0, else RoundHalfDown(log10(v) * scale).
[[nodiscard]] int LogPixel(double v, double scale);
