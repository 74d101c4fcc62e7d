#include "platform/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace win::detail {

namespace {

// The access control list lives in this attribute (no ACL library needed to copy it whole).
constexpr char kAccessAcl[] = "system.posix_acl_access";

// The names of the extended attributes of `path` (not following a link); empty when it has
// none or the file system keeps none.
std::vector<std::string> AttributeNames(const char* path) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = ::llistxattr(path, nullptr, 0);
    if (size <= 0) return {};
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::llistxattr(path, list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // attributes were added meanwhile
    if (got < 0) return {};
    std::vector<std::string> names;
    for (std::string_view rest(list.data(), static_cast<std::size_t>(got)); !rest.empty();) {
      const std::size_t end = rest.find('\0');
      if (end != 0) names.emplace_back(rest.substr(0, end));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return names;
  }
  return {};
}

bool CopyAttribute(const char* path, int fd, const std::string& name) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = ::lgetxattr(path, name.c_str(), nullptr, 0);
    if (size < 0) return errno == ENODATA;  // gone meanwhile: nothing to keep
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::lgetxattr(path, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return false;
    return ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) == 0;
  }
  return false;
}

}  // namespace

bool KeepAttributes(int fd, const char* oldPath, const struct stat& old) {
  // Owner and group first: changing them may clear privilege bits and file capabilities.
  // Not allowed to give the file away: at least the group, which a member may set.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither: the new file stays the saver's, and loses its privilege bits below.
  }
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;

  bool aclKept = true;
  bool oldHasAcl = false;
  for (const std::string& name : AttributeNames(oldPath)) {
    const bool isAcl = name == kAccessAcl;
    oldHasAcl = oldHasAcl || isAcl;
    // Other attributes are kept where the process may set them (trusted and security ones
    // need privileges); the ACL must be kept or the save fails.
    if (!CopyAttribute(oldPath, fd, name) && isAcl) aclKept = false;
  }
  // An ACL the folder's default gave the new file is not the old file's.
  if (!oldHasAcl && ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA &&
      errno != ENOTSUP)
    aclKept = false;

  mode_t mode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) mode &= ~(S_ISUID | S_ISGID);
  if (now.st_gid != old.st_gid) mode &= ~S_ISGID;
  // Last: with an ACL the group bits are its mask, which this sets to the old file's.
  if (::fchmod(fd, mode) != 0) return false;
  return aclKept;
}

}  // namespace win::detail
