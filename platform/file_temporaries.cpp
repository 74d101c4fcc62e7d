#include "platform/file_temporaries.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace win::detail {

namespace {

// Tries for a free random name; a clash with someone else's file is harmless but possible.
constexpr int kNameAttempts = 100;

int OpenFolder(const std::filesystem::path& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::string RandomTemporaryName() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[12];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // No randomness at hand: the exclusive creation still keeps every other file safe.
    auto seed = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 32);
    for (unsigned char& b : bytes) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(seed >> 56);
    }
  }
  std::string name = ".vortelin-";
  for (const unsigned char b : bytes) name += kLetters[b % (sizeof kLetters - 1)];
  return name;
}

mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) != 0) continue;
    mode_t mask = 0;
    for (const char c : line.substr(6))
      if (c >= '0' && c <= '7') mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(c - '0'));
    return mask & 0777;
  }
  // Without /proc: read it by setting it (for an instant) and putting it back.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

Temporary CreateTemporary(int folder, mode_t mode, bool allowUnnamed) {
  Temporary made;
  if (allowUnnamed) {
    made.file = FileHandle(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (made.file.IsOpen()) return made;
    // Only a file system without unnamed files is worth a named try; a folder the process may
    // not write refuses both alike.
    if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT)
      return made;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = RandomTemporaryName();
    made.file = FileHandle(::openat(folder, name.c_str(),
                                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (made.file.IsOpen()) {
      made.name = std::move(name);
      return made;
    }
    if (errno != EEXIST) break;
  }
  return made;
}

FileHandle CreateScratchFile(int folder) {
  const auto scratchIn = [](int where) {
    Temporary t = CreateTemporary(where, 0600);
    if (t.file.IsOpen() && !t.name.empty()) ::unlinkat(where, t.name.c_str(), 0);
    return std::move(t.file);
  };
  FileHandle file = scratchIn(folder);
  if (file.IsOpen()) return file;
  std::error_code ec;
  const FileHandle system(OpenFolder(std::filesystem::temp_directory_path(ec)));
  if (ec || !system.IsOpen()) return file;
  return scratchIn(system.Descriptor());
}

bool LinkUnnamed(int fd, int folder, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  // No /proc: the direct form, which needs the privilege to find files by descriptor.
  return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ}) sigaddset(&held, s);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::~HeldSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace win::detail
