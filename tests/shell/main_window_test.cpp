// The main window: start-up, keys, mouse paint mode, check marks, paints under a message box,
// and the recovery point.

#include "shell/main_window.h"

#include "platform/gdi/lines.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "tests/support/program_fixture.h"
#include "resources/command_ids.h"

namespace {

using shell_testing::ProgramTest;

// Each case expects left and top at one twentieth of the screen and width and height at nine
// tenths, rounded down. For example, 1024 by 768 gives 51.2 to 51, 38.4 to 38, 921.6 to 921 and
// 691.2 to 691.
TEST(MainWindowPlacement, FractionsOfTheScreen) {
  struct Case {
    std::int16_t width, height;
    WindowPlacement expected;
  };
  for (const Case c : {Case{640, 480, {32, 24, 576, 432}}, Case{1024, 768, {51, 38, 921, 691}}}) {
    const WindowPlacement p = MainWindowPlacement(c.width, c.height);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
  }
}

TEST_F(ProgramTest, StartsWithTheStartScreenInAWindowOfItsOwn) {
  Start(1024, 768);
  EXPECT_EQ(win::GetWindowText(Window()), "VORTELIN");
  const gdi::Rect rect = win::GetWindowRect(Window());
  // The rectangle is left, top, right, bottom: the 1024 by 768 placement from the test above, with
  // width and height added to the corner.
  EXPECT_EQ(rect, (gdi::Rect{51, 38, 51 + 921, 38 + 691}));
  EXPECT_TRUE(win::GetMenu(Window()));
  // Eleven top-level popups; the check-mark test below opens them by positions 0 to 10.
  EXPECT_EQ(win::GetMenuItemCount(win::GetMenu(Window())), 11);
  // The hidden editor: child 8, no size, 32000 characters.
  const win::HWND editor = Program().EditorWindow();
  EXPECT_EQ(win::GetDlgCtrlID(editor), 8);
  EXPECT_TRUE(win::GetClientRect(editor).IsEmpty());
  // The missing configuration file was reported before the window came up.
  ASSERT_FALSE(backend().MessageBoxes().empty());
  EXPECT_EQ(backend().MessageBoxes().front().text,
            "Bad/Missing Config. File [vortelin.cfg]--Using Defaults");
  // The first paint: black with the white circle.
  const gdi::Rect client = win::GetClientRect(Window());
  // The radius is half the shorter client side less 4, so the top of the circle sits at that
  // distance above the centre. A 900 by 600 client gives r = 296 and checks the pixel at (450, 4).
  const int r = std::min(client.Width() / 2, client.Height() / 2) - 4;
  EXPECT_EQ(Pixel(client.Width() / 2, client.Height() / 2 - r), PaletteColor(15));
  EXPECT_EQ(Pixel(2, 2), PaletteColor(0));
  EXPECT_EQ(doc().displayState, display::kStartScreen);
}

TEST_F(ProgramTest, WinMainRunsUntilTheWindowIsClosed) {
  // The close is queued before WinMain starts, so its message loop handles it and returns 0 with
  // every window gone.
  script().Close();
  EXPECT_EQ(WinMain(doc(), 1), 0);
  EXPECT_EQ(win::LiveWindowCount(), 0);
  EXPECT_FALSE(backend().HelpShown());
}

TEST_F(ProgramTest, WinMainEndsAtOnceWhenTheClassCannotBeRegistered) {
  win::WindowClass taken;
  taken.name = kMainWindowClass;
  taken.proc = win::DefWindowProc;
  // With the class name already taken, WinMain's own registration fails. The empty box list shows
  // that it stops before the configuration note is shown.
  ASSERT_TRUE(win::RegisterClass(taken));
  EXPECT_EQ(WinMain(doc(), 1), 0);
  EXPECT_EQ(win::LiveWindowCount(), 0);
  EXPECT_TRUE(backend().MessageBoxes().empty());  // not even the configuration note
}

// Left and Right step the background through 0 to 63 and wrap at both ends. Up moves the selected
// slot on and back to 0 after the active count, never past 10. Down steps the selected slot's
// colour and wraps from 63 to 0.
TEST_F(ProgramTest, ColourKeys) {
  Start();
  struct Case {
    int key;
    std::int16_t background, activeSlots, selected, slotColor;  // before
    std::int16_t backgroundAfter, selectedAfter, slotColorAfter;
  };
  for (const Case c :
       {Case{win::VK_LEFT, 0, 1, 0, 5, 63, 0, 5}, Case{win::VK_LEFT, 10, 1, 0, 5, 9, 0, 5},
        Case{win::VK_RIGHT, 63, 1, 0, 5, 0, 0, 5}, Case{win::VK_RIGHT, 1, 1, 0, 5, 2, 0, 5},
        Case{win::VK_UP, 15, 1, 0, 5, 15, 1, 5}, Case{win::VK_UP, 15, 1, 1, 5, 15, 0, 5},
        Case{win::VK_UP, 15, 40, 10, 5, 15, 0, 5},  // never past slot 10
        Case{win::VK_DOWN, 15, 1, 1, 5, 15, 1, 6}, Case{win::VK_DOWN, 15, 1, 1, 63, 15, 1, 0}}) {
    // Names the failing case, since all cases share one window and one document.
    SCOPED_TRACE(testing::Message() << c.key << " " << c.background << " " << c.selected);
    doc().backgroundColor = c.background;
    doc().activeColorSlots = c.activeSlots;
    doc().selectedColorSlot = c.selected;
    // The after-check reads the same index, the slot selected before the key, so an Up key is
    // expected to leave that slot's colour alone.
    doc().colorSlots[c.selected] = c.slotColor;
    // Delivered straight to the window procedure, without the script or Run.
    win::SendMessage(Window(), win::WM_KEYDOWN, static_cast<win::WPARAM>(c.key), 0);
    EXPECT_EQ(doc().backgroundColor, c.backgroundAfter);
    EXPECT_EQ(doc().selectedColorSlot, c.selectedAfter);
    EXPECT_EQ(doc().colorSlots[c.selected], c.slotColorAfter);
  }
}

TEST_F(ProgramTest, BackgroundKeyRepaintsTheGraphInTheNewColour) {
  Start();
  doc().displayState = display::kDrawXYLine;
  doc().pointCount = 3;
  // Points are filled from index 1 up to pointCount; index 0 is left alone.
  for (int i = 1; i <= 3; ++i) {
    doc().xValues[i] = i;
    doc().yValues[i] = i;
    doc().pointSymbols[i] = '*';
  }
  doc().backgroundColor = 63;
  // Queued keys and clicks take effect only inside Run, which pumps the messages.
  script().Key(win::VK_RIGHT);
  Run();
  EXPECT_EQ(doc().backgroundColor, 0);
  EXPECT_EQ(Pixel(1, 1), PaletteColor(0));
  EXPECT_EQ(doc().lastGraphKind, display::kDrawXYLine);
}

TEST_F(ProgramTest, F1OpensHelpAndRightClickAsksForThePaintColour) {
  Start();
  script().Key(win::VK_F1).RightClick({10, 10});
  Run();
  EXPECT_TRUE(backend().HelpShown());
  EXPECT_EQ(doc().displayState, cmd::kPaintColor);
  // Help saves and restores the display state, so the right click that follows sees the start
  // screen.
  EXPECT_EQ(doc().previousDisplayState, display::kStartScreen);  // help restored it
}

TEST_F(ProgramTest, PaintModeQuestionAndItsAnswers) {
  Start();
  doc().displayState = 0;
  // Invalidating and then updating forces the paint for state 0 to happen now, before any click.
  win::InvalidateRect(Window(), nullptr, true);
  win::UpdateWindow(Window());
  const std::string question = "Mouse Paint Mode Now Inactive--Activate It?";
  doc().paintColor = 12;
  // Each answer is queued ahead of its click so that the question that click raises receives it.
  // The first click is refused, the second switches the mode on, and only the third fills.
  script()
      .Answer(win::IDNO)
      .Click({20, 20})
      .Do([&] { EXPECT_EQ(doc().paintMode, 0); })
      .Answer(win::IDYES)
      .Click({20, 20})
      .Do([&] {
        EXPECT_EQ(doc().paintMode, 1);
        EXPECT_EQ(CountPixels(PaletteColor(12)), 0) << "the click that switches on paints nothing";
      })
      .Click({20, 20});
  const std::size_t boxesBefore = backend().MessageBoxes().size();
  Run();
  const auto& boxes = backend().MessageBoxes();
  // Only two questions are asked, because the third click comes with paint mode already on.
  ASSERT_EQ(boxes.size(), boxesBefore + 2);
  for (std::size_t i = boxesBefore; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].text, question);
    EXPECT_EQ(boxes[i].caption, "Note:");
  }
  const gdi::Rect client = win::GetClientRect(Window());
  EXPECT_EQ(CountPixels(PaletteColor(12)), client.Width() * client.Height());  // no boundary
}

