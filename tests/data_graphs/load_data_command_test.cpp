// Load data file: the open dialog chooses the file, then the loader of the menu's graph reads it.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/file_dialog_templates.h"
#include "resources/resource_registry.h"
#include "shell/command_dispatch.h"
#include "tests/support/temp_tree.h"

namespace {

using namespace file_dialog;

// Each test runs in a temporary tree holding a data directory and other.dat, with windows and
// dialogs run by the headless backend.
class LoadDataCommandTest : public testing::Test {
 protected:
  LoadDataCommandTest() : tree_({"data/", "other.dat"}) {
    // Growth.DAT holds three XY points with two symbols, ready for the dialog to choose.
    std::ofstream(tree_.Root() / "data" / "Growth.DAT") << "#GRAPH = XY\n1 2 *\n2 3 *\n3 5 o\n";
    win::UseHeadlessBackend();
    RegisterProgramResources();
  }
  ~LoadDataCommandTest() override { win::ShutdownBackend(); }

  void Dispatch(int id) {
    CommandDispatch(CommandTarget{doc_, win::HWND{}, procs_, working_}, id, {}, 0);
  }
  // Scripted actions are queued before Dispatch and answer the dialogs as they appear.
  win::headless::Script& User() { return win::headless::Headless().script(); }

  TempTree tree_;
  GraphDocument doc_;
  DialogProcedures procs_;
  WorkingState working_;
};

TEST_F(LoadDataCommandTest, ChosenFileIsLoadedForTheMenusGraph) {
  // Confirming a directory name enters it; the second confirm then picks the file inside it.
  User().SetText(kNameEdit, "data").PressButton(kConfirm);
  User().SetText(kNameEdit, "Growth.DAT").PressButton(kConfirm);
  Dispatch(cmd::kLoadXYFile);
  EXPECT_EQ(TextOf(doc_.filePath), "Growth.DAT");
  // The load leaves the working directory in data.
  EXPECT_EQ(tree_.Where(), "data");
  EXPECT_EQ(doc_.pointCount, 3);
  EXPECT_EQ(doc_.lastGraphKind, 223);
  const auto& boxes = win::headless::Headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, " Data Loaded OK ");
}

TEST_F(LoadDataCommandTest, CancelLoadsNothing) {
  doc_.pointCount = 7;
  User().PressButton(kCancel);
  Dispatch(cmd::kLoadPieFile);
  EXPECT_EQ(doc_.pointCount, 7);
  // Cancel loads nothing, keeps the document as it was and shows no message box.
  EXPECT_EQ(doc_.lastGraphKind, 0);
  EXPECT_TRUE(win::headless::Headless().MessageBoxes().empty());
}

}  // namespace
