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

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.empty() || !path_.has_filename()) return;
  // A name of our own next to the target, so that the rename stays within one file system.
  temporary_ = path_;
  temporary_ += ".tmp" + std::to_string(::getpid());
  ::unlink(temporary_.c_str());  // a leftover of an earlier run that stopped half-way
  file_ = FileHandle(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file_.IsOpen()) return;
  // Keep the permissions of the file being replaced.
  struct stat old {};
  if (::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(file_.Descriptor(), old.st_mode & 07777);
}

ReplacingFile::~ReplacingFile() {
  Discard();
}

void ReplacingFile::Discard() {
  if (!file_.IsOpen()) return;
  file_.Close();
  ::unlink(temporary_.c_str());
}

bool ReplacingFile::Write(std::string_view bytes) {
  if (!file_.IsOpen() || failed_) return false;
  if (!WriteAll(file_.Descriptor(), bytes)) failed_ = true;
  return !failed_;
}

SaveError ReplacingFile::CommitReporting() {
  if (!file_.IsOpen()) return SaveError::CannotCreate;
  if (failed_) {
    Discard();
    return SaveError::WriteFailed;
  }
  const bool written = ::fsync(file_.Descriptor()) == 0;
  const bool closed = file_.Close();
  if (!written || !closed) {
    ::unlink(temporary_.c_str());
    return SaveError::WriteFailed;
  }
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    ::unlink(temporary_.c_str());
    return SaveError::CannotCreate;
  }
  return SaveError::None;
}

SaveError ReplaceFileReporting(const std::filesystem::path& path, std::string_view bytes) {
  ReplacingFile file(path);
  file.Write(bytes);
  return file.CommitReporting();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFileReporting(path, bytes) == SaveError::None;
}

}  // namespace win
