// The data editor in the running program: entering and leaving, its file commands, the
// question about unsaved changes, the graying of its menu, and files that cannot be read or
// written.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "editor/editor_files.h"
#include "editor/editor_state.h"
#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "resources/command_ids.h"
#include "resources/file_dialog_templates.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using file_dialog::kCancel;
using file_dialog::kConfirm;
using file_dialog::kNameEdit;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class EditorTest : public shell_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    boxesAtStart_ = backend().MessageBoxes().size();
  }

  win::HWND Edit() { return Program().EditorWindow(); }
  std::string Text() { return win::GetWindowText(Edit()); }
  std::string Caption() { return win::GetWindowText(Window()); }
  void Menu(int id) { script().ChooseMenu(id); }
  // Checks or changes made when the program has handled everything before them.
  void Then(std::function<void()> step) { script().Do(std::move(step)); }
  // The editor's Open command choosing `name` in the open dialog.
  void OpenFile(const std::string& name) {
    Menu(cmd::kEditorOpen);
    script().SetText(kNameEdit, name).PressButton(kConfirm);
  }
  void SaveAs(const std::string& name) {
    Menu(cmd::kEditorSaveAs);
    script().SetText(kNameEdit, name).PressButton(kConfirm);
  }
  bool Grayed(int id) {
    win::SendMessage(Window(), win::WM_INITMENUPOPUP, Program().EditorMenu().id, 0);
    return (win::GetMenuState(Program().EditorMenu(), static_cast<win::UINT>(id),
                              win::MF_BYCOMMAND) &
            win::MF_GRAYED) != 0;
  }
  // The message boxes of this test (the start-up may show one).
  std::size_t Boxes() { return backend().MessageBoxes().size() - boxesAtStart_; }
  const win::headless::MessageBoxRecord& LastBox() { return backend().MessageBoxes().back(); }

  std::size_t boxesAtStart_ = 0;
};

TEST_F(EditorTest, EnteringCoversTheClientAreaAndExitBringsTheGraphBack) {
  for (const bool barsShown : {true, false}) {
    Menu(barsShown ? cmd::kShowScrollBars : cmd::kHideScrollBars);
    Then([&] { doc().lastGraphKind = 223; });
    Menu(cmd::kEditor);
    Then([&, barsShown] {
      SCOPED_TRACE(barsShown);
      EXPECT_EQ(Caption(), "VORTELIN Editor");
      EXPECT_EQ(win::GetMenu(Window()), Program().EditorMenu());
      EXPECT_EQ(working().editor.active, 1);
      EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_HORZ));
      EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_VERT));
      EXPECT_TRUE(win::IsWindowVisible(Edit()));
      EXPECT_EQ(win::GetWindowRect(Edit()).Width(), win::GetClientRect(Window()).Width());
      EXPECT_EQ(win::GetWindowRect(Edit()).Height(), win::GetClientRect(Window()).Height());
      EXPECT_EQ(win::GetFocus(), Edit());
    });
    script().Type("1 2");
    Menu(cmd::kEditorExit);
    script().Answer(win::IDNO);
    Then([&, barsShown] {
      SCOPED_TRACE(barsShown);
      EXPECT_EQ(Caption(), "VORTELIN");
      EXPECT_EQ(win::GetMenu(Window()), Program().MainMenu());
      EXPECT_EQ(working().editor.active, 0);
      EXPECT_FALSE(win::IsWindowVisible(Edit()));
      EXPECT_TRUE(win::IsScrollBarShown(Window(), win::SB_HORZ));
      EXPECT_TRUE(win::IsScrollBarShown(Window(), win::SB_VERT));
      EXPECT_EQ(doc().displayState, 223);
      doc().backgroundColor = 5;
    });
    // Keys are the main window's again: Right changes the background colour.
    script().Key(win::VK_RIGHT);
    Then([&] { EXPECT_EQ(doc().backgroundColor, 6); });
  }
  Run();
  EXPECT_EQ(backend().StepsLeft(), 0u);
}

