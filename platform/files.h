#pragma once
// Reading and replacing files safely: only regular files are read (a named pipe, a device or a
// directory is refused without blocking), reads are bounded, and every save of the program
// goes through one careful replacing write that never leaves a broken file in its place.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_handle.h"
#include "platform/file_temporaries.h"
#include "platform/save_target.h"

namespace win {

enum class FileError {
  None,
  CannotOpen,  // missing, no permission, or any other open failure
  NotRegular,  // a directory, a named pipe, a device, a socket
  TooLarge,    // larger than the reader's limit; nothing was read
  ReadFailed,  // an error while reading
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
  CannotCreate,  // the file could not be made or replaced: no such folder, no permission, a
                 // read-only file, something other than a regular file in the way
  WriteFailed,   // writing or flushing it failed part-way
};

// Replaces the contents of `path` with `bytes` as careful editors do. On any failure `path` is
// as it was, and no other file is ever touched or left behind:
// - the new contents go to an unnamed file in the same folder (or, on a file system without
//   unnamed files, one made exclusively under an unpredictable hidden name, readable by its
//   owner only), flushed to disk and then given the name; a process killed before that leaves
//   nothing;
// - the new file keeps the old one's owner and group where the process may set them, its
//   permissions (without set-user-ID/set-group-ID when those could not be kept), its ACL and
//   extended attributes;
// - a symbolic link is followed and the file it names is replaced;
// - a file with several hard links, or one in a folder this process may not change, is
//   rewritten in place, with its old contents kept aside and put back if the writing fails;
// - a read-only file (no write permission for anyone) is not replaced: CannotCreate.
SaveError ReplaceFileReporting(const std::filesystem::path& path, std::string_view bytes);
// The same, true when it succeeded.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

enum class NewFileResult { Created, NameTaken, Failed };
// Writes `bytes` into a new file `path` whose name must be free: nothing is ever replaced, not
// even a link of that name. The file appears whole, flushed to disk, or not at all.
NewFileResult CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

// ReplaceFile for writers that stream their output: Write as often as needed, then Commit.
// Until Commit succeeds `path` is untouched; a writer dropped without Commit (or after a
// failed Write) leaves `path` as it was and nothing else behind.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::filesystem::path& path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // False when the file cannot be saved (Commit reports CannotCreate).
  [[nodiscard]] bool IsOpen() const { return temporary_.file.IsOpen(); }
  // False once any write has failed; later writes do nothing.
  bool Write(std::string_view bytes);
  // Flushes the new contents and puts them in place; on any failure `path` is untouched.
  SaveError CommitReporting();
  // The same, true when it succeeded.
  bool Commit() { return CommitReporting() == SaveError::None; }

 private:
  void Discard();
  SaveError CommitNewFile();
  SaveError CommitInPlace();

  detail::SaveTarget target_;
  detail::Temporary temporary_;  // the new contents
  // Terminating signals wait while a named temporary exists, so that it is always removed.
  std::optional<detail::HeldSignals> held_;
  std::uint64_t written_ = 0;
  bool failed_ = false;
};

}  // namespace win