TEST_F(ProgramTest, FloodFillStopsAtTheAxisColourAndUndoRemovesIt) {
  Start();
  doc().displayState = 0;
  win::InvalidateRect(Window(), nullptr, true);
  win::UpdateWindow(Window());
  {
    // The block scope releases the window's device context before the clicks run.
    win::WindowDC scope = win::GetDC(Window());
    gdi::DeviceContext& dc = scope.dc();
    gdi::MoveTo(dc, 100, 0);
    // The wall splits the client at x = 100, so the fill from (20, 20) is expected to colour (50,
    // 50) and leave (150, 50) white.
    gdi::LineTo(dc, 100, 1000);  // a black wall: colorSlots[0] is 0
  }
  doc().paintMode = 1;
  doc().paintColor = 10;
  script().Click({20, 20}).Do([&] {
    EXPECT_EQ(Pixel(50, 50), PaletteColor(10));
    EXPECT_EQ(Pixel(150, 50), gdi::kWhite);
  });
  script().ChooseMenu(cmd::kUndoLastPaint);
  Run();
  EXPECT_EQ(CountPixels(PaletteColor(10)), 0);
  // Undo leaves no pixels in colour 10 and no extra GDI objects behind.
  EXPECT_EQ(gdi::LiveObjectCount(), objectsAtStart_);
}

