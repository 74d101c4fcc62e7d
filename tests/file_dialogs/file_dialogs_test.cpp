/*
 * Drives the file open and save dialogs through the headless window backend. Each test first
 * queues user actions and checks on the backend's script, then calls FileOpenDialog or
 * FileSaveDialog, which runs the dialog while the script plays until a button or a double click
 * ends it. Checks wrapped in Then therefore run while the dialog is up. The expectations after the
 * call look at the return value, the caller's name field, the FileDialogState that persists
 * between calls, and the directory the process was left in. A temporary tree supplies files in
 * mixed case and a data subdirectory.
 */
#include "file_dialogs/file_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "resources/file_dialog_templates.h"
#include "resources/resource_registry.h"
#include "document/fixed_text.h"
#include "tests/support/temp_tree.h"

namespace {

using namespace file_dialog;
using win::headless::ActiveDialog;
using win::headless::Headless;

class FileDialogTest : public testing::Test {
 protected:
  // The headless backend and the program's resources must be in place before any dialog is
  // created.
  FileDialogTest()
      : tree_({"a.dat", "B.DAT", "c.Dat", "notes.txt", "data/", "data/x.dat", "data/y.DAT",
               "data/z.pcx", "data/deep/"}) {
    win::UseHeadlessBackend();
    RegisterProgramResources();
  }
  // Shutting the backend down after each test means the next test starts with an empty script and
  // no recorded beeps.
  ~FileDialogTest() override { win::ShutdownBackend(); }

  win::headless::Script& User() { return Headless().script(); }
  // Checks made while the dialog is up.
  void Then(std::function<void()> check) { User().Do(std::move(check)); }

  // Reads the file list box item by item through LB_GETCOUNT and ListBoxText. It only works while
  // a dialog is active, so it is called from inside Then steps.
  static std::vector<std::string> Listed() {
    const win::HWND list = win::GetDlgItem(ActiveDialog(), kFileList);
    std::vector<std::string> items;
    const auto count = win::SendMessage(list, win::LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) items.push_back(win::ListBoxText(list, i));
    return items;
  }
  // Gives -1 when no entry has that text.
  static int IndexOf(const std::string& entry) {
    const auto items = Listed();
    const auto at = std::find(items.begin(), items.end(), entry);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
  }
  // The user clicks (or double-clicks) a list entry, found by its text when the step runs.
  void Pick(std::string entry, bool doubleClick) {
    // The lookup runs when the step is played, because the list is only filled once the dialog is
    // running. At queue time there is nothing to find.
    Then([entry, doubleClick] {
      const int at = IndexOf(entry);
      ASSERT_GE(at, 0) << entry;
      win::input::SelectListItem(win::GetDlgItem(ActiveDialog(), kFileList), at, doubleClick);
    });
  }
  static std::string Field(int id) { return win::GetDlgItemText(ActiveDialog(), id); }
  static bool ConfirmEnabled() {
    return win::IsWindowEnabled(win::GetDlgItem(ActiveDialog(), kConfirm));
  }
  // Counts every beep recorded since the backend was installed, so tests that need a per-case
  // count take a difference.
  std::size_t Beeps() const { return Headless().Beeps().size(); }

  // Opens with subdirectories listed, so "[..]" and bracketed folders appear. It returns 1 when a
  // file is chosen and 0 on cancel.
  int Open(FixedText<50>& name, const char* pattern = "*.DAT") {
    return FileOpenDialog(state_, win::HWND{}, pattern, kListSubdirectories, name);
  }