TEST_F(EditorTest, ExitWithCancelKeepsTheTextAndItsModifiedState) {
  Menu(cmd::kEditor);
  script().Type("3 4");
  Menu(cmd::kEditorExit);
  script().Answer(win::IDCANCEL);
  Then([&] {
    EXPECT_EQ(working().editor.active, 0);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(LastBox().text, "Save Current Changes: ");
    EXPECT_EQ(LastBox().caption, "VORTELIN");
    EXPECT_EQ(LastBox().owner, Window());
    EXPECT_EQ(LastBox().Buttons(), win::MB_YESNOCANCEL);
    EXPECT_EQ(LastBox().Icon(), win::MB_ICONQUESTION);
  });
  Menu(cmd::kEditor);
  Run();
  EXPECT_EQ(Text(), "3 4");
  EXPECT_EQ(working().editor.modified, 1);
  EXPECT_EQ(working().editor.active, 1);
}

// Changed text is asked about before the program ends, however it ends: Exit Program, the
// close box, the desktop session. Cancel keeps the program running.
TEST_F(EditorTest, EndingTheProgramAsksAboutChangedTextFirst) {
  Menu(cmd::kEditor);
  script().Type("7 8");
  Menu(cmd::kEditorExit);
  script().Answer(win::IDNO);  // the text stays in the editor, changed
  Menu(cmd::kExit);
  script().Answer(win::IDCANCEL);
  Then([&] {
    ASSERT_EQ(Boxes(), 2u);
    EXPECT_EQ(LastBox().text, "Save Current Changes: ");
  });
  script().Close();
  script().Answer(win::IDCANCEL);
  Then([&] {
    EXPECT_TRUE(win::IsWindow(Window()));
    EXPECT_EQ(Boxes(), 3u);
    EXPECT_FALSE(win::input::QueryEndSession()) << "Cancel keeps the session";
    EXPECT_EQ(Boxes(), 4u);
  });
  script().Answer(win::IDCANCEL);
  Menu(cmd::kExit);
  script().Answer(win::IDNO);
  Run();
  EXPECT_EQ(Boxes(), 5u);
  EXPECT_EQ(Text(), "7 8");
}

TEST_F(EditorTest, NewOnAModifiedUnnamedText) {
  Menu(cmd::kEditor);
  script().Type("5 6");
  // Yes tries to save, but an unnamed text cannot be: the New is cancelled.
  Menu(cmd::kEditorNew);
  script().Answer(win::IDYES);
  Then([&] {
    EXPECT_EQ(Text(), "5 6");
    EXPECT_EQ(working().editor.modified, 1);
    EXPECT_EQ(Caption(), "VORTELIN Editor");
    EXPECT_TRUE(fs::is_empty("."));
  });
  // No clears the text.
  Menu(cmd::kEditorNew);
  script().Answer(win::IDNO);
  Run();
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(working().editor.modified, 0);
  EXPECT_EQ(Caption(), "VORTELIN - EDIT: ");
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_EQ(backend().MessageBoxes()[boxesAtStart_].text, "Save Current Changes: ");
}