TEST_F(ProgramTest, ClickGuardAfterTextPlacement) {
  Start();
  doc().displayState = 0;
  win::InvalidateRect(Window(), nullptr, true);
  win::UpdateWindow(Window());
  doc().paintColor = 12;
  // Paint mode on: the click that placed a text only raises the guard.
  doc().paintMode = 1;
  // Guard at 0 with paint mode on: the click is expected to raise it to 1 and paint nothing.
  working().clickGuard = 0;
  script().Click({20, 20}).Do([&] {
    EXPECT_EQ(working().clickGuard, 1);
    EXPECT_EQ(CountPixels(PaletteColor(12)), 0);
  });
  // Paint mode off with the guard at 0: no question.
  script().Do([&] {
    doc().paintMode = 0;
    working().clickGuard = 0;
  });
  const std::size_t boxesBefore = backend().MessageBoxes().size();
  script().Click({20, 20});
  Run();
  // No new box and paint mode still off: the click asked nothing.
  EXPECT_EQ(backend().MessageBoxes().size(), boxesBefore);
  EXPECT_EQ(doc().paintMode, 0);
}

TEST_F(ProgramTest, CheckMarksFollowTheSwitchesByPopupPosition) {
  Start();
  const win::HMENU menu = win::GetMenu(Window());
  const auto checked = [&](int id) {
    return (win::GetMenuState(menu, static_cast<win::UINT>(id), win::MF_BYCOMMAND) &
            win::MF_CHECKED) != 0;
  };
  // As loaded: every switch item is checked, paint mode included.
  for (int id : {190, 191, 192, 194, 195, 196, 197, 198, 199, 351, 533, 551})
    EXPECT_TRUE(checked(id)) << id;

  doc().showGrid = 0;
  doc().connectLines = 2;  // counts as off
  doc().showSymbols = 0;
  doc().showPercentages = 0;
  doc().bandColoring = 0;
  doc().paintMode = 0;
  struct Case {
    int position;
    std::vector<int> refreshed;
  };
  // Each popup position is listed with the items it refreshes; positions 5, 8 and 10 refresh none,
  // and position 2 refreshes three.
  const std::vector<Case> cases = {{0, {190}},      {1, {191, 533}}, {2, {192, 195, 198}},
                                   {3, {194, 196}}, {4, {197}},      {5, {}},
                                   {6, {351}},      {7, {199}},      {8, {}},
                                   {9, {551}},      {10, {}}};
  std::set<int> refreshedSoFar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    win::input::MenuPopupOpening(Window(), win::GetSubMenu(menu, c.position));
    // Refreshes accumulate, because items from popups opened earlier keep the marks they were
    // given.
    refreshedSoFar.insert(c.refreshed.begin(), c.refreshed.end());
    for (int id : {190, 191, 192, 194, 195, 196, 197, 198, 199, 351, 533, 551})
      EXPECT_EQ(checked(id), refreshedSoFar.count(id) == 0) << id;
  }
  // A nested popup refreshes by its own position: Setup (position 0) of the G-3D menu.
  doc().showGrid = 1;
  const win::HMENU g3d = win::GetSubMenu(menu, 1);
  // The nested popup sits at position 0 of its parent, so it refreshes item 190 like top-level
  // position 0. Item 191 stays unchecked from when position 1 was opened.
  win::input::MenuPopupOpening(Window(), win::GetSubMenu(g3d, 0));
  EXPECT_TRUE(checked(190));
  EXPECT_FALSE(checked(191));
}

