#pragma once
// A file-size limit for this process while in scope, as a full disk would stop a write: a write
// past `bytes` fails with EFBIG (the signal it would raise is ignored meanwhile).

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lower = previous_;
    lower.rlim_cur = bytes;  // only the soft limit, so that it can be raised again
    active_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  [[nodiscard]] bool Active() const { return active_; }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace testing_support