  TempTree tree_;
  FileDialogState state_;
};

TEST_F(FileDialogTest, OpenListsMatchingFilesCaseInsensitivelyAndReturnsTheChosenName) {
  FixedText<50> name{};
  Then([&] {
    // notes.txt is filtered out, and the three .dat files are sorted without regard to case.
    const std::vector<std::string> expected = {"[..]", "[data]", "a.dat", "B.DAT", "c.Dat"};
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(win::GetWindowText(ActiveDialog()), "Load A File");
    EXPECT_EQ(Field(kNameEdit), "*.DAT");
    EXPECT_EQ(Field(kDirectoryText), tree_.Root().string());
  });
  // Queued before Open runs, so the name is typed and confirmed once the dialog is up.
  User().SetText(kNameEdit, "c.Dat").PressButton(kConfirm);
  EXPECT_EQ(Open(name), 1);
  EXPECT_EQ(TextOf(name), "c.Dat");
  // Choosing a file leaves the stored pattern as it was.
  EXPECT_EQ(TextOf(state_.filePattern), "*.DAT");
}

// Every way into (and out of) a directory leaves the dialog open in the new directory, the
// pattern in the name field and the list refilled.
TEST_F(FileDialogTest, WalksThroughDirectories) {
  struct Case {
    const char* how;
    const char* startIn;
    std::function<void(win::headless::Script&)> act;
    const char* endIn;
    const char* pattern;
    std::vector<std::string> listed;
  };
  const std::vector<std::string> inData = {"[..]", "[deep]", "x.dat", "y.DAT"};
  const std::vector<std::string> atRoot = {"[..]", "[data]", "a.dat", "B.DAT", "c.Dat"};
  // Builds a case's action: type the text into the name field and press the confirm button.
  auto type = [](std::string text) {
    return [text](win::headless::Script& s) { s.SetText(kNameEdit, text).PressButton(kConfirm); };
  };
  // Pick queues its own step, so this action only adds that step to the script.
  auto doubleClick = [this](const char* entry) {
    return [this, entry](win::headless::Script&) { Pick(entry, true); };
  };
  const Case cases[] = {
      {"name", ".", type("data"), "data", "*.DAT", inData},
      {"trailing slash", ".", type("data/"), "data", "*.DAT", inData},
      {"trailing backslash", ".", type("data\\"), "data", "*.DAT", inData},
      {"path and wildcard", ".", type("data/*.pcx"), "data", "*.pcx", {"[..]", "[deep]", "z.pcx"}},
      {"full path", "data/deep", type((tree_.Root() / "data").string()), "data", "*.DAT", inData},
      {"double click", ".", doubleClick("[data]"), "data", "*.DAT", inData},
      {"parent by name", "data", type(".."), ".", "*.DAT", atRoot},
      {"parent by double click", "data", doubleClick("[..]"), ".", "*.DAT", atRoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case begins in its own directory, because the previous case left the process wherever
    // its action led.
    std::filesystem::current_path(tree_.Root() / c.startIn);
    FixedText<50> name{};
    c.act(User());
    Then([&] {
      EXPECT_EQ(tree_.Where(), c.endIn);
      EXPECT_EQ(Field(kNameEdit), c.pattern);
      EXPECT_EQ(Field(kDirectoryText), std::filesystem::current_path().string());
      EXPECT_EQ(Listed(), c.listed);
    });
    // Cancelling after a move returns 0, but the directory change and the pattern in state_ both
    // remain.
    User().PressButton(kCancel);
    EXPECT_EQ(Open(name), 0);
    EXPECT_EQ(TextOf(state_.filePattern), c.pattern);
  }
  // None of these moves is treated as an error, so nothing beeps.
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(FileDialogTest, SelectingAnEntryFillsTheNameAndDoubleClickingAFileOpensIt) {
  FixedText<50> name{};
  Pick("[data]", false);
  // A single click on a directory fills in that directory joined to the current pattern, without
  // entering it.
  Then([] { EXPECT_EQ(Field(kNameEdit), "data/*.DAT"); });
  Pick("B.DAT", false);
  Then([] { EXPECT_EQ(Field(kNameEdit), "B.DAT"); });
  // A double click on a file ends the dialog at once with that name and result 1, and the
  // directory does not change.
  Pick("a.dat", true);
  EXPECT_EQ(Open(name), 1);
  EXPECT_EQ(TextOf(name), "a.dat");
  EXPECT_EQ(tree_.Where(), ".");
}

// A missing directory, an over-long extension and a name longer than the caller's field are each
// refused with one beep, and the dialog stays open where it was.
TEST_F(FileDialogTest, NamesThatCannotBeListedOrKeptBeepAndKeepTheDialogOpen) {
  FixedText<50> name{};
  StoreText(name, "kept.dat");
  const std::string tooLong(60, 'n');  // fits the field (80) but not filePath
  for (const std::string& typed :
       {std::string("nodir/*.DAT"), std::string("*.verylongextension"), tooLong}) {
    User().SetText(kNameEdit, typed).PressButton(kConfirm);
    Then([&] {
      EXPECT_TRUE(ActiveDialog()) << typed;
      EXPECT_EQ(tree_.Where(), ".");
    });
  }
  User().PressButton(kCancel);
  EXPECT_EQ(Open(name), 0);
  // One beep for each refused name.
  EXPECT_EQ(Beeps(), 3u);
  EXPECT_EQ(TextOf(state_.filePattern), "*.DAT");
  // The refused 60-character name is not cut into the 50-byte field.
  EXPECT_EQ(TextOf(name), "kept.dat");
}

TEST_F(FileDialogTest, OpenIsEnabledOnlyWithAName) {
  FixedText<50> name{};
  // Clearing the pattern opens the dialog with an empty name field, so Open starts out disabled.
  state_.filePattern = {};
  Then([] { EXPECT_FALSE(ConfirmEnabled()); });  // the editor's open before any pattern
  User().SetText(kNameEdit, "a.dat");
  Then([] { EXPECT_TRUE(ConfirmEnabled()); });
  User().SetText(kNameEdit, "");
  Then([] { EXPECT_FALSE(ConfirmEnabled()); });
  User().Key(win::VK_RETURN, '\r');  // Enter does not press a disabled Open
  Then([] { EXPECT_TRUE(ActiveDialog()); });
  User().PressButton(kCancel);
  // The stored pattern, which is now empty, is what seeds the name field.
  EXPECT_EQ(
      FileOpenDialog(state_, win::HWND{}, TextOf(state_.filePattern), kListSubdirectories, name),
      0);
}

// After a listing the name being typed is the pattern the listing left, never the directory
// or path that was typed.
TEST_F(FileDialogTest, CancelAfterListingHandsBackThePattern) {
  // The first text enters data. The second goes up and back into data with a new pattern. state_
  // and the working directory carry over from one iteration to the next.
  for (const char* typed : {"data", "../data/*.pcx"}) {
    SCOPED_TRACE(typed);
    FixedText<50> name{};
    StoreText(name, "old.dat");
    User().SetText(kNameEdit, typed).PressButton(kConfirm);
    User().PressButton(kCancel);
    EXPECT_EQ(Open(name), 0);
    // Cancel gives back the pattern the listing left, not "old.dat" and not the path that was
    // typed.
    EXPECT_EQ(TextOf(name), TextOf(state_.filePattern));
  }
  EXPECT_EQ(TextOf(state_.filePattern), "*.pcx");
  EXPECT_EQ(tree_.Where(), "data");
}

TEST_F(FileDialogTest, CancelHandsBackThePreviousName) {
  FixedText<50> first{};
  // A chosen name is kept in state_, so the next dialog can offer it.
  User().SetText(kNameEdit, "notes.txt").PressButton(kConfirm);
  ASSERT_EQ(Open(first), 1);
  FixedText<50> second{};
  StoreText(second, "other.dat");
  User().PressButton(kCancel);
  EXPECT_EQ(Open(second), 0);
  // Cancel overwrites the caller's "other.dat" with the name kept from the first dialog.
  EXPECT_EQ(TextOf(second), "notes.txt");
}

TEST_F(FileDialogTest, SaveNameMustEndInALetterOrDigit) {
  struct Case {
    const char* typed;
    std::int16_t result;
    const char* returned;
    std::size_t beeps;
  };
  // An accepted name returns 0. A name whose last character is not a letter or digit beeps once
  // and ends the dialog with -3, and the typed text is still copied out.
  const Case cases[] = {
      {"picture.pcx", 0, "picture.pcx", 0},
      {"PICTURE", 0, "PICTURE", 0},  // no extension is added
      {"data/out1", 0, "data/out1", 0},
      {"picture.", -3, "picture.", 1},
      {"data/", -3, "data/", 1},
      {"name_", -3, "name_", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Beeps are cumulative over the loop, so each case counts only the beeps it adds.
    const std::size_t beepsBefore = Beeps();
    FixedText<50> name{};
    StoreText(name, "proposed.pcx");
    // The save dialog has an empty title and starts from the caller's proposed name.
    Then([] {
      EXPECT_EQ(win::GetWindowText(ActiveDialog()), "");
      EXPECT_EQ(Field(kNameEdit), "proposed.pcx");
      EXPECT_EQ(Field(kDirectoryText), std::filesystem::current_path().string());
    });
    User().SetText(kNameEdit, c.typed).PressButton(kConfirm);
    EXPECT_EQ(FileSaveDialog(state_, win::HWND{}, name), c.result);
    EXPECT_EQ(TextOf(name), c.returned);
    EXPECT_EQ(Beeps() - beepsBefore, c.beeps);
  }
}

TEST_F(FileDialogTest, SaveCancelKeepsTheNameAndEmptyNameDisablesOK) {
  FixedText<50> name{};
  StoreText(name, "proposed.pcx");
  User().SetText(kNameEdit, "");
  Then([] { EXPECT_FALSE(ConfirmEnabled()); });
  User().SetText(kNameEdit, "x");
  Then([] { EXPECT_TRUE(ConfirmEnabled()); });
  User().PressButton(kCancel);
  // Cancel returns -1 and leaves both the caller's name and state_.dialogFileName holding the
  // proposal.
  EXPECT_EQ(FileSaveDialog(state_, win::HWND{}, name), -1);
  EXPECT_EQ(TextOf(name), "proposed.pcx");
  EXPECT_EQ(TextOf(state_.dialogFileName), "proposed.pcx");
}

TEST_F(FileDialogTest, SaveRefusesANameLongerThanTheCallersField) {
  FixedText<50> name{};
  // 55 characters will not fit the 50-byte FixedText, so this beeps and the dialog stays open for
  // another try.
  User().SetText(kNameEdit, std::string(55, 'p')).PressButton(kConfirm);
  Then([] { EXPECT_TRUE(ActiveDialog()); });
  User().SetText(kNameEdit, "short1").PressButton(kConfirm);
  EXPECT_EQ(FileSaveDialog(state_, win::HWND{}, name), 0);
  EXPECT_EQ(TextOf(name), "short1");
  EXPECT_EQ(Beeps(), 1u);
}

}  // namespace
