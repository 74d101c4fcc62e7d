// The demonstration program driven by a scripted user on the headless backend.
#include <gtest/gtest.h>

#include "demo/demo_program.h"
#include "platform/dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless_backend.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

using namespace win;

// Queues an entire user session on the headless script before Run starts, then checks the recorded
// Outcome, the message boxes shown, and that windows, menus and device contexts were all released.
TEST(DemoHeadless, ScriptedSessionTouchesEveryService) {
  ClearResources();
  auto& backend = UseHeadlessBackend();
  // Counted before the run, so the end can check that no device context is left over.
  const int liveDcs = gdi::LiveDeviceContextCount();
  std::string editorText;
  gdi::ColorRef background = 0, frame = 0;
  bool gridCheckedBefore = false;
  auto& s = backend.script();
  s.ChooseMenu(demo::kDialog)
      .SetText(demo::kName, "Sine wave", "Demonstration Dialog")
      .PressButton(demo::kLarge)
      .PressButton(demo::kBold)
      .SelectItem(demo::kList, 2)
      .Do([&] {
        // Index 2 of Lines, Bars, Pie, Area is Pie.
        EXPECT_EQ(GetDlgItemText(headless::ActiveDialog(), demo::kStatus), "Kind: Pie");
        // The painted swatch is the dialog's own pixels.
        const gdi::PixelBuffer* swatch =
            ClientBuffer(GetDlgItem(headless::ActiveDialog(), demo::kSwatch));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->At(5, 5), gdi::RGB(0, 128, 255));
      })
      .PressButton(IDOK)
      .ChooseMenu(demo::kNote)
      .ChooseMenu(demo::kQuestion)
      .ChooseMenu(demo::kYesNoCancel)
      .ChooseMenu(demo::kStop)
      .ChooseMenu(demo::kProgress)
      .Do([] {})
      .Do([] {})
      .PressButton(IDCANCEL, "Working")
      .Do([&] {
        // Read while the grid is still on, one step before ChooseMenu toggles it off.
        gridCheckedBefore =
            GetMenuState(GetMenu(demo::MainWindowOf()), demo::kGrid, MF_BYCOMMAND) & MF_CHECKED;
      })
      .ChooseMenu(demo::kGrid)
      .ChooseMenu(demo::kGrayed)  // grayed: nothing happens
      .Key(VK_F2)
      .Type("1 2\r3 4")
      .Do([&] { editorText = GetWindowText(GetFocus()); })
      .ChooseMenu(2005)
      .Key(VK_F1)
      .Do([&] {
        // Sampled after the editor has been closed and help requested: (10, 10) shows the
        // background, and (60, 120) lies on the rectangle's left edge.
        const gdi::PixelBuffer& screen = *ClientBuffer(demo::MainWindowOf());
        background = screen.At(10, 10);
        frame = screen.At(60, 120);
      })
      .ChooseMenu(demo::kExit);
  // Answers the two boxes with a choice by matching their text; the OK-only boxes give IDOK, as
  // the results show.
  s.AnswerWhen("Activate", IDNO).AnswerWhen("Save", IDCANCEL);

  // Run returns 0 once the scripted Exit destroys the main window and the quit is posted.
  EXPECT_EQ(demo::Run(), 0);
  const demo::Outcome& out = demo::LastOutcome();
  EXPECT_EQ(out.dialogResult, 1);
  EXPECT_EQ(out.name, "Sine wave");
  EXPECT_EQ(out.size, demo::kLarge);
  EXPECT_TRUE(out.bold);
  EXPECT_EQ(out.item, "Pie");
  EXPECT_EQ(out.answers[0], IDOK);
  EXPECT_EQ(out.answers[1], IDNO);
  EXPECT_EQ(out.answers[2], IDCANCEL);
  EXPECT_EQ(out.answers[3], IDOK);
  EXPECT_TRUE(out.progressCancelled);
  EXPECT_LT(out.progressSteps, 20);
  EXPECT_TRUE(gridCheckedBefore);
  EXPECT_FALSE(out.gridChecked) << "the grid toggle refreshes the mark when the popup opens";
  EXPECT_EQ(editorText, "1 2\n3 4");
  EXPECT_EQ(background, gdi::RGB(255, 255, 240));
  EXPECT_EQ(frame, gdi::RGB(0, 0, 160));
  EXPECT_TRUE(backend.HelpText().find("demonstration") != std::string::npos);
  EXPECT_FALSE(backend.HelpShown()) << "closed when the window was destroyed";

  const auto& boxes = backend.MessageBoxes();
  // Only the four message-box commands open boxes in this session, and they come in menu order.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
  EXPECT_EQ(boxes[1].Buttons(), static_cast<unsigned>(MB_YESNO));
  EXPECT_EQ(boxes[2].Buttons(), static_cast<unsigned>(MB_YESNOCANCEL));
  EXPECT_EQ(boxes[3].style & MB_MODEMASK, static_cast<unsigned>(MB_SYSTEMMODAL));
  EXPECT_EQ(boxes[3].owner, demo::MainWindowOf());
  // Every queued step was consumed, including the empty ones.
  EXPECT_EQ(backend.StepsLeft(), 0u);
  EXPECT_EQ(LiveWindowCount(), 0);
  // Both menus were destroyed: the attached one with the window and the other in WM_DESTROY.
  EXPECT_EQ(LiveMenuCount(), 0);
  EXPECT_EQ(gdi::LiveDeviceContextCount(), liveDcs);
  ShutdownBackend();
}

}  // namespace
