#pragma once
// Reading and replacing files safely: only regular files are read (a named pipe, a device or a
// directory is refused without blocking), reads are bounded, and a file is replaced by writing
// a temporary file beside it, flushing it to disk and renaming it over the old one, so that a
// failed or short write never leaves a broken file in its place.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace win {

enum class FileError {
  None,
  CannotOpen,  // missing, no permission, or any other open failure
  NotRegular,  // a directory, a named pipe, a device, a socket
  TooLarge,    // larger than the reader's limit; nothing was read
  ReadFailed,  // an error while reading
};

// An open file descriptor, closed when the value goes out of scope.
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

struct OpenedFile {
  FileHandle handle;
  FileError error = FileError::None;
  std::uintmax_t size = 0;  // the size when it was opened
};

// Opens `path` for reading only if it is a regular file. Opening never blocks (a named pipe
// without a writer is refused at once).
OpenedFile OpenRegularFile(const std::filesystem::path& path);

struct FileContents {
  std::string bytes;
  FileError error = FileError::None;
};

// The whole of a regular file of at most `maxBytes` bytes; a larger file is refused with
// TooLarge before anything is read.
FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Why a save failed, so that the user can be told whether the file could not be made at all
// or the writing broke off (a full disk, a file-size limit, an I/O error).
enum class SaveError {
  None,
  CannotCreate,  // no temporary file could be created, or it could not take the old name
  WriteFailed,   // writing or flushing it failed part-way
};

// Replaces the contents of `path` with `bytes`: a temporary file in the same folder is written,
// flushed to disk and renamed over `path`. On any failure `path` is as it was and no temporary
// file is left behind.
SaveError ReplaceFileReporting(const std::filesystem::path& path, std::string_view bytes);
// The same, true when it succeeded.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// ReplaceFile for writers that stream their output: Write as often as needed, then Commit.
// Until Commit succeeds `path` is untouched; a writer dropped without Commit (or after a
// failed Write) removes its temporary file and leaves `path` as it was.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::filesystem::path path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // False when the temporary file could not be made.
  [[nodiscard]] bool IsOpen() const { return file_.IsOpen(); }
  // False once any write has failed; later writes do nothing.
  bool Write(std::string_view bytes);
  // Flushes, closes and renames over `path`; on any failure `path` is untouched.
  SaveError CommitReporting();
  // The same, true when it succeeded.
  bool Commit() { return CommitReporting() == SaveError::None; }

 private:
  void Discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  FileHandle file_;
  bool failed_ = false;
};

}  // namespace win
