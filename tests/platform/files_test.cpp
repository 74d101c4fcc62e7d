/*
 * Tests reading and replacing files on the real file system, inside a temporary folder made for
 * each process. ReadRegularFile is checked for exact bytes and a size limit, and for refusing
 * fifos, folders, devices, missing paths and a huge sparse file. ReplaceFile and ReplacingFile are
 * checked for keeping the old file when a replace cannot finish and for leaving no temporary file
 * behind. The fixture makes and removes the folder, Write creates a file in it, and Contents reads
 * one back.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart the folders of test processes running at the same time.
    dir_ = fs::temp_directory_path() / ("vortelin_files_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir_;
};

TEST_F(FilesTest, ReadsRegularFilesUpToTheLimit) {
  // An embedded NUL and 0xff check that the bytes come back unaltered; the length 4 is given
  // explicitly because of the NUL.
  const std::string bytes("a\0b\xff", 4);
  const fs::path p = Write("f", bytes);
  EXPECT_EQ(win::ReadRegularFile(p, 4).bytes, bytes);
  EXPECT_EQ(win::ReadRegularFile(p, 4).error, win::FileError::None);
  // A 4-byte file read with a limit of 3 is TooLarge.
  EXPECT_EQ(win::ReadRegularFile(p, 3).error, win::FileError::TooLarge);
  EXPECT_EQ(win::ReadRegularFile(Write("empty", ""), 0).error, win::FileError::None);
}

TEST_F(FilesTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
  const fs::path fifo = dir_ / "pipe";
  // Opening a fifo for reading would wait for a writer, so the read has to reject it without
  // reading from it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path path;
    win::FileError error;
  } cases[] = {
      {fifo, win::FileError::NotRegular},
      {dir_, win::FileError::NotRegular},
      {"/dev/zero", win::FileError::NotRegular},
      {dir_ / "missing", win::FileError::CannotOpen},
      {"", win::FileError::CannotOpen},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win::ReadRegularFile(c.path, 1 << 20).error, c.error) << c.path;
  }
}

TEST_F(FilesTest, RefusesAHugeSparseFileBeforeReadingIt) {
  const fs::path p = dir_ / "sparse";
  // This makes a 1 GiB file with no data written. TooLarge with empty bytes shows that the size is
  // refused before any reading.
  fs::resize_file(Write("sparse", ""), std::uintmax_t{1} << 30);
  const win::FileContents read = win::ReadRegularFile(p, 1 << 20);
  EXPECT_EQ(read.error, win::FileError::TooLarge);
  EXPECT_TRUE(read.bytes.empty());
}

TEST_F(FilesTest, ReplaceKeepsTheOldFileWhenItCannotFinish) {
  const fs::path p = Write("keep", "old");
  ASSERT_TRUE(win::ReplaceFile(p, "new"));
  EXPECT_EQ(Contents(p), "new");
  // A directory in the way of the rename: the write fails at the last step.
  const fs::path blocked = dir_ / "blocked";
  fs::create_directories(blocked / "inside");
  // blocked is a folder with content, and the final rename cannot replace it, so the call fails
  // and the folder stays as it was.
  EXPECT_FALSE(win::ReplaceFile(blocked, "x"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  // No temporary file is left behind by either.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  // Only "keep" and "blocked" remain.
  EXPECT_EQ(entries, 2);
  EXPECT_FALSE(win::ReplaceFile(dir_ / "no_such_folder" / "f", "x"));
}

TEST_F(FilesTest, StreamedReplaceTouchesNothingUntilCommitted) {
  const fs::path p = Write("stream", "old contents");
  {
    win::ReplacingFile file(p);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Write("first "));
    EXPECT_EQ(Contents(p), "old contents");  // dropped here without Commit
  }
  EXPECT_EQ(Contents(p), "old contents");
  {
    win::ReplacingFile file(p);
    EXPECT_TRUE(file.Write("first "));
    EXPECT_TRUE(file.Write("second"));
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(Contents(p), "first second");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  // Only "stream" itself is left.
  EXPECT_EQ(entries, 1);
}

}  // namespace
