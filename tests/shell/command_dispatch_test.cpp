// The command table: every id reaches its action.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "tests/support/program_fixture.h"
#include "resources/command_ids.h"
#include "shell/config_file.h"
#include "shell/config_format.h"

namespace {

using shell_testing::ProgramTest;

// Dialog procedures that only record which dialog ran for which entry of its request (0 for a
// dialog without a request), then close it. The run whose entry equals cancelAt is cancelled.
class DialogRecorder {
 public:
  // One recorded dialog run: the registered name and the request entry it got, which is 0 for
  // plain dialogs. The defaulted == lets a whole vector of runs be checked with one EXPECT_EQ.
  struct Run {
    std::string dialog;
    int item;
    friend bool operator==(const Run&, const Run&) = default;
  };

  // Replaces eight of the program's dialog procedures with recording lambdas. Request dialogs
  // receive a DialogRequest and record request.item, while plain dialogs record 0. Each lambda
  // captures this, so the recorder must stay alive as long as the program can still open these
  // dialogs.
  void Install(MainWindow& program) {
    // Each pair ties a dialog resource name to the DialogProcedures member it replaces; `.*slot`
    // assigns through that pointer-to-member.
    const std::pair<const char*, RequestDialogProc DialogProcedures::*> requested[] = {
        {"Aboutbox", &DialogProcedures::prompt}, {"Aboutbox2", &DialogProcedures::colorPicker}};
    for (const auto& [name, slot] : requested) {
      // Registering the name first lets a dialog under that name be created even though the
      // template is empty.
      Register(name);
      // The name is captured as its own std::string, so each lambda records the name of its own
      // slot.
      program.DialogProcs().*slot = [this, name = std::string(name)](
                                        const DialogRequest& request, win::HWND dialog,
                                        win::UINT message, win::WPARAM, win::LPARAM) -> win::BOOL {
        return Record(name, request.item, dialog, message);
      };
    }
    const std::pair<const char*, win::DialogProc DialogProcedures::*> plain[] = {
        {"Aboutbox4", &DialogProcedures::barData},
        {"Aboutbox5", &DialogProcedures::textStyle},
        {"Aboutbox6", &DialogProcedures::printSettings},
        {"Aboutbox7", &DialogProcedures::ranges},
        {"Aboutbox8", &DialogProcedures::xyData},
        {"Aboutbox9", &DialogProcedures::pieData}};
    for (const auto& [name, slot] : plain) {
      Register(name);
      program.DialogProcs().*slot = [this, name = std::string(name)](
                                        win::HWND dialog, win::UINT message, win::WPARAM,
                                        win::LPARAM) -> win::BOOL {
        return Record(name, 0, dialog, message);
      };
    }
  }

  // Runs in the order their WM_INITDIALOG arrived. Nothing here clears them, so tests clear them
  // between cases.
  std::vector<Run> runs;
  // The default of 0 never cancels, because Record only cancels a run whose item is non-zero.
  int cancelAt = 0;

 private:
  static void Register(const char* name) {
    // The template has no controls; the content does not matter because Record ends the dialog
    // during its first message.
    win::RegisterDialogResource(name, win::DialogTemplate{"", 0, 0, 100, 50, {}});
  }
  win::BOOL Record(const std::string& name, int item, win::HWND dialog, win::UINT message) {
    // Only WM_INITDIALOG is recorded, and other messages return 0 as unhandled, so each dialog run
    // is counted exactly once.
    if (message != win::WM_INITDIALOG) return 0;
    runs.push_back(Run{name, item});
    // Ends the run at once. With cancelAt 2 and items 1, 2, 3, item 1 gets IDOK and item 2 gets
    // IDCANCEL. A plain dialog, whose item is 0, always gets IDOK.
    win::EndDialog(dialog, item != 0 && item == cancelAt ? win::IDCANCEL : win::IDOK);
    return 1;
  }
};

// Expected runs of one dialog for entries first..last inclusive. Items("Aboutbox", 1, 3) gives
// entries 1, 2 and 3; first > last gives an empty list.
std::vector<DialogRecorder::Run> Items(const std::string& dialog, int first, int last) {
  std::vector<DialogRecorder::Run> runs;
  for (int i = first; i <= last; ++i) runs.push_back({dialog, i});
  return runs;
}

class CommandTest : public ProgramTest {
 protected:
  // After the program has started, the recorder takes over its dialog procedures, so every dialog
  // a command opens is recorded and closed.
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    recorder_.Install(Program());
  }
  void Command(int id) {
    // The id goes in the low word and 0 in the high word, as for a menu command. SendMessage
    // returns only after the handler has run, so the test can check state right after the call.
    win::SendMessage(Window(), win::WM_COMMAND, static_cast<win::WPARAM>(id), 0);
  }
  bool Invalid() {
    // A full repaint is pending: the queue hands out WM_PAINT.
    win::MSG msg;
    // PM_NOREMOVE only looks at the queue, so the pending WM_PAINT stays there. The filter range
    // WM_PAINT..WM_PAINT ignores every other message.
    return win::PeekMessage(msg, Window(), win::WM_PAINT, win::WM_PAINT, win::PM_NOREMOVE) != 0;
  }
  DialogRecorder recorder_;
};

