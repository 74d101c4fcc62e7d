#pragma once
// Runs a piece of a test in a child process that has given up the administrator's rights (the
// test suite runs as root, and what an ordinary user may do differs).

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace test_support {

// The user and group "nobody" of every Linux system.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// The exit code of `body` run as nobody:nogroup in a child process; 128 + n when the child
// ended by signal n, 127 when the rights could not be dropped.
inline int RunAsNobody(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return 126;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNoGroup, kNoGroup, kNoGroup) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0)
      ::_exit(127);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return 126;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace test_support
