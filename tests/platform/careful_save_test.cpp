// The replacing save every save of the program goes through: what it keeps of the old file,
// which files it touches, and what it refuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/file_temporaries.h"
#include "platform/files.h"
#include "tests/support/as_other_user.h"

namespace fs = std::filesystem;
using test_support::kNobody;
using test_support::kNoGroup;
using test_support::RunAsNobody;

namespace {

class CarefulSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vortelin_save_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static struct stat Status(const fs::path& p) {
    struct stat s {};
    EXPECT_EQ(::lstat(p.c_str(), &s), 0) << p;
    return s;
  }
  static std::string Attribute(const fs::path& p, const char* name) {
    char value[256];
    const ssize_t n = ::lgetxattr(p.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
  }
  // Every entry of `folder` with its inode and contents (links by their target).
  static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
      const struct stat s = Status(e.path());
      entries[e.path().filename().string()] =
          std::to_string(s.st_ino) + ":" +
          (S_ISLNK(s.st_mode) ? "-> " + fs::read_symlink(e.path()).string() : Contents(e.path()));
    }
    return entries;
  }

  fs::path dir_;
};

// An access ACL as the kernel stores it: the owner rw-, user 1234 r--, the group r--, mask r--,
// others nothing.
std::string NamedUserAcl() {
  std::string acl;
  const auto add = [&acl](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  add(2, 4);  // version
  const std::uint32_t entries[][3] = {{0x01, 6, ~0u}, {0x02, 4, 1234}, {0x04, 4, ~0u},
                                      {0x10, 4, ~0u}, {0x20, 0, ~0u}};
  for (const auto& e : entries) {
    add(e[0], 2);
    add(e[1], 2);
    add(e[2], 4);
  }
  return acl;
}

TEST_F(CarefulSave, TheNewFileKeepsOwnerModeAclAndAttributes) {
  const fs::path p = Write(dir_ / "kept", "old");
  ASSERT_EQ(::chown(p.c_str(), kNobody, kNoGroup), 0);
  ASSERT_EQ(::chmod(p.c_str(), 04750), 0);
  const std::string acl = NamedUserAcl();
  if (::setxattr(p.c_str(), "user.colour", "blue", 4, 0) != 0 ||
      ::setxattr(p.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "the temporary folder keeps no extended attributes";
  const struct stat before = Status(p);

  ASSERT_EQ(win::ReplaceFileReporting(p, "new"), win::SaveError::None);
  const struct stat after = Status(p);
  EXPECT_EQ(Contents(p), "new");
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not rewritten
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNoGroup);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(Attribute(p, "user.colour"), "blue");
  EXPECT_EQ(Attribute(p, "system.posix_acl_access"), acl);
}

TEST_F(CarefulSave, AnOwnerThatCannotBeKeptGetsNoPrivilegeBits) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const fs::path p = Write(dir_ / "shared", "old");
  ASSERT_EQ(::chmod(p.c_str(), 06666), 0);  // root's, writable by all
  ASSERT_EQ(RunAsNobody([&] { return win::ReplaceFile(p, "new") ? 0 : 1; }), 0);
  const struct stat after = Status(p);
  EXPECT_EQ(Contents(p), "new");
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_mode & 07777, 0666u);
}

TEST_F(CarefulSave, AReadOnlyFileIsNotReplaced) {
  const fs::path readOnly = Write(dir_ / "read_only", "old");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  // Even the administrator, who could, does not overwrite a file nobody may write.
  EXPECT_EQ(win::ReplaceFileReporting(readOnly, "new"), win::SaveError::CannotCreate);
  EXPECT_EQ(Contents(readOnly), "old");
  // Someone else's file the user may not write, in a folder the user may write.
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const fs::path others = Write(dir_ / "others", "old");
  ASSERT_EQ(::chmod(others.c_str(), 0644), 0);
  EXPECT_EQ(RunAsNobody([&] {
              return win::ReplaceFileReporting(others, "new") == win::SaveError::CannotCreate ? 0
                                                                                              : 1;
            }),
            0);
  EXPECT_EQ(Contents(others), "old");
  EXPECT_EQ(Status(others).st_uid, 0u);
}

TEST_F(CarefulSave, LinksAreFollowedAndHardLinksSeeTheNewContents) {
  fs::create_directories(dir_ / "real");
  const fs::path target = Write(dir_ / "real" / "graph.cfg", "old");
  fs::create_symlink("real/graph.cfg", dir_ / "relative");
  fs::create_symlink(dir_ / "relative", dir_ / "chain");
  const fs::path hard = dir_ / "hard";
  fs::create_hard_link(target, hard);
  const ino_t inode = Status(target).st_ino;

  ASSERT_TRUE(win::ReplaceFile(dir_ / "chain", "through the links"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "chain"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "relative"));
  EXPECT_EQ(Contents(target), "through the links");
  // Two names of one file: written in place, so both see it.
  EXPECT_EQ(Status(target).st_ino, inode);
  EXPECT_EQ(Contents(hard), "through the links");
  ASSERT_TRUE(win::ReplaceFile(hard, "short"));
  EXPECT_EQ(Contents(target), "short");
  // A link to a file not made yet makes it.
  fs::create_symlink("real/new.cfg", dir_ / "dangling");
  ASSERT_TRUE(win::ReplaceFile(dir_ / "dangling", "made"));
  EXPECT_EQ(Contents(dir_ / "real" / "new.cfg"), "made");
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(Snapshot(dir_ / "real").size(), 2u);
}