TEST_F(EditorTest, LoadRefusesWhatItCannotOrMayNotRead) {
  WriteFile("fits.dat", std::string(31999, '7'));
  WriteFile("over.dat", std::string(32000, '7'));
  WriteFile("zero.dat", std::string("1 2\n3\0 4\n", 9));
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  WriteFile("huge.dat", "1 2\n");
  fs::resize_file("huge.dat", std::uintmax_t{1} << 30);  // 1 GB, nearly all of it a hole
  struct Case {
    const char* name;
    int loaded;
    std::string text;     // the control's text afterwards
    const char* message;  // the error shown, if any
  };
  const std::string before = "kept";
  const Case cases[] = {
      {"fits.dat", 1, std::string(31999, '7'), nullptr},
      {"over.dat", 0, before, "File over.dat is Too Large!"},
      {"zero.dat", 0, before, "File zero.dat Is Not Text (It Holds a Zero Byte), Not Loaded"},
      {"missing.dat", 0, before, "Cannot Open File missing.dat"},
      {"folder", 0, before, "Cannot Open File folder"},
      {"pipe", 0, before, "Cannot Open File pipe"},  // refused at once, never waited on
      {"/dev/zero", 0, before, "Cannot Open File /dev/zero"},
      {"huge.dat", 0, before, "File huge.dat is Too Large!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win::SetWindowText(Edit(), before);
    const std::size_t boxes = Boxes();
    FixedText<kEditorFileNameSize> name{};
    StoreText(name, c.name);
    EXPECT_EQ(EditorLoadFile(doc(), Window(), Edit(), name, false), c.loaded);
    EXPECT_EQ(Text(), c.text);
    if (c.message) {
      ASSERT_EQ(Boxes(), boxes + 1);
      EXPECT_EQ(LastBox().text, c.message);
      EXPECT_EQ(LastBox().caption, "Error");
    } else {
      EXPECT_EQ(Boxes(), boxes);
    }
  }
}

// Every byte but zero, lines ending in CR LF: opened and saved back byte for byte, and a line
// typed into it ends in CR LF too; an LF file keeps LF; a new text gets LF.
TEST_F(EditorTest, FilesRoundTripWithTheirBytesAndLineEnds) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    all += static_cast<char>(b);
    if (b % 32 == 0) all += "\r\n";
  }
  all += "\r\n";
  WriteFile("bytes.dat", all);
  WriteFile("unix.dat", "1 2\n3 4\n");
  struct Case {
    std::string name;
    std::string original;
    std::string added;  // the file after a line "9" is typed at its end
  };
  const Case cases[] = {{"bytes.dat", all, all + "9\r\n"},
                        {"unix.dat", "1 2\n3 4\n", "1 2\n3 4\n9\n"}};
  Menu(cmd::kEditor);
  for (const Case& c : cases) {
    OpenFile(c.name);
    Then([&] {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(Caption(), "VORTELIN - EDIT: " + c.name);
      EXPECT_EQ(Text(), c.original);
      EXPECT_EQ(working().editor.modified, 0);
      // Saved unchanged: the same bytes.
      EXPECT_EQ(win::SendMessage(Window(), win::WM_COMMAND, cmd::kEditorSave, 0), 1);
      EXPECT_EQ(ReadFile(c.name), c.original);
      win::SendMessage(Edit(), win::EM_SETSEL, 32767, 32767);
    });
    script().Type("9").Key(win::VK_RETURN, '\r');
    Menu(cmd::kEditorSave);
    Then([&] {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(ReadFile(c.name), c.added);
      EXPECT_EQ(working().editor.modified, 0);
    });
  }
  // Pasted lines end as the text's own do.
  Then([&] {
    win::OpenClipboard(Window());
    win::EmptyClipboard();
    win::SetClipboardText("5\n6\n");
    win::CloseClipboard();
  });
  OpenFile("bytes.dat");
  Then([&] { win::SendMessage(Edit(), win::EM_SETSEL, 0, 0); });
  Menu(cmd::kEditorPaste);
  Menu(cmd::kEditorSave);
  Then([&] { EXPECT_EQ(ReadFile("bytes.dat"), "5\r\n6\r\n" + all + "9\r\n"); });
  // A new text has LF line ends.
  Menu(cmd::kEditorNew);
  script().Type("7").Key(win::VK_RETURN, '\r').Type("8");
  SaveAs("new.dat");
  Run();
  EXPECT_EQ(ReadFile("new.dat"), "7\n8");
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(EditorTest, MenuItemsGrayWithUndoClipboardAndSelection) {
  Menu(cmd::kEditor);
  Then([&] {
    win::SetWindowText(Edit(), "1 2\n3 4\n");
    EXPECT_TRUE(Grayed(cmd::kEditorUndo));
    EXPECT_TRUE(Grayed(cmd::kEditorPaste));
    for (int id : {cmd::kEditorCut, cmd::kEditorCopy, cmd::kEditorClear}) EXPECT_TRUE(Grayed(id));
  });
  // Select All selects the whole text; Copy puts it on the clipboard, and Paste comes alive.
  Menu(cmd::kEditorSelectAll);
  Then([&] {
    const auto selection =
        static_cast<std::uint32_t>(win::SendMessage(Edit(), win::EM_GETSEL, 0, 0));
    EXPECT_EQ(win::LOWORD(selection), 0);
    EXPECT_EQ(win::HIWORD(selection), 8);
    for (int id : {cmd::kEditorCut, cmd::kEditorCopy, cmd::kEditorClear}) EXPECT_FALSE(Grayed(id));
  });
  Menu(cmd::kEditorCopy);
  Then([&] {
    EXPECT_EQ(win::GetClipboardText(), "1 2\n3 4\n");
    EXPECT_FALSE(Grayed(cmd::kEditorPaste));
  });
  // Clear can be undone; Undo then is grayed no more.
  Menu(cmd::kEditorClear);
  Then([&] {
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(working().editor.modified, 1);
    EXPECT_FALSE(Grayed(cmd::kEditorUndo));
  });
  Menu(cmd::kEditorUndo);
  Run();
  EXPECT_EQ(Text(), "1 2\n3 4\n");
  // A grayed item cannot be chosen.
  win::SendMessage(Edit(), win::EM_SETSEL, 0, 0);
  EXPECT_FALSE(win::input::MenuCommand(Window(), cmd::kEditorCut));
}

