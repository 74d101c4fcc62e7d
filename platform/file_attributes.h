#pragma once
// What the user set on a file besides its contents: owner, group, permissions, access control
// list and extended attributes, carried over to the new file that replaces it.

#include <sys/stat.h>

namespace win::detail {

// Gives the new file `fd` what the old file at `oldPath` (whose status is `old`) had: its owner
// and group where the process may set them, its permissions (without set-user-ID when the owner
// could not be kept, without set-group-ID when the owner or group could not be kept), its ACL
// and its other extended attributes (those the process may set). False when the ACL could not
// be carried over: the new file would then grant other rights than the old one.
bool KeepAttributes(int fd, const char* oldPath, const struct stat& old);

}  // namespace win::detail
