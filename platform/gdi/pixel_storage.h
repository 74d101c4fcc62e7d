#pragma once
// How pixel buffers get their memory. New pixels are left unset: every constructor and resize
// fills them itself, so a zero fill first would write the whole picture once more. Buffers of a
// large page or more (a window of 1024 x 768 is 3 MB) are placed on large pages where the system
// has them: a few page faults instead of one per 4 KB, which cost more than drawing the graph.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace gdi {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

template <typename T>
struct PixelAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = PixelAllocator<U>;
  };
  PixelAllocator() = default;
  template <typename U>
  explicit PixelAllocator(const PixelAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (!Large(n)) return std::allocator<T>::allocate(n);
    void* p = nullptr;
    if (posix_memalign(&p, kLargePage, n * sizeof(T)) != 0) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE) && !defined(__EMSCRIPTEN__)
    // Only the whole large pages: the rest stays in small ones, so that no more memory is
    // taken than the pixels need. Only advice: without large pages nothing changes.
    madvise(p, n * sizeof(T) / kLargePage * kLargePage, MADV_HUGEPAGE);
#endif
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (Large(n))
      std::free(p);
    else
      std::allocator<T>::deallocate(p, n);
  }

  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

 private:
  static bool Large(std::size_t n) { return n >= kLargePage / sizeof(T); }
};

}  // namespace gdi