TEST_F(ProgramTest, APaintUnderAMessageBoxOnlyBlanksTheDisplayState) {
  Start();
  doc().displayState = display::kDrawXYLine;
  doc().messageBoxOpen = 1;
  win::InvalidateRect(Window(), nullptr, true);
  win::UpdateWindow(Window());
  // With the box flag set, the paint draws no graph: the state becomes blank, the client is all
  // white and no graph kind is recorded.
  EXPECT_EQ(doc().displayState, display::kBlank);
  const gdi::Rect client = win::GetClientRect(Window());
  EXPECT_EQ(CountPixels(gdi::kWhite), client.Width() * client.Height());
  EXPECT_EQ(doc().lastGraphKind, 0);
  // After the box the window stays blank until a Draw command.
  doc().messageBoxOpen = 0;
  // Clearing the flag and painting again does not bring the graph back, because the state is now
  // blank.
  win::InvalidateRect(Window(), nullptr, true);
  win::UpdateWindow(Window());
  EXPECT_EQ(CountPixels(gdi::kWhite), client.Width() * client.Height());
}

TEST_F(ProgramTest, MathErrorIsReportedAndThePaintAbandonedWithoutLeaks) {
  Start();
  StoreText(doc().expressions[1], "SQRT(X-100)");
  doc().expressionCount = 1;
  // The object, context and beep counts are taken before the command, so the check inside Do can
  // show that the abandoned paint left nothing behind.
  const int objects = gdi::LiveObjectCount();
  const int contexts = gdi::LiveDeviceContextCount();
  const std::size_t beeps = backend().Beeps().size();
  script().ChooseMenu(cmd::kDrawF2D).Do([&] {
    const auto& box = backend().MessageBoxes().back();
    EXPECT_EQ(box.text, "Math Error Encountered in Calculations...");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(backend().Beeps().size(), beeps + 1);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(gdi::LiveDeviceContextCount(), contexts);
    // The box flag is expected back at 0 once the error box has been answered.
    EXPECT_EQ(doc().messageBoxOpen, 0);
  });
  // Still responsive: the next command is handled.
  script().ChooseMenu(cmd::kGridF2D);
  Run();
  EXPECT_EQ(doc().showGrid, 0);
  EXPECT_EQ(doc().displayState, cmd::kGridF2D);
}

// An expression that evaluated is kept upper case, also when a later one ends the paint with a
// math error; the one that failed stays as typed.
TEST_F(ProgramTest, DrawnExpressionsKeepTheEvaluatorsUpperCase) {
  Start();
  StoreText(doc().expressions[1], "x^2");
  StoreText(doc().expressions[2], "sqrt(x-100)");
  doc().expressionCount = 2;
  script().ChooseMenu(cmd::kDrawF2D).Do([&] {
    EXPECT_EQ(backend().MessageBoxes().back().text, "Math Error Encountered in Calculations...");
  });
  Run();
  // The first expression evaluated before the second failed, so it is expected in upper case; the
  // failing one is expected unchanged.
  EXPECT_EQ(TextOf(doc().expressions[1]), "X^2");
  EXPECT_EQ(TextOf(doc().expressions[2]), "sqrt(x-100)");
}

TEST_F(ProgramTest, EditorWindowFollowsTheClientAndItsMenuItemsTheSelection) {
  Start();
  working().editor.active = 1;
  // MAKELPARAM packs the width in the low word and the height in the high word; an active editor
  // is expected to take the whole new client size.
  win::SendMessage(Window(), win::WM_SIZE, 0, win::MAKELPARAM(300, 200));
  const gdi::Rect editorRect = win::GetWindowRect(Program().EditorWindow());
  EXPECT_EQ(editorRect.Width(), 300);
  EXPECT_EQ(editorRect.Height(), 200);

  const win::HMENU editorMenu = Program().EditorMenu();
  win::SetWindowText(Program().EditorWindow(), "1 2\n3 4\n");
  const auto grayed = [&](int id) {
    return (win::GetMenuState(editorMenu, static_cast<win::UINT>(id), win::MF_BYCOMMAND) &
            win::MF_GRAYED) != 0;
  };
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty);
    // Selection 0 to 0 is empty; 0 to 3 covers "1 2" on the first line.
    win::SendMessage(Program().EditorWindow(), win::EM_SETSEL, 0, empty ? 0 : 3);
    // The popup-opening message for the editor menu updates the selection flag and the grayed
    // items.
    win::SendMessage(Window(), win::WM_INITMENUPOPUP, editorMenu.id, 0);
    EXPECT_EQ(working().editor.selectionEmpty, empty ? 1 : 0);
    for (int id : {cmd::kEditorCut, cmd::kEditorCopy, cmd::kEditorClear})
      EXPECT_EQ(grayed(id), empty) << id;
    EXPECT_TRUE(grayed(cmd::kEditorPaste));  // nothing on the clipboard
  }
  // Set back to 0 at the end of the test.
  working().editor.active = 0;
}

}  // namespace
