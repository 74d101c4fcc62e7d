// The image view in the program's window: loading through the open dialog, the caption, the
// scroll ranges, scroll requests and keys, painting beside a small picture.

#include <string>

#include "image/image_view.h"
#include "pcx_test_support.h"
#include "resources/command_ids.h"
#include "resources/file_dialog_templates.h"
#include "tests/support/program_fixture.h"

namespace {

using namespace pcx_testing;
using shell_testing::ProgramTest;

// Index of the 256-colour test picture at (x, y).
int PictureIndex(int x, int y) {
  return (x / 3 + y * 7) % 251;
}

// A 256-colour picture of PictureIndex colours with the greyish trailer.
void WritePicture(const fs::path& path, int width, int height) {
  Bytes decoded;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) decoded.push_back(static_cast<std::uint8_t>(PictureIndex(x, y)));
  WriteBytes(path, MakePcx(MakeHeader(8, 1, width, height), EncodePlain(decoded), GreyishTrailer()));
}

class ImageViewTest : public ProgramTest {
 protected:
  // Command 3001 with `name` typed into the open dialog; then `then` when the program waits
  // again. The layer takes one script per run of the program, so a test scripts it all first.
  win::headless::Script& Load(const std::string& name) {
    return script().ChooseMenu(cmd::kLoadPcx).SetText(file_dialog::kNameEdit, name).PressButton(
        file_dialog::kConfirm);
  }
  const ImageView& View() { return Program().View(); }
  // The user sizes the window: a new client size, painted afresh.
  void Resize(int width, int height) {
    win::input::ResizeClient(Window(), width, height);
    win::InvalidateRect(Window(), nullptr, true);
    win::UpdateWindow(Window());
  }
  // The client area shows the picture from the view's origin (where the picture reaches).
  std::string ShowsPictureAtOrigin(int width, int height) {
    const gdi::Point o = View().Origin();
    const gdi::Rect client = win::GetClientRect(Window());
    for (int y = 0; y < client.bottom && o.y + y < height; y += 7)
      for (int x = 0; x < client.right && o.x + x < width; x += 5)
        if (Pixel(x, y) != GreyishColor(PictureIndex(o.x + x, o.y + y)))
          return std::to_string(x) + "," + std::to_string(y);
    return {};
  }
};

TEST_F(ImageViewTest, LoadScrollAndKeys) {
  Start();
  WritePicture("Big.pcx", 1000, 700);
  struct Step {
    int key;
    int x, y;  // the origin afterwards
  };
  const Step steps[] = {
      {win::VK_NEXT, 0, 100},  {win::VK_DOWN, 0, 101},  {win::VK_END, 0, 300},
      {win::VK_DOWN, 0, 300},  {win::VK_RIGHT, 150, 300}, {win::VK_RIGHT, 300, 300},
      {win::VK_RIGHT, 400, 300}, {win::VK_UP, 400, 299}, {win::VK_PRIOR, 400, 199},
      {win::VK_LEFT, 250, 199}, {win::VK_HOME, 250, 0},  {win::VK_F1, 250, 0},
  };
  Load("Big.pcx").Do([&] {
    EXPECT_EQ(doc().displayState, display::kImageView);
    EXPECT_EQ(TextOf(doc().filePath), "Big.pcx");
    EXPECT_EQ(win::GetWindowText(Window()), "VORTELIN - BIG.PCX (1000 x 700), 256 Colors");
    EXPECT_EQ(ShowsPictureAtOrigin(1000, 700), "");
    Resize(600, 400);
    EXPECT_EQ(View().ScrollXMax(), 400);
    EXPECT_EQ(View().ScrollYMax(), 300);
  });
  for (const Step& s : steps)
    script().Key(s.key).Do([&] {
      EXPECT_EQ(View().Origin(), (gdi::Point{s.x, s.y})) << s.key;
      EXPECT_EQ(win::GetScrollPos(Window(), win::SB_HORZ), s.x);
      EXPECT_EQ(win::GetScrollPos(Window(), win::SB_VERT), s.y);
      EXPECT_EQ(ShowsPictureAtOrigin(1000, 700), "") << s.key;
    });
  Run();
  EXPECT_FALSE(backend().HelpShown());  // F1 opens no help in the view
}

