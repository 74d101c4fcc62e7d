// Linux calls the careful saves use that the browser's C library lacks. The page's file system
// keeps no extended attributes and reserves no room ahead, so those calls say "not supported",
// which the callers take as a file system without them; randomness comes from getentropy.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {

int NotSupported() {
  errno = ENOTSUP;
  return -1;
}

}  // namespace

extern "C" {

int fallocate(int, int, off_t, off_t) { return NotSupported(); }
ssize_t llistxattr(const char*, char*, size_t) { return NotSupported(); }
ssize_t lgetxattr(const char*, const char*, void*, size_t) { return NotSupported(); }
int fsetxattr(int, const char*, const void*, size_t, int) { return NotSupported(); }
int fremovexattr(int, const char*) { return NotSupported(); }

ssize_t getrandom(void* buffer, size_t length, unsigned) {
  // getentropy gives at most 256 bytes a call.
  auto* out = static_cast<unsigned char*>(buffer);
  for (size_t done = 0; done < length;) {
    const size_t part = std::min<size_t>(length - done, 256);
    if (getentropy(out + done, part) != 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
    done += part;
  }
  return static_cast<ssize_t>(length);
}

}  // extern "C"
