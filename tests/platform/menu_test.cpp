/*
 * Tests the menu layer on a headless main window. A template registered as a resource is loaded
 * onto the window, items are queried and changed by command id or by position, items are chosen
 * through the backend's script, and bars are swapped or destroyed. Menus::SetUp registers the
 * template after the fixture's setup and creates main_, and TearDown destroys main_ before the
 * fixture checks that no window or menu remains. The first test leaves its menu attached to main_
 * for that teardown, while the swapping test destroys its detached menus itself.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace win::testing {
namespace {

MenuTemplate TestMenu() {
  return MenuTemplate{{
      MenuPopup("&File",
                {MenuCommand("&Open\tCtrl+O", 101), MenuSeparator(), MenuCommand("E&xit", 102)}),
      MenuPopup("&View", {MenuPopup("&Options", {MenuCommand("&Grid", 201, {.checked = true}),
                                                 MenuCommand("&Frame", 202, {.grayed = true})}),
                          MenuCommand("&Zoom", 203)}),
  }};
}

class Menus : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterMenuResource("TESTMENU", TestMenu());
    main_ = MakeMain();
    // Stops destroying main_ in TearDown from posting a quit message.
    quitOnDestroy_ = false;
  }
  void TearDown() override {
    DestroyWindow(main_);
    HeadlessTest::TearDown();
  }
  HWND main_;
};

TEST_F(Menus, LoadedStateAndCheckingByIdOrPosition) {
  // The resource was registered as "TESTMENU", so names are matched without regard to case.
  const HMENU menu = LoadMenu("TestMenu");
  ASSERT_TRUE(menu);
  EXPECT_FALSE(LoadMenu("Nothing"));
  ASSERT_TRUE(SetMenu(main_, menu));
  const HMENU view = GetSubMenu(menu, 1);
  const HMENU options = GetSubMenu(view, 0);
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  // A separator reports id 0, and a popup reports -1.
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 1), 0) << "separator";
  EXPECT_EQ(GetMenuItemID(view, 0), -1) << "popup";
  EXPECT_EQ(GetMenuString(menu, 101, MF_BYCOMMAND), "&Open\tCtrl+O");
  EXPECT_EQ(GetMenuState(menu, 201, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu, 202, MF_BYCOMMAND), MF_GRAYED);
  // By command id from the bar (nested search), and by position in the popup itself.
  EXPECT_EQ(CheckMenuItem(menu, 201, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  // Position 1 of Options is the grayed Frame item (202), so after checking it holds both flags.
  EXPECT_EQ(CheckMenuItem(options, 1, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu, 202, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(menu, 202, MF_ENABLED), MF_GRAYED);
  // An id found nowhere in the bar or its popups gives -1.
  EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), -1);
  // The bar plus File, View and Options.
  EXPECT_EQ(LiveMenuCount(), 4) << "the bar and its three popups";
}

TEST_F(Menus, ChoosingWalksThePopupsAndGrayedItemsSendNothing) {
  SetMenu(main_, LoadMenu("TestMenu"));
  const HMENU menu = GetMenu(main_);
  // The program refreshes marks by popup position, as the main window does.
  handler_ = [&](HWND, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // The low word of lParam is the popup's position and the high word is zero for non-system
    // menus. Position 0 matches both File and Options, so 201 is re-checked whenever either opens.
    if (m == WM_INITMENUPOPUP && LOWORD(l) == 0 && HIWORD(l) == 0)
      CheckMenuItem(menu, 201, MF_CHECKED);
    (void)w;
    return -1;
  };
  // Unchecks first, so the final check on 201 proves the handler ran.
  CheckMenuItem(menu, 201, MF_UNCHECKED);
  script().ChooseMenu(202).ChooseMenu(201).ChooseMenu(102);
  MSG msg;
  while (backend().StepsLeft() > 0) PeekMessage(msg, HWND{}, 0, 0, PM_NOREMOVE);

  const auto popups = Messages(WM_INITMENUPOPUP);
  // 202: View (position 1) then Options (position 0); 201 the same; 102: File (position 0).
  ASSERT_EQ(popups.size(), 5u);
  const HMENU view = GetSubMenu(menu, 1);
  EXPECT_EQ(popups[0].wParam, view.id);
  EXPECT_EQ(LOWORD(popups[0].lParam), 1);
  EXPECT_EQ(popups[1].wParam, GetSubMenu(view, 0).id);
  EXPECT_EQ(LOWORD(popups[1].lParam), 0);
  EXPECT_EQ(LOWORD(popups[4].lParam), 0);
  EXPECT_EQ(GetMenuState(menu, 201, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

  std::vector<int> commands;
  while (PeekMessage(msg, HWND{}, WM_COMMAND, WM_COMMAND, PM_REMOVE))
    commands.push_back(LOWORD(msg.wParam));
  EXPECT_EQ(commands, (std::vector<int>{201, 102})) << "the grayed 202 sends nothing";
}

TEST_F(Menus, SwitchingMenusKeepsBothAlive) {
  const HMENU main = LoadMenu("TestMenu");
  const HMENU editor = LoadMenu("TestMenu");
  SetMenu(main_, main);
  const gdi::Rect withMenu = GetClientRect(main_);
  SetMenu(main_, editor);
  EXPECT_EQ(GetMenu(main_), editor);
  // Swapping one bar for another keeps the client height the same.
  EXPECT_EQ(GetClientRect(main_), withMenu);
  SetMenu(main_, HMENU{});
  EXPECT_EQ(GetClientRect(main_).Height(), withMenu.Height() + 20) << "the bar's height returns";
  // Neither menu is attached now, so each must be destroyed here for the teardown count to reach
  // zero.
  EXPECT_TRUE(DestroyMenu(main));
  EXPECT_TRUE(DestroyMenu(editor));
  EXPECT_EQ(LiveMenuCount(), 0);
}

TEST_F(Menus, GrayedSystemCloseBlocksTheCloseBox) {
  const HMENU system = GetSystemMenu(main_, false);
  EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  script().Close();
  MSG msg;
  // One peek runs the scripted close, which is dropped while SC_CLOSE is grayed.
  PeekMessage(msg, HWND{}, 0, 0, PM_NOREMOVE);
  EXPECT_TRUE(Messages(WM_CLOSE).empty());
  EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
  script().Close();
  while (PeekMessage(msg, HWND{}, 0, 0, PM_REMOVE)) DispatchMessage(msg);
  EXPECT_EQ(Messages(WM_CLOSE).size(), 1u);
  EXPECT_FALSE(IsWindow(main_));
}

}  // namespace
}  // namespace win::testing