// Each case starts from the defaults, with showSymbols, showPercentages and bandColoring set to 1
// and paintMode set to 0, so that clearing one of them or setting paintMode shows as a change. The
// second 190 case starts at showGrid 5 and expects 1, so the result depends on the prior value.
// The fill and 3D cases that preset 1103 or 0 check that the command moves the field off its
// earlier value.
TEST_F(CommandTest, SettingCommandsChangeTheirField) {
  struct Case {
    int id;
    std::function<void(GraphDocument&)> before;
    std::function<bool(const GraphDocument&)> after;
  };
  using D = GraphDocument;
  const auto grid = [](const D& d) { return d.showGrid == 0; };
  const auto lines = [](const D& d) { return d.connectLines == 0; };
  const auto symbols = [](const D& d) { return d.showSymbols == 0; };
  // fill and style3D build predicates for an expected value, so several ids can share one check.
  const auto fill = [](std::int16_t v) { return [v](const D& d) { return d.fillStyle == v; }; };
  const auto style3D = [](std::int16_t v) { return [v](const D& d) { return d.style3D == v; }; };
  const auto none = [](D&) {};
  const std::vector<Case> cases = {
      {190, none, grid},
      {191, none, grid},
      {192, none, grid},
      {194, none, grid},
      {195, none, lines},
      {196, none, lines},
      {197, none, lines},
      {198, none, symbols},
      {199, none, symbols},
      {351, none, [](const D& d) { return d.showPercentages == 0; }},
      {533, none, [](const D& d) { return d.bandColoring == 0; }},
      {551, none, [](const D& d) { return d.paintMode == 1; }},
      {190, [](D& d) { d.showGrid = 5; }, [](const D& d) { return d.showGrid == 1; }},
      {258, none, fill(kFillMonoPattern)},
      {260, none, fill(kFillMonoPattern)},
      {262, none, fill(kFillMonoPattern)},
      {259, [](D& d) { d.fillStyle = 1103; }, fill(kFillSolid)},
      {261, [](D& d) { d.fillStyle = 1103; }, fill(kFillSolid)},
      {263, [](D& d) { d.fillStyle = 1103; }, fill(kFillSolid)},
      {1101, [](D& d) { d.fillStyle = 1103; }, fill(kFillSolid)},
      {1102, none, fill(kFillHatch)},
      {1103, none, fill(kFillMonoPattern)},
      {264, none, style3D(0)},
      {310, none, style3D(0)},
      {265, [](D& d) { d.style3D = 0; }, style3D(1)},
      {311, [](D& d) { d.style3D = 0; }, style3D(1)},
      {268, [](D& d) { d.expressionCount = 3; }, [](const D& d) { return d.expressionCount == 1; }},
      {271, none, [](const D& d) { return d.expressionCount == 4; }},
      {272, [](D& d) { d.barGroupCount = 3; }, [](const D& d) { return d.barGroupCount == 1; }},
      {274, none, [](const D& d) { return d.barGroupCount == 3; }},
      {290, none, [](const D& d) { return d.logStyle == 2; }},
      {291, none, [](const D& d) { return d.logStyle == 1; }},
      {292, [](D& d) { d.logStyle = 1; }, [](const D& d) { return d.logStyle == 3; }},
      {295, none, [](const D& d) { return d.polarInputFormat == 2; }},
      {294, [](D& d) { d.polarInputFormat = 2; },
       [](const D& d) { return d.polarInputFormat == 1; }},
      {530, none, [](const D& d) { return d.g3dAccuracy == 530; }},
      {532, none, [](const D& d) { return d.g3dAccuracy == 532; }},
      {531, [](D& d) { d.g3dAccuracy = 530; }, [](const D& d) { return d.g3dAccuracy == 531; }},
      {435, [](D& d) { d.annotationCount = 3; }, [](const D& d) { return d.annotationCount == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The document is reset for every case, so one case's change cannot decide the next case's
    // result.
    ResetDocumentDefaults(doc());
    doc().showSymbols = doc().showPercentages = doc().bandColoring = 1;
    doc().paintMode = 0;
    c.before(doc());
    Command(c.id);
    EXPECT_TRUE(c.after(doc()));
  }
}

// Before each command displayState is 222 and lastGraphKind is 223. Every id must save 222 as
// previousDisplayState. Ids such as 190 or 409 store themselves as the new state, ids such as 352
// or 1200 bring back lastGraphKind 223, and 550 sets the state to 0.
TEST_F(CommandTest, EveryCommandLeavesItsIdOrRestoresTheDisplay) {
  struct Case {
    int id;
    DisplayState expected;  // with lastGraphKind 223 and the state before 222
  };
  for (const Case c :
       {Case{190, 190}, Case{221, 221}, Case{228, 228}, Case{409, 409}, Case{352, 223},
        Case{435, 223}, Case{437, 223}, Case{438, 223}, Case{1200, 223}, Case{550, 0}}) {
    SCOPED_TRACE(c.id);
    doc().displayState = 222;
    doc().lastGraphKind = 223;
    Command(c.id);
    EXPECT_EQ(doc().previousDisplayState, 222);
    EXPECT_EQ(doc().displayState, c.expected);
  }
}

TEST_F(CommandTest, DrawAndUndoRepaintOtherCommandsDoNot) {
  for (const int id : {221, 222, 223, 224, 225, 226, 227, 228, 352, 435, 550, 190, 437, 1101}) {
    SCOPED_TRACE(id);
    // Validating the whole client area (nullptr rectangle) removes any pending paint, so a
    // WM_PAINT seen afterwards was caused by this command.
    win::ValidateRect(Window(), nullptr);
    doc().messageBoxOpen = 0;
    Command(id);
    // Only 221..228, 352, 435 and 550 are expected to invalidate the window; 190, 437 and 1101
    // must not.
    const bool repaints = (id >= 221 && id <= 228) || id == 352 || id == 435 || id == 550;
    EXPECT_EQ(Invalid(), repaints);
  }
}

// Each case clears the recorder, runs its before step and checks the exact sequence of dialogs and
// entries. The counts are capped: 200 with expressionCount 3 runs entries 1..3 but with 9 only
// 1..4; 241 with 3 groups of 10 samples runs 1..10, while a single group runs nothing; 246 with 12
// curves stops at 10.
TEST_F(CommandTest, DialogCommandsRunTheirDialogForEachItem) {
  using Runs = std::vector<DialogRecorder::Run>;
  struct Case {
    int id;
    std::function<void(GraphDocument&)> before;
    Runs runs;
  };
  const auto none = [](GraphDocument&) {};
  // Sets the bar group count and the samples per group; samples default to 1, and both are
  // narrowed to the document's int16 fields.
  const auto groups = [](int g, int s = 1) {
    return [g, s](GraphDocument& d) {
      d.barGroupCount = static_cast<std::int16_t>(g);
      d.samplesPerGroup = static_cast<std::int16_t>(s);
    };
  };
  const Runs onePrompt = {{"Aboutbox", 0}};
  const std::vector<Case> cases = {
      {200, [](GraphDocument& d) { d.expressionCount = 3; }, Items("Aboutbox", 1, 3)},
      {200, [](GraphDocument& d) { d.expressionCount = 9; }, Items("Aboutbox", 1, 4)},
      {203, none, onePrompt},
      {208, none, onePrompt},
      {209, none, onePrompt},
      {210, none, onePrompt},
      {212, none, onePrompt},
      {257, none, onePrompt},
      {266, none, onePrompt},
      {410, none, onePrompt},
      {241, groups(2, 4), Items("Aboutbox", 1, 4)},
      {241, groups(3, 10), Items("Aboutbox", 1, 10)},
      {241, groups(1, 4), {}},
      {243, [](GraphDocument& d) { d.sliceCount = 3; }, Items("Aboutbox", 1, 3)},
      // After the prompt the string waits for a click; Escape ends that wait.
      {433,
       [this](GraphDocument&) { script().KeyDownAfterPolls(win::VK_ESCAPE, backend().Polls(), 1); },
       {{"Aboutbox", 1}}},
      {244, groups(3), Items("Aboutbox", 1, 3)},
      {244, groups(1), {}},
      {204, none, {{"Aboutbox2", 0}}},
      {206, none, {{"Aboutbox2", 0}}},
      {207, none, {{"Aboutbox2", 0}}},
      {240, none, {{"Aboutbox2", 0}}},
      {431, none, {{"Aboutbox2", 0}}},
      {432, none, {{"Aboutbox2", 0}}},
      {205, none, Items("Aboutbox2", 1, 10)},
      {237, none, Items("Aboutbox2", 1, 10)},
      {239, [](GraphDocument& d) { d.sliceCount = 4; }, Items("Aboutbox2", 1, 4)},
      {245, groups(1), {{"Aboutbox2", 1}}},
      {245, groups(3), Items("Aboutbox2", 1, 3)},
      // Area fill colours: one per curve of the point file, at most ten.
      {246, [](GraphDocument& d) { d.curveCount = 5; }, Items("Aboutbox2", 1, 5)},
      {246, [](GraphDocument& d) { d.curveCount = 12; }, Items("Aboutbox2", 1, 10)},
      {219, none, {{"Aboutbox7", 0}}},
      {412, groups(1, 1), {{"Aboutbox4", 0}}},
      {413, none, {{"Aboutbox9", 0}}},
      {414, none, {{"Aboutbox8", 0}}},
      {415, none, {{"Aboutbox8", 0}}},
      {416, none, {{"Aboutbox8", 0}}},
      {417, none, {{"Aboutbox8", 0}}},
      {430, none, {{"Aboutbox5", 0}}},
      {331, none, {{"Aboutbox6", 0}}},
  };
  // The document is not reset between these cases; only the recorder's runs are cleared, and each
  // case sets the counts it depends on in its before step.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    recorder_.runs.clear();
    // For 433 the before step schedules an Escape key press, which ends the click wait that
    // follows the prompt.
    c.before(doc());
    Command(c.id);
    EXPECT_EQ(recorder_.runs, c.runs);
  }
}

// With four expressions and cancelAt 2, the second prompt is cancelled, so entries 3 and 4 never
// run. autoScaling is still 1 afterwards, so cancelling does not skip that part of the command.
TEST_F(CommandTest, CancelEndsARepeatedDialog) {
  doc().expressionCount = 4;
  doc().autoScaling = 0;
  recorder_.cancelAt = 2;
  Command(cmd::kEnterExpressions);
  EXPECT_EQ(recorder_.runs, Items("Aboutbox", 1, 2));
  EXPECT_EQ(doc().autoScaling, 1);
}

// With a single bar group, both title commands show a note and open no dialog. The second-to-last
// and last message boxes belong to the two commands in order; ASSERT_GE keeps the index
// boxes.size() - 2 valid.
TEST_F(CommandTest, TitlesWithOneBarGroupOnlyShowANote) {
  doc().barGroupCount = 1;
  Command(cmd::kBarItemTitles);
  Command(cmd::kLegendTitles);
  const auto& boxes = backend().MessageBoxes();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[boxes.size() - 2].text, "You may enter Item Titles with 2 or 3 bar groups only!");
  EXPECT_EQ(boxes.back().text, "You may enter Legend Titles with 2 or 3 bar groups only!");
  EXPECT_EQ(boxes.back().caption, "NOTE:");
  EXPECT_TRUE(recorder_.runs.empty());
}