TEST_F(ImageViewTest, ScrollRequestsByBar) {
  Start();
  WritePicture("wide.pcx", 1000, 700);
  struct Request {
    win::UINT message;
    int code, thumb;
    int x, y;
  };
  const Request requests[] = {
      {win::WM_VSCROLL, win::SB_THUMBTRACK, 200, 0, 0},   // dragging does not move
      {win::WM_VSCROLL, win::SB_THUMBPOSITION, 200, 0, 200},
      {win::WM_VSCROLL, win::SB_LINEDOWN, 0, 0, 201},
      {win::WM_VSCROLL, win::SB_PAGEUP, 0, 0, 101},
      {win::WM_HSCROLL, win::SB_BOTTOM, 0, 0, 101},       // the horizontal bar's edges
      {win::WM_HSCROLL, win::SB_THUMBPOSITION, 999, 400, 101},  // clamped
      {win::WM_HSCROLL, win::SB_TOP, 0, 400, 101},
      {win::WM_HSCROLL, win::SB_LINEUP, 0, 399, 101},
      {win::WM_HSCROLL, win::SB_THUMBTRACK, 7, 399, 101},
      {win::WM_HSCROLL, win::SB_PAGEUP, 0, 249, 101},
      {win::WM_VSCROLL, 99, 0, 249, 101},                 // unknown request
  };
  Load("wide.pcx").Do([&] {
    Resize(600, 400);
    for (const Request& r : requests) {
      win::SendMessage(Window(), r.message, win::MAKEWPARAM(r.code, r.thumb), 0);
      EXPECT_EQ(View().Origin(), (gdi::Point{r.x, r.y})) << r.message << " " << r.code;
      EXPECT_EQ(ShowsPictureAtOrigin(1000, 700), "") << r.message << " " << r.code;
    }
    // A client wider than the picture: back to column 0 with the range.
    Resize(1100, 400);
    EXPECT_EQ(View().ScrollXMax(), 0);
    EXPECT_EQ(View().Origin().x, 0);
    EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_HORZ));
  });
  Run();
}

TEST_F(ImageViewTest, ASmallPictureHasTheWindowBackgroundBesideIt) {
  Start();  // the start screen paints the client area black
  ASSERT_EQ(Pixel(300, 300), PaletteColor(0));
  WritePicture("small.pcx", 50, 40);
  Load("small.pcx").Do([&] {
    EXPECT_EQ(ShowsPictureAtOrigin(50, 40), "");
    EXPECT_EQ(Pixel(50, 10), gdi::kWhite);
    EXPECT_EQ(Pixel(10, 40), gdi::kWhite);
    EXPECT_EQ(Pixel(300, 300), gdi::kWhite);
    EXPECT_EQ(View().ScrollXMax(), 0);
    EXPECT_EQ(View().ScrollYMax(), 0);
    EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_HORZ));
    EXPECT_FALSE(win::IsScrollBarShown(Window(), win::SB_VERT));
    for (int key : {win::VK_NEXT, win::VK_END, win::VK_RIGHT, win::VK_DOWN}) {
      win::SendMessage(Window(), win::WM_KEYDOWN, static_cast<win::WPARAM>(key), 0);
      EXPECT_EQ(View().Origin(), (gdi::Point{0, 0}));
    }
  });
  Run();
}

TEST_F(ImageViewTest, AFailedLoadLeavesNoPicture) {
  Start();
  WritePicture("good.pcx", 50, 40);
  WriteBytes("bad.pcx", MakePcx(MakeHeader(8, 4, 3, 2), {}));
  Load("good.pcx");
  Load("bad.pcx").Do([&] {
    EXPECT_EQ(win::GetWindowText(Window()), "VORTELIN");
    const auto texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Unsupported PCX Format!");
    EXPECT_EQ(texts.back(), "Cannot Create PCX Decoder");
    EXPECT_EQ(backend().MessageBoxes().back().caption, "Error");
    win::InvalidateRect(Window(), nullptr, true);
    win::UpdateWindow(Window());
    EXPECT_EQ(Pixel(5, 5), gdi::kWhite);  // nothing drawn in the view
  });
  Run();
}

TEST_F(ImageViewTest, ACancelledLoadShowsThePreviousPictureAgain) {
  Start();
  WritePicture("first.pcx", 1000, 700);
  gdi::Point origin;
  Load("first.pcx").Key(win::VK_NEXT).Do([&] { origin = View().Origin(); });
  script().ChooseMenu(cmd::kDrawXYLine).ChooseMenu(cmd::kLoadPcx).PressButton(
      file_dialog::kCancel).Do([&] {
    // The cancel repaints nothing; the next paint shows the picture where it was.
    EXPECT_EQ(doc().displayState, display::kImageView);
    win::InvalidateRect(Window(), nullptr, true);
    win::UpdateWindow(Window());
    EXPECT_EQ(View().Origin(), origin);
    EXPECT_GT(origin.y, 0);
    EXPECT_EQ(ShowsPictureAtOrigin(1000, 700), "");
  });
  Run();
}

}  // namespace
