#pragma once
// Logical-to-device arithmetic of the mapping modes. MM_TEXT is the identity plus origins;
// MM_ISOTROPIC shrinks the larger viewport extent so both axes get the same scale, keeping
// the signs (a negative y extent turns y upward).

#include <cstdint>
#include <cstdlib>

#include "platform/gdi/geometry.h"

namespace gdi {

struct State;

// a * b / c rounded to nearest, halves away from zero.
[[nodiscard]] inline std::int64_t MulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  const std::int64_t n = a * b;
  const bool negative = (n < 0) != (c < 0);
  const std::int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  return negative ? -q : q;
}

struct Mapping {
  Point windowOrg;
  Point viewportOrg;
  std::int64_t wx = 1, wy = 1, vx = 1, vy = 1;

  [[nodiscard]] Point ToDevice(Point p) const {
    return Point{viewportOrg.x + static_cast<int>(MulDivRound(p.x - windowOrg.x, vx, wx)),
                 viewportOrg.y + static_cast<int>(MulDivRound(p.y - windowOrg.y, vy, wy))};
  }
  [[nodiscard]] Point ToLogical(Point p) const {
    return Point{windowOrg.x + static_cast<int>(MulDivRound(p.x - viewportOrg.x, wx, vx)),
                 windowOrg.y + static_cast<int>(MulDivRound(p.y - viewportOrg.y, wy, vy))};
  }
  [[nodiscard]] int ScaleX(int logical) const {
    return static_cast<int>(MulDivRound(logical, vx, wx));
  }
  [[nodiscard]] bool MirrorsOneAxis() const {
    return ((vx < 0) != (wx < 0)) != ((vy < 0) != (wy < 0));
  }
};

[[nodiscard]] Mapping MappingOf(const State& s);

}  // namespace gdi
