#pragma once
// An open file descriptor that closes itself.

#include <cstddef>

namespace win {

class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { Close(); }
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  [[nodiscard]] int Descriptor() const { return fd_; }
  // Bytes read (0 at the end of the file), or -1 on an error; retries interrupted reads.
  long Read(void* buffer, std::size_t size);
  // Reads until `size` bytes or the end of the file; the count read, or -1 on an error.
  long ReadFully(void* buffer, std::size_t size);
  bool Close();

 private:
  int fd_ = -1;
};

}  // namespace win
