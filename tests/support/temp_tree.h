#pragma once
// A temporary directory tree that is the current directory while a test runs.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

class TempTree {
 public:
  // `paths` ending in '/' are directories, the others empty files.
  explicit TempTree(std::initializer_list<std::string> paths) {
    std::string templ = (std::filesystem::temp_directory_path() / "vortelin_files_XXXXXX").string();
    root_ = ::mkdtemp(templ.data());
    for (const std::string& p : paths) {
      if (p.ends_with('/'))
        std::filesystem::create_directories(root_ / p);
      else
        std::ofstream(root_ / p).put('\n');
    }
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~TempTree() {
    std::error_code error;
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(root_, error);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
  // The current directory relative to the root ("." at the root itself).
  [[nodiscard]] std::string Where() const {
    return std::filesystem::current_path().lexically_relative(root_).string();
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
