// Any bytes as a PCX file: the load must not crash or touch memory it does not own, a picture
// it makes has the header's size, and a load that makes none has said why.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/require.h"
#include "image/pcx_image.h"
#include "platform/headless/headless_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Pictures the reader accepts may be large; those over 64K pixels only make the runs slow.
  if (size >= kPcxHeaderSize) {
    const PcxHeader h = ParsePcxHeader(std::span<const std::uint8_t, kPcxHeaderSize>(data, kPcxHeaderSize));
    if (static_cast<long long>(h.Width()) * h.Height() > (1 << 16)) return 0;
  }
  static const bool backend = (win::UseHeadlessBackend(), true);
  (void)backend;
  const int fd = ::memfd_create("pcx", MFD_CLOEXEC);
  Require(fd >= 0);
  Require(::write(fd, data, size) == static_cast<ssize_t>(size));

  gdi::PixelBuffer screen(4, 4);
  gdi::DeviceContext dc(screen);
  int messages = 0;
  PcxImage image([&](const char*) { ++messages; });
  const bool loaded = image.Load("/proc/self/fd/" + std::to_string(fd), dc);
  ::close(fd);
  if (loaded) {
    const gdi::BitmapData* bitmap = image.Bitmap().AsBitmap();
    Require(bitmap && bitmap->pixels.Width() == image.Width() &&
            bitmap->pixels.Height() == image.Height());
    Require(image.Draw(dc, {1, 1}, {0, 0, 4, 4}) == 1);
  } else {
    Require(messages > 0 && !image.Bitmap());
  }
  return 0;
}