// Entry 0 is never touched. Entries from groups × samples + 1 through 30 are zeroed: 2 × 4 = 8
// clears from 9 on, 1 × 1 clears from 2 on, and 3 × 10 = 30 clears nothing, which is marked as 31.
// For 3 × 11 = 33, more than 30, every entry from 1 is cleared.
TEST_F(CommandTest, BarDataPreparationClearsValuesBeyondTheBarCount) {
  struct Case {
    int groups, samples, firstCleared;  // 31: nothing cleared
  };
  for (const Case c : {Case{3, 10, 31}, Case{3, 11, 1}, Case{2, 4, 9}, Case{1, 1, 2}}) {
    SCOPED_TRACE(testing::Message() << c.groups << " x " << c.samples);
    doc().barGroupCount = static_cast<std::int16_t>(c.groups);
    doc().samplesPerGroup = static_cast<std::int16_t>(c.samples);
    doc().chartValues.fill(7.0);
    Command(cmd::kBarData);
    EXPECT_EQ(doc().chartValues[0], 7.0);
    for (int i = 1; i <= 30; ++i)
      EXPECT_EQ(doc().chartValues[i], i < c.firstCleared ? 7.0 : 0.0) << i;
  }
}

// The saved file holds colorSlots[0] = 3. After the command the slot is 3 again, read back from
// that file, while paintColor keeps the 9 set in memory. The point count becomes 100, and the
// annotations and display state drop to 0.
TEST_F(CommandTest, ZeroDataClearBlanksAndReadsTheSavedConfiguration) {
  doc().colorSlots[0] = 3;
  ASSERT_TRUE(WriteConfig(doc()));
  doc().colorSlots[0] = 7;
  doc().paintColor = 9;
  doc().pointCount = 5;
  doc().displayState = 222;
  doc().annotationCount = 2;
  Command(cmd::kZeroDataClear);
  EXPECT_EQ(doc().colorSlots[0], 3);
  EXPECT_EQ(doc().paintColor, 9);
  EXPECT_EQ(doc().pointCount, 100);
  EXPECT_EQ(doc().annotationCount, 0);
  EXPECT_EQ(doc().displayState, 0);
  // UpdateWindow handles the pending paint now, so the pixel count shows the cleared window: every
  // client pixel is white.
  win::UpdateWindow(Window());
  const gdi::Rect client = win::GetClientRect(Window());
  EXPECT_EQ(CountPixels(gdi::kWhite), client.Width() * client.Height());
}

