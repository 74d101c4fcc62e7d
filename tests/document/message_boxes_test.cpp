/*
 * Tests the message-box helpers and the notes raised by the config file, through a recording
 * backend installed over the document. The backend records each box: its owner, caption, text,
 * style, whether messageBoxOpen was set while it was up, and the beeps sounded before it. It
 * returns the answers queued in answers, in order. ConfigNotes also moves each test into a fresh
 * empty working directory, so reads and writes there touch only that test's vortelin.cfg.
 */
#include "document/message_boxes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/message_box.h"
#include "tests/support/recording_backend.h"
#include "shell/config_file.h"
#include "shell/config_format.h"
#include "shell/document_reset.h"

namespace fs = std::filesystem;

namespace {

class MessageBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocumentDefaults(*doc_);
    // The backend is given the document so each record can note messageBoxOpen while the box is
    // up.
    backend_ = &InstallRecordingBackend(*doc_);
  }
  // The backend is shut down after every test, so the next SetUp installs a new one with empty
  // records.
  void TearDown() override { win::ShutdownBackend(); }
  std::unique_ptr<GraphDocument> doc_ = std::make_unique<GraphDocument>();
  RecordingBackend* backend_ = nullptr;
};

constexpr unsigned kNoteStyle = win::MB_OK | win::MB_ICONINFORMATION | win::MB_SYSTEMMODAL;

TEST_F(MessageBoxes, ShowNoteAndAskYesNo) {
  // One queued answer for each of the three boxes, used in order.
  backend_->answers = {win::IDOK, win::IDNO, win::IDYES};
  EXPECT_EQ(ShowNote(*doc_, "OK", "Program Settings Saved..."), win::IDOK);
  EXPECT_EQ(AskYesNo(*doc_, "Mouse Paint Mode Now Inactive--Activate It?"), win::IDNO);
  EXPECT_EQ(AskYesNo(*doc_, "again"), win::IDYES);
  ASSERT_EQ(backend_->boxes.size(), 3u);
  const win::MessageBoxRequest& note = backend_->boxes[0];
  EXPECT_FALSE(note.owner);
  EXPECT_EQ(note.caption, "OK");
  EXPECT_EQ(note.text, "Program Settings Saved...");
  EXPECT_EQ(note.style, kNoteStyle);
  const win::MessageBoxRequest& ask = backend_->boxes[1];
  EXPECT_EQ(ask.caption, "Note:");
  EXPECT_EQ(ask.style, win::MB_YESNO | win::MB_ICONINFORMATION | win::MB_SYSTEMMODAL);
  // The flag is 1 while every box is up and back to 0 afterward.
  for (const RecordedBox& box : backend_->boxes) EXPECT_EQ(box.messageBoxOpenWhileUp, 1);
  EXPECT_EQ(doc_->messageBoxOpen, 0);
  EXPECT_TRUE(backend_->beeps.empty());
}

TEST_F(MessageBoxes, ReportErrorBeepsOnceThenShowsTheFormattedText) {
  ReportError(*doc_, "Invalid Token [%s], Near Line #%d", "FOO", 12);
  ASSERT_EQ(backend_->boxes.size(), 1u);
  // Exactly one beep, of type 0, comes before the box, and notes and questions beep none.
  EXPECT_EQ(backend_->beeps, std::vector<unsigned>{0});
  EXPECT_EQ(backend_->boxes[0].beepsBefore, 1u);
  EXPECT_EQ(backend_->boxes[0].caption, "Error");
  EXPECT_EQ(backend_->boxes[0].text, "Invalid Token [FOO], Near Line #12");
  EXPECT_EQ(backend_->boxes[0].style,
            win::MB_OK | win::MB_ICONEXCLAMATION | win::MB_SYSTEMMODAL);
  EXPECT_EQ(backend_->boxes[0].messageBoxOpenWhileUp, 1);
  EXPECT_EQ(doc_->messageBoxOpen, 0);
}

TEST_F(MessageBoxes, LongErrorTextIsCutToTheBuffer) {
  const std::string name(300, 'n');
  ReportError(*doc_, "Unable to Open File: %s", name.c_str());
  const std::string& text = backend_->boxes.at(0).text;
  // The formatted text is cut to 149 characters, with the start kept.
  EXPECT_EQ(text.size(), 149u);
  EXPECT_EQ(text, ("Unable to Open File: " + name).substr(0, 149));
}

TEST_F(MessageBoxes, FlagDropsWhenTheBoxFails) {
  backend_->throwFromBox = true;
  // Even when the box throws, the open flag must be dropped.
  EXPECT_THROW(ShowNote(*doc_, "x", "y"), std::runtime_error);
  EXPECT_EQ(doc_->messageBoxOpen, 0);
}