TEST_F(EditorTest, SaveAsCancelledRefusedOrDeclinedWritesNothing) {
  WriteFile("old.dat", "old");
  struct Case {
    const char* what;
    const char* typed;  // nullptr: the dialog is cancelled
    int answer;         // to "Replace %s", 0 when it is not asked
  };
  static const Case cases[] = {
      {"cancelled", nullptr, 0},
      {"a name ending in a full stop", "out.", 0},
      {"an existing name answered No", "old.dat", win::IDNO},
  };
  Menu(cmd::kEditor);
  for (const Case& c : cases) {
    auto boxes = std::make_shared<std::size_t>();
    Then([&, boxes] {
      win::SetWindowText(Edit(), "new");
      working().editor.modified = 1;
      *boxes = Boxes();
    });
    Menu(cmd::kEditorSaveAs);
    if (c.typed)
      script().SetText(kNameEdit, c.typed).PressButton(kConfirm);
    else
      script().PressButton(kCancel);
    if (c.answer) script().Answer(c.answer);
    Then([&, boxes] {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(ReadFile("old.dat"), "old");
      EXPECT_FALSE(fs::exists("out."));
      EXPECT_EQ(TextOf(working().editor.fileName), "");
      EXPECT_EQ(Caption(), "VORTELIN Editor");
      EXPECT_EQ(working().editor.modified, 1);
      if (c.answer) {
        ASSERT_EQ(Boxes(), *boxes + 1);
        EXPECT_EQ(LastBox().text, "Replace old.dat");
        EXPECT_EQ(LastBox().Buttons(), win::MB_YESNO);
        EXPECT_EQ(LastBox().Icon(), win::MB_ICONQUESTION);
      } else {
        EXPECT_EQ(Boxes(), *boxes);
      }
    });
  }
  // Yes replaces it.
  SaveAs("old.dat");
  script().Answer(win::IDYES);
  Run();
  EXPECT_EQ(ReadFile("old.dat"), "new");
  EXPECT_EQ(TextOf(working().editor.fileName), "old.dat");
  EXPECT_EQ(Caption(), "VORTELIN - EDIT: old.dat");
  EXPECT_EQ(working().editor.modified, 0);
}

// The file dialogs change the current folder; Save still writes the file where it was opened
// or last saved as, not a file of the same name in the folder of a later dialog.
TEST_F(EditorTest, SaveWritesWhereTheFileWasAfterTheFolderChanged) {
  fs::create_directory("one");
  fs::create_directory("two");
  WriteFile("one/a.dat", "1 2\n");
  const fs::path top = fs::current_path();
  Menu(cmd::kEditor);
  OpenFile("one/a.dat");
  script().Type("3 4\n");
  Then([&] {
    fs::current_path(top / "two");  // as a later Load data file in that folder leaves it
    EXPECT_EQ(win::SendMessage(Window(), win::WM_COMMAND, cmd::kEditorSave, 0), 1);
    fs::current_path(top);
    EXPECT_EQ(ReadFile("one/a.dat"), "3 4\n1 2\n");
    EXPECT_TRUE(fs::is_empty("two"));
  });
  SaveAs("two/b.dat");
  script().Type("5\n");
  Then([&] {
    fs::current_path(top / "one");
    EXPECT_EQ(win::SendMessage(Window(), win::WM_COMMAND, cmd::kEditorSave, 0), 1);
    fs::current_path(top);
    EXPECT_EQ(ReadFile("two/b.dat"), "3 4\n5\n1 2\n");
    EXPECT_EQ(ReadFile("one/a.dat"), "3 4\n1 2\n");
  });
  Run();
}

