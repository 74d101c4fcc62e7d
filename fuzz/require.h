#pragma once
// A check of the fuzz targets: a broken promise stops the fuzzer at once, on the input that
// broke it.

inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}
