/*
 * Builds a Mapping from a context State. The origins are always copied, but the extents only in
 * the two scalable modes; otherwise they stay 1:1.
 */
#include "platform/gdi/mapping.h"

#include "platform/gdi/device_context.h"

namespace gdi {

Mapping MappingOf(const State& s) {
  Mapping m;
  m.windowOrg = s.windowOrg;
  m.viewportOrg = s.viewportOrg;
  if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return m;
  m.wx = s.windowExt.width;
  m.wy = s.windowExt.height;
  m.vx = s.viewportExt.width;
  m.vy = s.viewportExt.height;
  if (s.mapMode == MM_ISOTROPIC) {
    const std::int64_t ax = std::llabs(m.vx) * std::llabs(m.wy);  // |x scale| * |wx wy|
    const std::int64_t ay = std::llabs(m.vy) * std::llabs(m.wx);  // |y scale| * |wx wy|
    // Example: window 100x100 and viewport 200x50 give ax 20000 and ay 5000, so vx shrinks to 50
    // and both axes scale by one half.
    if (ax > ay) {
      const std::int64_t v = MulDivRound(std::llabs(m.vy), std::llabs(m.wx), std::llabs(m.wy));
      m.vx = m.vx < 0 ? -v : v;
    } else if (ay > ax) {
      const std::int64_t v = MulDivRound(std::llabs(m.vx), std::llabs(m.wy), std::llabs(m.wx));
      m.vy = m.vy < 0 ? -v : v;
    }
    // A zero extent is raised to 1 so that ToLogical never divides by zero.
    if (m.vx == 0) m.vx = 1;
    if (m.vy == 0) m.vy = 1;
  }
  return m;
}

}  // namespace gdi
