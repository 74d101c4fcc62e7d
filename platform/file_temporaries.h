#pragma once
// Files of the program's own beside a file it saves: the new contents before they take the old
// name, and copies kept aside while a file is rewritten in place. They never take or touch the
// name of a file that exists, and a process that dies before it is done leaves none behind
// (an unnamed file) or, on a file system without unnamed files, one hidden name at most.

#include <signal.h>
#include <sys/types.h>

#include <string>

#include "platform/file_handle.h"

namespace win::detail {

struct Temporary {
  FileHandle file;   // open for reading and writing
  std::string name;  // its name in the folder; empty while it has none
};

// A new file in the folder open as `folder`: unnamed when the file system allows it, with the
// permissions `mode` (less the umask); otherwise made exclusively under an unpredictable hidden
// name, readable and writable by its owner only. `allowUnnamed` false makes a named one.
[[nodiscard]] Temporary CreateTemporary(int folder, mode_t mode, bool allowUnnamed = true);

// A temporary whose name is dropped at once: scratch room in `folder`, or when that cannot be
// had, in the system's folder for temporary files.
[[nodiscard]] FileHandle CreateScratchFile(int folder);

// Gives the unnamed file `fd` the name `name` in `folder`; fails (errno EEXIST) when that name
// is taken, so that nothing is ever replaced.
bool LinkUnnamed(int fd, int folder, const std::string& name);

// A hidden name no one can guess: ".vortelin-" and twelve random letters and digits.
[[nodiscard]] std::string RandomTemporaryName();

// The process's umask, read without changing it where the system tells it.
[[nodiscard]] mode_t CurrentUmask();

// While alive, the signals that end a process from outside (hang-up, interrupt, quit,
// terminate) and the file-size limit's signal wait in this thread, so that a file half-way
// between names is tidied up first; they arrive when it ends.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace win::detail
