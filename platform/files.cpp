/*
 * Reads and saves whole files. Reading opens only regular files and reads to the end, so a file
 * that grew after it was measured is still held to the limit. Saving goes through ReplacingFile:
 * the constructor inspects the target and picks a method, and Write gathers the bytes in a
 * temporary. CommitReporting then either gives that temporary the target's name, or copies it over
 * the existing file in place with a backup to restore on failure. Discard then removes any named
 * temporary and releases the held signals, and CreateNewFile links a finished temporary under a
 * name that must not yet exist.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_attributes.h"

namespace win {

// Self-assignment is skipped so the descriptor is not closed and then kept.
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
    // A read interrupted by a signal is repeated; any other failure returns -1 with errno as read
    // left it.
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

long FileHandle::ReadFully(void* buffer, std::size_t size) {
  auto* out = static_cast<char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const long n = Read(out + total, size - total);
    if (n < 0) return -1;
    // At the end of the file the count returned is less than size, which is not an error.
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  return static_cast<long>(total);
}

bool FileHandle::Close() {
  if (fd_ < 0) return true;
  const bool ok = ::close(fd_) == 0;
  // The descriptor is forgotten even when close fails, so it is never closed twice.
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
    // A full buffer means the file grew: it doubles up to maxBytes + 1, so with maxBytes 150 a
    // full 101 becomes 151, and a full 151 is too large.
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
  // Filling the spare byte at maxBytes + 1 shows the file went past the limit.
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
    // A write of zero bytes would make the loop repeat without end, so it counts as a failure.
    if (n == 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Copies the first `size` bytes of `from` over the start of `to`.
bool CopyContents(int from, int to, std::uint64_t size) {
  // pread and pwrite at explicit offsets read the source from its start even though Write left its
  // offset at the end.
  std::vector<char> buffer(64 * 1024);
  for (std::uint64_t offset = 0; offset < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - offset));
    const ssize_t n = ::pread(from, buffer.data(), want, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // A source that ends before size bytes is a failure, not a shorter copy.
    if (n <= 0) return false;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::pwrite(to, buffer.data() + done, static_cast<std::size_t>(n - done),
                                 static_cast<off_t>(offset) + done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// Makes `fd` exactly the first `size` bytes of `from`, on disk.
bool Rewrite(int fd, int from, std::uint64_t size) {
  // ftruncate drops any old bytes beyond size, and fsync runs before success is reported.
  return CopyContents(from, fd, size) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 &&
         ::fsync(fd) == 0;
}

void SyncFolder(int folder) {
  ::fsync(folder);  // fails harmlessly for a folder open only as a path
}

}  // namespace

ReplacingFile::ReplacingFile(const std::filesystem::path& path)
    : target_(detail::InspectSaveTarget(path)) {
  using detail::SaveMethod;
  switch (target_.method) {
    case SaveMethod::Refuse:
      return;
    case SaveMethod::Create:
      // A new file gets what any new file in that folder gets (umask, default ACL); unnamed,
      // no one can open it before then.
      temporary_ = detail::CreateTemporary(target_.folder.Descriptor(), 0666);
      break;
    case SaveMethod::Replace:
      // Made for its owner only until KeepAttributes gives it the old file's permissions at
      // commit.
      temporary_ = detail::CreateTemporary(target_.folder.Descriptor(), 0600);
      break;
    case SaveMethod::InPlace:
      // In place, the temporary only gathers the bytes; its name is dropped at once, so it needs
      // no tidying.
      temporary_.file = detail::CreateScratchFile(target_.folder.Descriptor());
      break;
  }
  // A named temporary holds the signals until Discard, so an interrupt does not leave it behind.
  if (!temporary_.name.empty()) held_.emplace();
}

ReplacingFile::~ReplacingFile() {
  Discard();
}

void ReplacingFile::Discard() {
  temporary_.file.Close();
  // After a successful rename the name is already cleared, so the saved file is not unlinked here.
  if (!temporary_.name.empty()) {
    ::unlinkat(target_.folder.Descriptor(), temporary_.name.c_str(), 0);
    temporary_.name.clear();
  }
  held_.reset();
}

bool ReplacingFile::Write(std::string_view bytes) {
  // After one failed write every later Write fails too, and the commit reports WriteFailed.
  if (!IsOpen() || failed_) return false;
  if (!WriteAll(temporary_.file.Descriptor(), bytes)) {
    failed_ = true;
    return false;
  }
  written_ += bytes.size();
  return true;
}

SaveError ReplacingFile::CommitReporting() {
  if (!IsOpen()) return SaveError::CannotCreate;
  SaveError result = SaveError::WriteFailed;
  if (!failed_)
    result = target_.method == detail::SaveMethod::InPlace ? CommitInPlace() : CommitNewFile();
  // Discard runs after every commit, successful or not, so no temporary name outlives the save.
  Discard();
  return result;
}

SaveError ReplacingFile::CommitNewFile() {
  const int fd = temporary_.file.Descriptor();
  const int folder = target_.folder.Descriptor();
  if (target_.method == detail::SaveMethod::Replace) {
    // Replace stops here when the ACL could not be carried over.
    if (!detail::KeepAttributes(fd, target_.path.c_str(), target_.existing))
      return SaveError::CannotCreate;
  } else if (!temporary_.name.empty()) {
    ::fchmod(fd, 0666 & ~detail::CurrentUmask());  // it was made for its owner only
  }
  // The contents are synced before the name changes, so the target name never shows unsynced data.
  if (::fsync(fd) != 0) return SaveError::WriteFailed;

  if (temporary_.name.empty()) {
    // A new file takes its name directly: there is nothing to replace.
    if (target_.method == detail::SaveMethod::Create &&
        detail::LinkUnnamed(fd, folder, target_.name)) {
      SyncFolder(folder);
      return SaveError::None;
    }
    // For Create, only EEXIST (the name appeared meanwhile) falls through to the rename below; for
    // Replace, the unnamed file always takes a random name first.
    if (target_.method == detail::SaveMethod::Create && errno != EEXIST)
      return SaveError::CannotCreate;
    // A name of its own first, then over the old file in one step.
    held_.emplace();
    for (int attempt = 0; attempt < 100 && temporary_.name.empty(); ++attempt) {
      std::string name = detail::RandomTemporaryName();
      if (detail::LinkUnnamed(fd, folder, name)) temporary_.name = std::move(name);
      else if (errno != EEXIST) break;
    }
    if (temporary_.name.empty()) return SaveError::CannotCreate;
  }
  // One rename puts the new file over the old name.
  if (::renameat(folder, temporary_.name.c_str(), folder, target_.name.c_str()) != 0)
    return SaveError::CannotCreate;  // Discard removes the temporary
  // Cleared so Discard does not unlink the name, which now belongs to the saved file.
  temporary_.name.clear();
  SyncFolder(folder);
  return SaveError::None;
}

SaveError ReplacingFile::CommitInPlace() {
  // Reopened by name and compared by device and inode with the inspection, so only the inspected
  // file is overwritten.
  const FileHandle file(::openat(target_.folder.Descriptor(), target_.name.c_str(),
                                 O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat now {};
  if (!file.IsOpen() || ::fstat(file.Descriptor(), &now) != 0 || !S_ISREG(now.st_mode) ||
      now.st_dev != target_.existing.st_dev || now.st_ino != target_.existing.st_ino)
    return SaveError::CannotCreate;  // not the file inspected any more
  // In the fallocate call below, only lack of room (ENOSPC, EDQUOT, EFBIG) stops the save before
  // anything is touched; other failures are ignored.
  const int fd = file.Descriptor();
  // Room for the new contents first, while the old ones are whole.
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(written_)) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    return SaveError::WriteFailed;
  const auto oldSize = static_cast<std::uint64_t>(now.st_size);
  // The old contents are copied aside first, so a failed rewrite can put them back.
  const FileHandle backup = detail::CreateScratchFile(target_.folder.Descriptor());
  if (!backup.IsOpen() || !CopyContents(fd, backup.Descriptor(), oldSize))
    return SaveError::WriteFailed;
  const detail::HeldSignals held;  // nothing may stop it half-way now
  if (Rewrite(fd, temporary_.file.Descriptor(), written_)) return SaveError::None;
  // Restoring from the backup is tried once; the save is reported as failed either way.
  Rewrite(fd, backup.Descriptor(), oldSize);
  return SaveError::WriteFailed;
}

SaveError ReplaceFileReporting(const std::filesystem::path& path, std::string_view bytes) {
  ReplacingFile file(path);
  // A failed Write is remembered and reported by CommitReporting.
  file.Write(bytes);
  return file.CommitReporting();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFileReporting(path, bytes) == SaveError::None;
}

NewFileResult CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
  // A path ending in a separator has no filename and is refused.
  if (path.empty() || !path.has_filename()) return NewFileResult::Failed;
  // A bare name is created in the current folder.
  const std::filesystem::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
  const FileHandle folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) return NewFileResult::Failed;
  const std::string name = path.filename().string();
  detail::Temporary temporary = detail::CreateTemporary(folder.Descriptor(), 0666);
  if (!temporary.file.IsOpen()) return NewFileResult::Failed;
  std::optional<detail::HeldSignals> held;
  if (!temporary.name.empty()) held.emplace();
  const int fd = temporary.file.Descriptor();
  // A named temporary was made for its owner only; it gets the permissions a new file would.
  if (!temporary.name.empty()) ::fchmod(fd, 0666 & ~detail::CurrentUmask());
  bool linked = false;
  int linkError = 0;
  if (WriteAll(fd, bytes) && ::fsync(fd) == 0) {
    // A link, unlike a rename, never takes a name that is in use.
    linked = temporary.name.empty()
                 ? detail::LinkUnnamed(fd, folder.Descriptor(), name)
                 : ::linkat(folder.Descriptor(), temporary.name.c_str(), folder.Descriptor(),
                            name.c_str(), 0) == 0;
    linkError = linked ? 0 : errno;
  }
  // The temporary name goes in every case; after a link the file lives on under the target name.
  if (!temporary.name.empty()) ::unlinkat(folder.Descriptor(), temporary.name.c_str(), 0);
  if (linked) SyncFolder(folder.Descriptor());
  if (linked) return NewFileResult::Created;
  // EEXIST from the link means the name already existed, and that file stays untouched.
  return linkError == EEXIST ? NewFileResult::NameTaken : NewFileResult::Failed;
}

}  // namespace win