TEST_F(CarefulSave, AFolderTheUserMayNotChangeGetsAnInPlaceWrite) {
  struct Case {
    const char* name;
    mode_t folderMode;
  } cases[] = {{"read_only_folder", 0755}, {"sticky_shared_folder", 01777}};
  for (const Case& c : cases) {
    const fs::path folder = dir_ / c.name;
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const fs::path p = Write(folder / "data", "old contents");
    ASSERT_EQ(::chmod(p.c_str(), 0666), 0);  // root's, writable by all
    const ino_t inode = Status(p).st_ino;
    EXPECT_EQ(RunAsNobody([&] { return win::ReplaceFile(p, "new") ? 0 : 1; }), 0) << c.name;
    EXPECT_EQ(Contents(p), "new") << c.name;
    EXPECT_EQ(Status(p).st_ino, inode) << c.name;
    EXPECT_EQ(Status(p).st_uid, 0u) << c.name;
    EXPECT_EQ(Snapshot(folder).size(), 1u) << c.name;
  }
}

TEST_F(CarefulSave, NoOtherFileIsTouched) {
  const fs::path p = Write(dir_ / "graph.cfg", "old");
  // Names a predictable scheme would pick, and a link lying in wait.
  Write(dir_ / ("graph.cfg.tmp" + std::to_string(::getpid())), "someone else's");
  Write(dir_ / "graph.cfg~", "backup");
  fs::create_symlink("/nonexistent/target", dir_ / "graph.cfg.tmp");
  std::map<std::string, std::string> expected = Snapshot(dir_);
  ASSERT_TRUE(win::ReplaceFile(p, "new"));
  expected["graph.cfg"] = Snapshot(dir_)["graph.cfg"];
  EXPECT_EQ(Snapshot(dir_), expected);
  EXPECT_EQ(Contents(p), "new");
}

TEST_F(CarefulSave, NamesUpToTheSystemLimitSave) {
  const fs::path p = dir_ / std::string(NAME_MAX, 'n');
  ASSERT_TRUE(win::ReplaceFile(p, "first"));
  ASSERT_TRUE(win::ReplaceFile(p, "second"));
  EXPECT_EQ(Contents(p), "second");
  EXPECT_EQ(Snapshot(dir_).size(), 1u);
}

TEST_F(CarefulSave, TheNewContentsStayUnseenUntilCommitted) {
  const fs::path p = Write(dir_ / "private", "old");
  ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
  win::ReplacingFile file(p);
  ASSERT_TRUE(file.Write("secret"));
  // Nothing else in the folder another user could open.
  for (const auto& [name, contents] : Snapshot(dir_))
    if (name != "private") ADD_FAILURE() << name << " is visible";
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Status(p).st_mode & 07777, 0600u);
}

// A process that dies while writing, whether stopped from outside or by its file-size limit,
// leaves the old file and nothing else.
TEST_F(CarefulSave, AnInterruptedSaveLeavesNothingBehind) {
  const fs::path p = Write(dir_ / "render.png", "old");
  for (const int signal : {SIGTERM, SIGXFSZ}) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      win::ReplacingFile file(p);
      file.Write(std::string(1000, 'x'));
      if (signal == SIGXFSZ) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        file.Write(std::string(10000, 'y'));
        ::_exit(1);  // not reached: the limit ends the process
      }
      (void)!::write(ready[1], "r", 1);
      ::pause();
      ::_exit(1);
    }
    ::close(ready[1]);
    if (signal == SIGTERM) {
      char byte = 0;
      ASSERT_EQ(::read(ready[0], &byte, 1), 1);
      ::kill(child, SIGTERM);
    }
    ::close(ready[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(Contents(p), "old");
    EXPECT_EQ(Snapshot(dir_).size(), 1u) << signal;
  }
}

// Where a file system has no unnamed files: a new hidden name, made exclusively and private.
TEST_F(CarefulSave, NamedTemporariesAreNewPrivateAndUnpredictable) {
  const win::FileHandle folder(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY));
  const mode_t mask = ::umask(0);
  const win::detail::Temporary a = win::detail::CreateTemporary(folder.Descriptor(), 0666, false);
  const win::detail::Temporary b = win::detail::CreateTemporary(folder.Descriptor(), 0666, false);
  ::umask(mask);
  ASSERT_TRUE(a.file.IsOpen());
  ASSERT_TRUE(b.file.IsOpen());
  EXPECT_NE(a.name, b.name);
  EXPECT_TRUE(a.name.starts_with(".vortelin-")) << a.name;
  EXPECT_EQ(Status(dir_ / a.name).st_mode & 07777, 0600u);
  // The unnamed kind has no name at all until it is given one.
  const win::detail::Temporary unnamed = win::detail::CreateTemporary(folder.Descriptor(), 0600);
  ASSERT_TRUE(unnamed.file.IsOpen());
  EXPECT_TRUE(unnamed.name.empty());
  EXPECT_EQ(Snapshot(dir_).size(), 2u);
}

}  // namespace