// The value saved is the one in memory at save time: 33 comes back after being overwritten with 1.
TEST_F(CommandTest, SaveConfigurationSavesAndSaysSo) {
  doc().backgroundColor = 33;
  Command(cmd::kSaveConfiguration);
  EXPECT_EQ(backend().MessageBoxes().back().text, "Program Settings Saved...");
  EXPECT_EQ(backend().MessageBoxes().back().caption, "OK");
  doc().backgroundColor = 1;
  ReadConfig(doc());
  EXPECT_EQ(doc().backgroundColor, 33);
}

// The package's defaults in the system folder are read without a note; Save Configuration then
// writes into the user's folder (the system one is not the user's to change), and that file is
// read from then on, wherever the program starts.
TEST_F(CommandTest, SettingsFromTheSystemFolderAreSavedInTheUsersFolder) {
  namespace fs = std::filesystem;
  // Both variables must be set by the fixture, since std::getenv returns null when a variable is
  // absent.
  const fs::path system = fs::path(std::getenv("XDG_CONFIG_DIRS")) / "vortelin" / "vortelin.cfg";
  const fs::path user = fs::path(std::getenv("XDG_CONFIG_HOME")) / "vortelin" / "vortelin.cfg";
  fs::create_directories(system.parent_path());
  doc().backgroundColor = 21;
  ASSERT_EQ(WriteConfigFile(doc(), system), win::SaveError::None);
  doc().backgroundColor = 1;
  // The message box count is taken before reading, so reading the system file can be shown to add
  // no note.
  const std::size_t boxes = backend().MessageBoxes().size();
  ReadConfig(doc());
  EXPECT_EQ(doc().backgroundColor, 21);
  EXPECT_EQ(backend().MessageBoxes().size(), boxes) << "no note about a missing file";
  doc().backgroundColor = 40;
  Command(cmd::kSaveConfiguration);
  EXPECT_EQ(backend().MessageBoxes().back().text, "Program Settings Saved...");
  EXPECT_TRUE(fs::is_regular_file(user));
  // A relative path resolves against the current folder, so this checks that the save wrote
  // nothing there.
  EXPECT_FALSE(fs::exists("vortelin.cfg")) << "nothing in the current folder";
  GraphDocument fromSystem;
  ASSERT_EQ(ReadConfigFile(fromSystem, system), win::FileError::None);
  EXPECT_EQ(fromSystem.backgroundColor, 21) << "the system file is left alone";
  doc().backgroundColor = 1;
  // The user's file written by the save now wins over the system file, so 40 is read rather than
  // 21.
  ReadConfig(doc());
  EXPECT_EQ(doc().backgroundColor, 40);
  // A file in the current folder still comes first, and is saved there.
  ASSERT_EQ(WriteConfigFile(fromSystem, "vortelin.cfg"), win::SaveError::None);
  ReadConfig(doc());
  EXPECT_EQ(doc().backgroundColor, 21);
  doc().backgroundColor = 50;
  // With a file present in the current folder, the save goes to that file, as the read-back of 50
  // shows.
  ASSERT_TRUE(WriteConfig(doc()));
  ASSERT_EQ(ReadConfigFile(fromSystem, "vortelin.cfg"), win::FileError::None);
  EXPECT_EQ(fromSystem.backgroundColor, 50);
}

