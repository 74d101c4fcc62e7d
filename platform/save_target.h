#pragma once
// Where and how a save writes: the file a path names (links followed), its folder, and whether
// it is made new, replaced through a new file, rewritten in place, or refused.

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/file_handle.h"

namespace win::detail {

enum class SaveMethod {
  Refuse,   // a read-only file, something other than a regular file, no such folder, ...
  Create,   // no file yet: a new one takes the name
  Replace,  // a new file takes the old one's place and what the user set on it
  InPlace,  // the old file is rewritten: it has other hard links, or its folder may not be
            // changed by this process
};

struct SaveTarget {
  SaveMethod method = SaveMethod::Refuse;
  std::filesystem::path path;  // the file written: symbolic links followed
  FileHandle folder;           // its folder, open
  std::string name;            // its name in the folder
  struct stat existing {};     // the file's status when it exists
};

// Inspects `path` for a save. A symbolic link is followed to the file it names (even one that
// does not exist yet), except one in a shared sticky folder that belongs to someone else, as
// the system itself refuses to follow.
[[nodiscard]] SaveTarget InspectSaveTarget(const std::filesystem::path& path);

}  // namespace win::detail