// Runs each test in an empty directory of its own, where "vortelin.cfg" is looked for.
class ConfigNotes : public MessageBoxes {
 protected:
  void SetUp() override {
    MessageBoxes::SetUp();
    previous_ = fs::current_path();
    // The process id and test name make each run's directory its own.
    dir_ = fs::temp_directory_path() /
           ("vortelin-notes-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left over from a broken earlier run is cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The old working directory is restored before its replacement is deleted.
    fs::current_path(previous_);
    fs::remove_all(dir_);
    MessageBoxes::TearDown();
  }
  fs::path previous_;
  fs::path dir_;
};

TEST_F(ConfigNotes, MissingFileKeepsTheDefaultsWithANote) {
  ResetDocument(*doc_);
  ASSERT_EQ(backend_->boxes.size(), 1u);
  EXPECT_EQ(backend_->boxes[0].caption, "Error");
  EXPECT_EQ(backend_->boxes[0].text,
            "Bad/Missing Config. File [vortelin.cfg]--Using Defaults");
  // A missing file is reported with the information style, not the exclamation style used by
  // ReportError.
  EXPECT_EQ(backend_->boxes[0].style, kNoteStyle);
  EXPECT_EQ(doc_->backgroundColor, 15);
}

TEST_F(ConfigNotes, SavedAxisColourComesBackAfterReset) {
  doc_->colorSlots[0] = 5;
  doc_->backgroundColor = 3;
  ASSERT_TRUE(WriteConfig(*doc_));
  EXPECT_TRUE(backend_->boxes.empty());
  doc_->colorSlots[0] = 9;
  doc_->backgroundColor = 8;
  doc_->paintColor = 2;
  ResetDocument(*doc_);
  EXPECT_TRUE(backend_->boxes.empty());
  EXPECT_EQ(doc_->colorSlots[0], 5);
  EXPECT_EQ(doc_->backgroundColor, 3);
  // paintColor stays 2, so neither the save nor the read carries it, while slot 0 and the
  // background come back from the file.
  EXPECT_EQ(doc_->paintColor, 2);
}

TEST_F(ConfigNotes, SaveThatCannotCreateTheFileSaysSo) {
  // A directory with the config's name keeps the file from being created.
  fs::create_directory(kConfigFileName);
  EXPECT_FALSE(WriteConfig(*doc_));
  ASSERT_EQ(backend_->boxes.size(), 1u);
  EXPECT_EQ(backend_->boxes[0].caption, "Error");
  EXPECT_EQ(backend_->boxes[0].text, "Cannot Open Config. File [vortelin.cfg]");
}

TEST_F(ConfigNotes, WhatIsNoSettingsFileIsRefusedAtOnceAndChangesNothing) {
  struct Case {
    const char* what;
    void (*make)();
    const char* note;
  };
  const char* const bad = "Bad/Missing Config. File [vortelin.cfg]--Using Defaults";
  const Case cases[] = {
      {"named pipe", [] { ASSERT_EQ(::mkfifo(kConfigFileName, 0600), 0); }, bad},
      {"directory", [] { fs::create_directory(kConfigFileName); }, bad},
      {"link to /dev/zero", [] { fs::create_symlink("/dev/zero", kConfigFileName); }, bad},
      {"1 GB sparse file",
       [] {
         // The file starts with plausible numbers and is then grown to 1 << 30 bytes, so only its
         // size can cause the refusal.
         std::ofstream(kConfigFileName) << "1 2 3 4 5 6 7 8 9 10 11\n";
         fs::resize_file(kConfigFileName, std::uintmax_t{1} << 30);
       },
       "Config. File [vortelin.cfg] Too Large--Using Defaults"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(kConfigFileName);
    c.make();
    backend_->boxes.clear();
    // Slot 0 is set away from its reset value, so a read that went ahead would change the
    // formatted settings.
    doc_->colorSlots[0] = 9;
    const std::string before = FormatConfig(*doc_);
    ReadConfig(*doc_);
    // Comparing the whole formatted config shows the refused read changed no setting.
    EXPECT_EQ(FormatConfig(*doc_), before);
    ASSERT_EQ(backend_->boxes.size(), 1u);
    EXPECT_EQ(backend_->boxes[0].text, c.note);
  }
  fs::remove_all(kConfigFileName);
}

// A save that breaks off part-way (here a file-size limit below the size of the new file, as a
// full disk would) says so and leaves the old file whole. Run in a child process, whose limit
// does not reach the tests.
TEST_F(ConfigNotes, SaveThatFailsPartWaySaysSoAndKeepsTheOldFile) {
  const std::string old = "5 ";
  std::ofstream(kConfigFileName, std::ios::binary) << old;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    const rlimit limit{40, 40};     // the saved file is over 80 bytes
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(10);
    // std::_Exit ends the child without running exit handlers or flushing the copied test runner's
    // streams. Each code tells the parent which check failed.
    if (WriteConfig(*doc_)) std::_Exit(11);
    if (backend_->boxes.size() != 1) std::_Exit(12);
    if (backend_->boxes[0].text !=
        "Cannot Write Config. File [vortelin.cfg]--Disk Full? Old File Kept")
      std::_Exit(13);
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must end through _Exit, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no limit, 11 reported success, 12 no single note, "
                                       "13 other text";
  std::ifstream in(kConfigFileName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
  // A single entry in the directory means the failed save left no second file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  // Without the limit the same save succeeds.
  EXPECT_TRUE(WriteConfig(*doc_));
}

}  // namespace
