#include "platform/save_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace win::detail {

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A link someone else left in a world-writable sticky folder (such as /tmp) could send the
// save anywhere; the system does not follow such links either (protected symlinks).
bool IsForeignSharedLink(const std::filesystem::path& link, const struct stat& info) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return shared && info.st_uid != ::geteuid() && info.st_uid != folder.st_uid;
}

// The file `path` ends at when its last part is followed through links.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (IsForeignSharedLink(path, info)) return std::nullopt;
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  return std::nullopt;  // a loop of links
}

// Whether this process may take a name in the folder and give it to another file: it may
// write the folder, and in a sticky folder it owns the file or the folder (or is privileged).
bool MayRename(int folder, const struct stat& file) {
  if (::faccessat(folder, ".", W_OK | X_OK, 0) != 0) return false;
  struct stat info {};
  if (::fstat(folder, &info) != 0) return false;
  const uid_t self = ::geteuid();
  return !(info.st_mode & S_ISVTX) || self == 0 || self == file.st_uid || self == info.st_uid;
}

}  // namespace

SaveTarget InspectSaveTarget(const std::filesystem::path& path) {
  SaveTarget target;
  if (path.empty() || !path.has_filename()) return target;
  const std::optional<std::filesystem::path> file = FollowLinks(path);
  if (!file || !file->has_filename()) return target;
  // Absolute: the program may change its working folder before the save is done.
  std::error_code error;
  target.path = std::filesystem::absolute(*file, error);
  if (error) return target;
  target.name = file->filename().string();
  const std::filesystem::path folderPath = FolderOf(target.path);
  target.folder = FileHandle(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!target.folder.IsOpen() && errno == EACCES)  // a folder it may search but not list
    target.folder = FileHandle(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!target.folder.IsOpen()) return target;

  const int folder = target.folder.Descriptor();
  if (::fstatat(folder, target.name.c_str(), &target.existing, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) target.method = SaveMethod::Create;
    return target;
  }
  if (!S_ISREG(target.existing.st_mode)) return target;
  // A file without any write permission is read-only even for the administrator: careful
  // editors refuse to overwrite it unless told.
  if ((target.existing.st_mode & 0222) == 0 ||
      ::faccessat(folder, target.name.c_str(), W_OK, 0) != 0)
    return target;
  target.method = target.existing.st_nlink > 1 || !MayRename(folder, target.existing)
                      ? SaveMethod::InPlace
                      : SaveMethod::Replace;
  return target;
}

}  // namespace win::detail