// About must come as a system-modal exclamation box owned by the main window. Help must show text
// containing "EXPRESSIONS". The scroll bar commands switch both bars together.
TEST_F(CommandTest, AboutHelpScrollBarsAndExit) {
  Command(cmd::kAbout);
  const auto& about = backend().MessageBoxes().back();
  EXPECT_EQ(about.caption, "About VORTELIN");
  EXPECT_NE(about.text.find("VORTELIN"), std::string::npos);
  EXPECT_EQ(about.Icon(), win::MB_ICONEXCLAMATION);
  EXPECT_EQ(about.style & win::MB_SYSTEMMODAL, win::MB_SYSTEMMODAL);
  EXPECT_EQ(about.owner, Window());

  Command(cmd::kHelpIndex);
  EXPECT_TRUE(backend().HelpShown());
  EXPECT_NE(backend().HelpText().find("EXPRESSIONS"), std::string::npos);

  Command(cmd::kShowScrollBars);
  EXPECT_TRUE(win::IsScrollBarShown(Window(), win::SB_HORZ));
  EXPECT_TRUE(win::IsScrollBarShown(Window(), win::SB_VERT));
  Command(cmd::kHideScrollBars);
  EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_HORZ));
  EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_VERT));

  Command(cmd::kExit);
  // Exit makes the message loop return 0.
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(win::IsWindow(Window()));  // Exit ends the loop without destroying first
}