TEST_F(EditorTest, AnEmptyTextSavesAnEmptyFile) {
  Menu(cmd::kEditor);
  script().Type("x");
  Menu(cmd::kEditorSelectAll);
  Menu(cmd::kEditorClear);
  SaveAs("empty.dat");
  Run();
  ASSERT_TRUE(fs::exists("empty.dat"));
  EXPECT_EQ(fs::file_size("empty.dat"), 0u);
  EXPECT_EQ(working().editor.modified, 0);
  EXPECT_EQ(Caption(), "VORTELIN - EDIT: empty.dat");
}

// A save that cannot be completed says so and loses nothing: the old file stays whole, the
// text stays in the editor and still counts as changed.
TEST_F(EditorTest, AFailedSaveReportsAndLosesNothing) {
  WriteFile("data.dat", "1 2\n");
  fs::create_directory("busy");
  WriteFile("busy/inside", "keep");
  Menu(cmd::kEditor);
  OpenFile("data.dat");
  script().Type("3 4\n");
  Then([&] {
    ASSERT_EQ(working().editor.modified, 1);
    // Made read-only meanwhile: not overwritten, not even by the administrator.
    fs::permissions("data.dat", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(win::SendMessage(Window(), win::WM_COMMAND, cmd::kEditorSave, 0), 0);
    EXPECT_EQ(LastBox().text, "Cannot Write File data.dat");
    EXPECT_EQ(LastBox().caption, "Error");
    EXPECT_EQ(ReadFile("data.dat"), "1 2\n");
    EXPECT_EQ(Text(), "3 4\n1 2\n");
    EXPECT_EQ(working().editor.modified, 1);
    fs::permissions("data.dat", fs::perms::owner_read | fs::perms::owner_write);
  });
  // The rename over an existing name fails (it is a folder that is not empty).
  SaveAs("busy");
  script().Answer(win::IDYES);
  Then([&] {
    EXPECT_EQ(LastBox().text, "Cannot Write File busy");
    EXPECT_EQ(ReadFile("busy/inside"), "keep");
    EXPECT_EQ(TextOf(working().editor.fileName), "data.dat");
    EXPECT_EQ(working().editor.modified, 1);
  });
  // A folder that does not exist.
  SaveAs("nowhere/new.dat");
  Then([&] {
    EXPECT_EQ(LastBox().text, "Cannot Write File nowhere/new.dat");
  });
  // The write breaks off part-way (a file-size limit, as a full disk would).
  Then([&] {
    {
      const testing_support::FileSizeLimit limit(3);
      ASSERT_TRUE(limit.Active());
      EXPECT_EQ(win::SendMessage(Window(), win::WM_COMMAND, cmd::kEditorSave, 0), 0);
    }
    EXPECT_EQ(LastBox().text, "Cannot Write File data.dat");
    EXPECT_EQ(ReadFile("data.dat"), "1 2\n");
    EXPECT_EQ(working().editor.modified, 1);
    fs::permissions("data.dat", fs::perms::owner_read);
  });
  // Exit asks; Yes with a failing save still leaves the editor, the text kept.
  Menu(cmd::kEditorExit);
  script().Answer(win::IDYES);
  Run();
  EXPECT_EQ(working().editor.active, 0);
  EXPECT_EQ(ReadFile("data.dat"), "1 2\n");
  EXPECT_EQ(Text(), "3 4\n1 2\n");
  EXPECT_EQ(working().editor.modified, 1);
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " left behind";
}

}  // namespace
