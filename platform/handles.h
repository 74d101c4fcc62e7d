/*
 * Defines window-system handles as distinct structs around a 32-bit id, with 0 meaning none. Each
 * handle tests true only when its id is nonzero, compares by id, and cannot be mixed with another
 * handle type.
 */
#pragma once
// Window-system handles as small value types. A default-constructed handle is "none".

#include <cstdint>
#include <functional>

namespace win {

#define VORTELIN_DEFINE_HANDLE(Name)                                 \
  struct Name {                                                      \
    std::uint32_t id = 0;                                            \
    [[nodiscard]] explicit operator bool() const { return id != 0; } \
    friend bool operator==(const Name&, const Name&) = default;      \
    friend auto operator<=>(const Name&, const Name&) = default;     \
  };

VORTELIN_DEFINE_HANDLE(HWND)
VORTELIN_DEFINE_HANDLE(HMENU)
VORTELIN_DEFINE_HANDLE(HCURSOR)
VORTELIN_DEFINE_HANDLE(HICON)
VORTELIN_DEFINE_HANDLE(HACCEL)

#undef VORTELIN_DEFINE_HANDLE

}  // namespace win

// Only HWND hashes, by its id, so it can key unordered containers.
template <>
struct std::hash<win::HWND> {
  std::size_t operator()(win::HWND h) const noexcept { return std::hash<std::uint32_t>{}(h.id); }
};