// Control id 8 with EN_UPDATE in the high word marks the editor modified and sets displayState to
// 8. EN_ERRSPACE shows a stop box.
TEST_F(CommandTest, EditorNotificationsWhileTheEditorIsOpen) {
  working().editor.active = 1;
  working().editor.modified = 0;
  win::SendMessage(Window(), win::WM_COMMAND, win::MAKEWPARAM(8, win::EN_UPDATE), 0);
  EXPECT_EQ(working().editor.modified, 1);
  EXPECT_EQ(doc().displayState, 8);
  win::SendMessage(Window(), win::WM_COMMAND, win::MAKEWPARAM(8, win::EN_ERRSPACE), 0);
  const auto& box = backend().MessageBoxes().back();
  EXPECT_EQ(box.text, "Editor--Out of Space!");
  EXPECT_EQ(box.caption, "VORTELIN");
  EXPECT_EQ(box.Icon(), win::MB_ICONSTOP);
  // With the editor closed the same notification is an ordinary command id.
  working().editor.active = 0;
  working().editor.modified = 0;
  win::SendMessage(Window(), win::WM_COMMAND, win::MAKEWPARAM(8, win::EN_UPDATE), 0);
  // modified stays 0, so the command was not handled as an editor change.
  EXPECT_EQ(working().editor.modified, 0);
}

}  // namespace
