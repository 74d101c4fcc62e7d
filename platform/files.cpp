#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace win {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

long FileHandle::Read(void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

long FileHandle::ReadFully(void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const long n = Read(out + total, size - total);
    if (n < 0) return -1;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  return static_cast<long>(total);
}

bool FileHandle::Close() {
  if (fd_ < 0) return true;
  const bool ok = ::close(fd_) == 0;
  fd_ = -1;
  return ok;
}

OpenedFile OpenRegularFile(const std::filesystem::path& path) {
  OpenedFile result;
  if (path.empty()) {
    result.error = FileError::CannotOpen;
    return result;
  }
  // O_NONBLOCK: opening a named pipe must not wait for a writer; O_NOCTTY: a terminal named
  // by mistake must not become ours.
  FileHandle handle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!handle.IsOpen()) {
    result.error = errno == EISDIR ? FileError::NotRegular : FileError::CannotOpen;
    return result;
  }
  struct stat info {};
  if (::fstat(handle.Descriptor(), &info) != 0) {
    result.error = FileError::CannotOpen;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = FileError::NotRegular;
    return result;
  }
  // Regular files never block; clear the flag so reads behave as usual.
  const int flags = ::fcntl(handle.Descriptor(), F_GETFL);
  if (flags >= 0) ::fcntl(handle.Descriptor(), F_SETFL, flags & ~O_NONBLOCK);
  result.size = static_cast<std::uintmax_t>(info.st_size);
  result.handle = std::move(handle);
  return result;
}

FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileContents result;
  OpenedFile file = OpenRegularFile(path);
  if (file.error != FileError::None) {
    result.error = file.error;
    return result;
  }
  if (file.size > maxBytes) {
    result.error = FileError::TooLarge;
    return result;
  }
  // The file may have grown since it was measured: read one byte past the limit to tell.
  result.bytes.resize(static_cast<std::size_t>(file.size) + 1);
  std::size_t total = 0;
  for (;;) {
    if (total == result.bytes.size()) {
      if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.error = FileError::TooLarge;
        return result;
      }
      result.bytes.resize(std::min(maxBytes + 1, result.bytes.size() * 2));
    }
    const long n = file.handle.Read(result.bytes.data() + total, result.bytes.size() - total);
    if (n < 0) {
      result.bytes.clear();
      result.error = FileError::ReadFailed;
      return result;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  if (total > maxBytes) {
    result.bytes.clear();
    result.error = FileError::TooLarge;
    return result;
  }
  result.bytes.resize(total);
  return result;
}

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

SaveError ReplaceFileReporting(const std::filesystem::path& path, std::string_view bytes) {
  if (path.empty() || !path.has_filename()) return SaveError::CannotCreate;
  // A name of our own next to the target, so that the rename stays within one file system.
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  ::unlink(temporary.c_str());  // a leftover of an earlier run that stopped half-way
  FileHandle fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.IsOpen()) return SaveError::CannotCreate;
  // Keep the permissions of the file being replaced.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(fd.Descriptor(), old.st_mode & 07777);
  const bool written = WriteAll(fd.Descriptor(), bytes) && ::fsync(fd.Descriptor()) == 0;
  const bool closed = fd.Close();
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return SaveError::WriteFailed;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return SaveError::CannotCreate;
  }
  return SaveError::None;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFileReporting(path, bytes) == SaveError::None;
}

}  // namespace win
